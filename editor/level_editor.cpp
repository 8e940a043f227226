// Painting, and the reading and writing of level files, for the editor.
#include "editor/level_editor.h"

#include <QDir>
#include <algorithm>
#include <system_error>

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
    levelFile_.Close();
    OpenLevelFile(dialogs_.AskOpenPath());
}

void LevelEditor::OpenLevelFile(const QString& path) {
    levelFile_.Close();
    if (path.isEmpty()) return;
    const std::filesystem::path filePath = path.toStdString();
    if (!levelFile_.Open(filePath, level::LevelFile::Access::ReadWriteCreate)) {
        dialogs_.ShowProblem(
            QStringLiteral("打不开这个关卡文件：\n%1\n\n"
                           "它也许是一个文件夹，或者不允许修改。请换一个文件试试。")
                .arg(Shown(path)));
        return;
    }
    std::optional<Contents> contents = ReadContents(filePath);
    if (!contents) {
        levelFile_.Close();
        dialogs_.ShowProblem(QStringLiteral("读不出这个关卡文件：\n%1\n\n"
                                            "画面和单词都还是原来的样子。请换一个文件试试。")
                                 .arg(Shown(path)));
        return;
    }
    board_ = contents->board;
    word_ = contents->word;
}

std::optional<LevelEditor::Contents> LevelEditor::ReadContents(
    const std::filesystem::path& path) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    // A run of records read short of what the file holds means the read failed.
    const auto whole = [size](int first, int count, const std::vector<std::uint8_t>& read) {
        const std::uintmax_t held =
            size >= static_cast<std::uintmax_t>(first) ? size - first + 1 : 0;
        return read.size() >= std::min<std::uintmax_t>(static_cast<std::uintmax_t>(count), held);
    };

    Contents contents{board_, QString()};
    const std::vector<std::uint8_t> codes = levelFile_.ReadRecords(1, level::kCellCount);
    if (!whole(1, level::kCellCount, codes)) return std::nullopt;
    for (int c = 1; c <= static_cast<int>(codes.size()); ++c) {
        // A code that names no tile leaves the cell showing what it showed before.
        if (const std::optional<level::Tile> tile = level::TileFromCode(codes[c - 1])) {
            contents.board[c] = PictureOf(*tile);
        }
    }

    const std::vector<std::uint8_t> lengthRecord =
        levelFile_.ReadRecords(level::kWordLengthRecord, 1);
    if (!whole(level::kWordLengthRecord, 1, lengthRecord)) return std::nullopt;
    const int length = lengthRecord.empty() ? 0 : lengthRecord[0];
    const int first = level::kWordRecordBase + 1;
    const std::vector<std::uint8_t> letters = levelFile_.ReadRecords(first, length);
    if (!whole(first, length, letters)) return std::nullopt;
    for (const std::uint8_t letter : letters) contents.word.append(QChar(letter));
    return contents;
}

void LevelEditor::SaveLevelFile() {
    levelFile_.Close();
    // Refuse before asking for a name, so an unsavable word never touches any file.
    if (const std::optional<QString> problem = WordProblem(word_)) {
        dialogs_.ShowProblem(*problem);
        return;
    }
    const QString path = dialogs_.AskSavePath();
    if (path.isEmpty()) return;
    if (!levelFile_.Open(path.toStdString(), level::LevelFile::Access::ReadWriteCreate)) {
        dialogs_.ShowProblem(QStringLiteral("没法把关卡存到这里：\n%1\n\n"
                                            "它也许是一个文件夹，或者不允许修改。"
                                            "请换一个名字或位置再保存。")
                                 .arg(Shown(path)));
        return;
    }
    if (!WriteContents(StoredWord(word_))) {
        levelFile_.Close();
        dialogs_.ShowProblem(QStringLiteral("关卡没有存完整：\n%1\n\n"
                                            "文件可能只能读，或者磁盘已经满了。"
                                            "请换一个位置再保存一次。")
                                 .arg(Shown(path)));
    }
}

bool LevelEditor::WriteContents(const QByteArray& storedWord) {
    for (int c = 1; c <= level::kCellCount; ++c) {
        if (!levelFile_.WriteRecord(c, level::CodeOf(TileOf(board_[c])))) return false;
    }
    if (!levelFile_.WriteRecord(level::kWordLengthRecord,
                                static_cast<std::uint8_t>(storedWord.size()))) {
        return false;
    }
    for (int i = 1; i <= storedWord.size(); ++i) {
        const auto letter = static_cast<std::uint8_t>(storedWord[i - 1]);
        if (!levelFile_.WriteRecord(level::kWordRecordBase + i, letter)) return false;
    }
    return true;
}

}  // namespace editor
