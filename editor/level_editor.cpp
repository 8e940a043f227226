// Painting, and the reading and writing of level files, for the editor.
#include "editor/level_editor.h"

#include <QDir>
#include <algorithm>
#include <variant>

namespace editor {

namespace {

constexpr char kChoiceMan[] = "Man";
constexpr char kChoiceBoulder[] = "Boulder";
constexpr char kChoiceGrass[] = "Grass";
constexpr char kChoiceDiamond[] = "Diamond";
constexpr char kChoiceLetter[] = "ABC";

constexpr int kLatin1Last = 0xFF;

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

std::optional<QString> WordProblem(const QString& word) {
    if (word.size() > level::kMaxWordLength) {
        return QStringLiteral(
                   "这个单词有 %1 个字符，太长了，关卡里最多只能放 %2 个。\n"
                   "请把单词改短一些，再保存一次吧。")
            .arg(word.size())
            .arg(level::kMaxWordLength);
    }
    for (const char32_t ch : word.toUcs4()) {
        if (ch > kLatin1Last) {
            return QStringLiteral(
                       "单词里的“%1”没法存进关卡文件。\n"
                       "请只用英文字母 A 到 Z 来写单词，再保存一次吧。")
                .arg(QString::fromUcs4(&ch, 1));
        }
    }
    return std::nullopt;
}

QByteArray StoredWord(const QString& word) {
    QByteArray bytes;
    bytes.reserve(word.size());
    for (const QChar ch : word) {
        // A few Latin-1 letters (ÿ, µ) have their capital outside Latin-1, and ß has none of its
        // own; those stay as typed so that every character still fills exactly one record.
        const QChar upper = ch.toUpper();
        const QChar stored = upper.unicode() <= kLatin1Last ? upper : ch;
        bytes.push_back(static_cast<char>(stored.unicode()));
    }
    return bytes;
}

LevelEditor::LevelEditor(EditorDialogs& dialogs) : dialogs_(dialogs) {
    board_.fill(Picture::Grass);
}

void LevelEditor::PickTemplate(Picture palettePicture) {
    switch (palettePicture) {
        case Picture::Man:
            paletteChoice_ = kChoiceMan;
            return;
        case Picture::Boulder:
            paletteChoice_ = kChoiceBoulder;
            return;
        case Picture::Grass:
            paletteChoice_ = kChoiceGrass;
            return;
        case Picture::Diamond:
            paletteChoice_ = kChoiceDiamond;
            return;
        case Picture::LetterPlace:
            return;
        default:
            paletteChoice_ = kChoiceLetter;
            chosenLetter_ = level::LetterNumber(TileOf(palettePicture));
            return;
    }
}

void LevelEditor::PaintCell(int cell) {
    if (!level::IsOnBoard(cell)) return;
    if (paletteChoice_ == kChoiceBoulder) {
        board_[cell] = Picture::Boulder;
    } else if (paletteChoice_ == kChoiceGrass) {
        board_[cell] = Picture::Grass;
    } else if (paletteChoice_ == kChoiceMan) {
        board_[cell] = Picture::Man;
    } else if (paletteChoice_ == kChoiceDiamond) {
        board_[cell] = Picture::Diamond;
    } else if (paletteChoice_ == kChoiceLetter) {
        board_[cell] = LetterPicture(chosenLetter_);
    }
}

void LevelEditor::OpenLevelFile() {
    // The file is let go before the dialog shows, and stays closed if it is cancelled.
    levelPath_.reset();
    OpenLevelFile(dialogs_.AskOpenPath());
}

void LevelEditor::OpenLevelFile(const QString& path) {
    levelPath_.reset();
    if (path.isEmpty()) return;
    const std::filesystem::path filePath = path.toStdString();
    std::variant<level::Level, level::ReadProblem> read = level::ReadLevel(filePath);
    if (std::holds_alternative<level::ReadProblem>(read)) {
        dialogs_.ShowProblem(QStringLiteral("读不出这个关卡文件：\n%1\n\n"
                                            "画面和单词都还是原来的样子。请换一个文件试试。")
                                 .arg(Shown(path)));
        return;
    }
    const level::Level& loaded = std::get<level::Level>(read);
    for (int c = 1; c <= level::kCellCount; ++c) {
        // A code that names no tile leaves the cell showing what it showed before.
        if (const std::optional<level::Tile> tile = level::TileFromCode(loaded.code(c))) {
            board_[c] = PictureOf(*tile);
        }
    }
    word_ = QString::fromLatin1(loaded.word.data(), static_cast<qsizetype>(loaded.word.size()));
    levelPath_ = filePath;
}

void LevelEditor::SaveLevelFile() {
    levelPath_.reset();
    // Refuse before asking for a name, so an unsavable word never touches any file.
    if (const std::optional<QString> problem = WordProblem(word_)) {
        dialogs_.ShowProblem(*problem);
        return;
    }
    const QString path = dialogs_.AskSavePath();
    if (path.isEmpty()) return;
    level::Level saved;
    for (int c = 1; c <= level::kCellCount; ++c) {
        saved.codes[c - 1] = static_cast<std::uint8_t>(level::CodeOf(TileOf(board_[c])));
    }
    saved.word = StoredWord(word_).toStdString();
    if (level::WriteLevel(path.toStdString(), saved)) {
        dialogs_.ShowProblem(QStringLiteral("没法把关卡存到这里：\n%1\n\n"
                                            "它也许是一个文件夹，或者不允许修改，或者磁盘已经满了。"
                                            "原来的文件没有改动。请换一个名字或位置再保存。")
                                 .arg(Shown(path)));
        return;
    }
    levelPath_ = path.toStdString();
}

}  // namespace editor
