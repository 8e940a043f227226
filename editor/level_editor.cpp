// Painting, undoing, and the reading and writing of level files, for the editor.
#include "editor/level_editor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUndoCommand>
#include <algorithm>
#include <utility>
#include <variant>

#include "common/file_names.h"
#include "common/level_problem.h"
#include "editor/level_folders.h"

namespace editor {

namespace {

constexpr int kLatin1Last = 0xFF;

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }
QString Shown(const std::filesystem::path& path) { return Shown(common::NameOf(path)); }

}  // namespace

char CellCode(Cell cell) { return cell ? level::CodeOf(*cell) : level::kEmptyCode; }

Cell CellFromCode(std::uint8_t code) { return level::TileFromCode(code); }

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

QString ReadProblemText(level::ReadProblem problem, const QString& path) {
    return common::LevelProblemText(problem, path) +
           QStringLiteral("\n\n画面、单词和正在编辑的文件都还是原来的样子。");
}

QString WithLevelExtension(const QString& path) {
    // A folder is left as named, as Qt's dialog does, so the save reports it rather than writing
    // a hidden ".bdt" inside it.
    std::error_code error;
    if (path.isEmpty() || path.endsWith('/') ||
        std::filesystem::is_directory(common::PathOf(path), error) ||
        !QFileInfo(path).suffix().isEmpty()) {
        return path;
    }
    return path + QString::fromLatin1(level::kFileExtension);
}

// The cells one stroke changed, each with what it held before and after.
class LevelEditor::PaintCommand : public QUndoCommand {
  public:
    PaintCommand(LevelEditor& editor, std::map<int, std::pair<Cell, Cell>> changes)
        : editor_(editor), changes_(std::move(changes)) {}

    // The first redo comes as the command is pushed, with the board already painted.
    void redo() override { Apply(false); }
    void undo() override { Apply(true); }

  private:
    void Apply(bool before) {
        for (const auto& [cell, change] : changes_) {
            editor_.board_[cell] = before ? change.first : change.second;
        }
        emit editor_.changed();
    }

    LevelEditor& editor_;
    std::map<int, std::pair<Cell, Cell>> changes_;
};

// A level opened, made anew or brought back replaces board, word and file together, and undoing
// it brings all three back.
class LevelEditor::ReplaceCommand : public QUndoCommand {
  public:
    ReplaceCommand(LevelEditor& editor, Snapshot before, Snapshot after)
        : editor_(editor), before_(std::move(before)), after_(std::move(after)) {}

    void redo() override { editor_.Restore(after_); }
    void undo() override { editor_.Restore(before_); }

  private:
    LevelEditor& editor_;
    Snapshot before_;
    Snapshot after_;
};

LevelEditor::LevelEditor(EditorDialogs& dialogs) : dialogs_(dialogs) {
    board_.fill(level::Tile::Grass);
    // A command's first redo comes before the stack counts it: whether the level matches its
    // file is known only once the step is in the history.
    connect(&undo_, &QUndoStack::indexChanged, this, &LevelEditor::fileStateChanged);
}

// The commands on the stack refer back to this editor, so they go before its members do.
LevelEditor::~LevelEditor() {
    // The window that listens is going as well.
    blockSignals(true);
    undo_.clear();
}

void LevelEditor::PickTemplate(Cell cell) {
    // The letter place has no palette box: a level gets one only from a file.
    if (cell == level::Tile::Place) return;
    choice_ = cell;
}

void LevelEditor::BeginStroke() {
    if (!stroke_) stroke_.emplace();
}

void LevelEditor::PaintCell(int cell) {
    if (!choice_ || !level::IsOnBoard(cell)) return;
    const bool single = !stroke_;
    if (single) BeginStroke();
    if (board_[cell] != *choice_) {
        stroke_->try_emplace(cell, board_[cell]);
        board_[cell] = *choice_;
        emit changed();
    }
    if (single) EndStroke();
}

void LevelEditor::EndStroke() {
    if (!stroke_) return;
    std::map<int, std::pair<Cell, Cell>> changes;
    for (const auto& [cell, before] : *stroke_) {
        // A cell painted over and back again is no change at all.
        if (board_[cell] != before) changes.emplace(cell, std::pair{before, board_[cell]});
    }
    stroke_.reset();
    if (!changes.empty()) undo_.push(new PaintCommand(*this, std::move(changes)));
}

void LevelEditor::NewLevel() {
    EndStroke();
    Snapshot fresh{Board(), QString(), std::nullopt};
    fresh.board.fill(level::Tile::Grass);
    if (board_ != fresh.board || !word_.isEmpty() || levelPath_) Replace(std::move(fresh));
    MarkSaved();
}

bool LevelEditor::OpenLevelFile() {
    const QString path = dialogs_.AskOpenPath(DialogFolder());
    return !path.isEmpty() && OpenLevelFile(path);
}

bool LevelEditor::OpenLevelFile(const QString& path) {
    const std::filesystem::path filePath = common::PathOf(path);
    std::variant<level::Level, level::ReadProblem> read = level::ReadLevel(filePath);
    if (const auto* problem = std::get_if<level::ReadProblem>(&read)) {
        dialogs_.ShowProblem(ReadProblemText(*problem, path));
        return false;
    }
    EndStroke();
    const level::Level& loaded = std::get<level::Level>(read);
    Snapshot after{board_, QString(), filePath};
    for (int c = 1; c <= level::kCellCount; ++c) after.board[c] = CellFromCode(loaded.code(c));
    after.word =
        QString::fromLatin1(loaded.word.data(), static_cast<qsizetype>(loaded.word.size()));
    Replace(std::move(after));
    MarkSaved();
    emit fileUsed(filePath);
    return true;
}

std::optional<level::Level> LevelEditor::Savable(
    const std::function<bool(const level::Level&)>& approve) {
    EndStroke();
    // Refuse before asking for a name, so an unsavable word never touches any file.
    if (const std::optional<QString> problem = WordProblem(word_)) {
        dialogs_.ShowProblem(*problem);
        return std::nullopt;
    }
    level::Level saved = CurrentLevel();
    if (approve && !approve(saved)) return std::nullopt;
    return saved;
}

bool LevelEditor::SaveLevelFile(const std::function<bool(const level::Level&)>& approve) {
    const std::optional<level::Level> saved = Savable(approve);
    if (!saved) return false;
    const QString offered = levelPath_ ? common::NameOf(levelPath_->filename()) : QString();
    const QString path = WithLevelExtension(dialogs_.AskSavePath(DialogFolder(), offered));
    return !path.isEmpty() && Write(common::PathOf(path), *saved);
}

bool LevelEditor::Save(const std::function<bool(const level::Level&)>& approve) {
    if (!levelPath_) return SaveLevelFile(approve);
    const std::optional<level::Level> saved = Savable(approve);
    return saved && Write(*levelPath_, *saved);
}

bool LevelEditor::Write(const std::filesystem::path& path, const level::Level& level) {
    if (level::WriteLevel(path, level)) {
        dialogs_.ShowProblem(QStringLiteral("没法把关卡存到这里：\n%1\n\n"
                                            "它也许是一个文件夹，或者不允许修改，或者磁盘已经满了。"
                                            "原来的文件没有改动。请换一个名字或位置再保存。")
                                 .arg(Shown(path)));
        return false;
    }
    levelPath_ = path;
    MarkSaved();
    emit fileUsed(path);
    return true;
}

void LevelEditor::RestoreWork(const Board& board, const QString& word,
                              const std::optional<std::filesystem::path>& file) {
    EndStroke();
    Replace(Snapshot{board, word, file});
    emit fileStateChanged();
}

QString LevelEditor::DialogFolder() const {
    if (levelPath_ && levelPath_->has_parent_path())
        return common::NameOf(levelPath_->parent_path());
    if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir()) return lastFolder_;
    return SaveFolder(QCoreApplication::applicationDirPath());
}

void LevelEditor::setWord(const QString& word) {
    if (word == word_) return;
    word_ = word;
    emit changed();
}

bool LevelEditor::isModified() const {
    return !undo_.isClean() || word_ != savedWord_ || (stroke_ && !stroke_->empty());
}

level::Level LevelEditor::CurrentLevel() const {
    level::Level current;
    for (int c = 1; c <= level::kCellCount; ++c) {
        current.codes[c - 1] = static_cast<std::uint8_t>(CellCode(board_[c]));
    }
    current.word = StoredWord(word_).toStdString();
    return current;
}

void LevelEditor::Restore(const Snapshot& snapshot) {
    board_ = snapshot.board;
    word_ = snapshot.word;
    levelPath_ = snapshot.path;
    emit changed();
    emit fileStateChanged();
}

void LevelEditor::Replace(Snapshot after) {
    undo_.push(new ReplaceCommand(*this, Snapshot{board_, word_, levelPath_}, std::move(after)));
}

void LevelEditor::MarkSaved() {
    undo_.setClean();
    savedWord_ = word_;
    emit fileStateChanged();
}

}  // namespace editor
