// Painting, filling, typing and undoing, and the reading and writing of level files, for the
// editor.
#include "editor/level_editor.h"

#include <QFileInfo>
#include <QUndoCommand>
#include <algorithm>
#include <utility>
#include <variant>
#include <vector>

#include "common/file_names.h"
#include "level/word_meanings.h"

namespace editor {

namespace {

constexpr int kLatin1Last = 0xFF;
// Typing merges into one undo step with the typing before it in the same box.
constexpr int kWordCommandId = 1;
constexpr int kMeaningCommandId = 2;

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

char CellCode(Cell cell) { return cell ? level::CodeOf(*cell) : level::kEmptyCode; }

Cell CellFromCode(std::uint8_t code) { return level::TileFromCode(code); }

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

// The cells one stroke or fill changed, each with what it held before and after.
class LevelEditor::PaintCommand : public QUndoCommand {
  public:
    PaintCommand(LevelEditor& editor, std::map<int, std::pair<Cell, Cell>> changes)
        : editor_(editor), changes_(std::move(changes)) {}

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

// A level made anew or brought back replaces board, word and file together, and undoing it
// brings all three back.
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

// A run of typing in the word box or the meaning box: it merges with the typing just before it
// in the same box, so undo takes back the word and the meaning as they were before the run, as it
// takes back a whole stroke.
class LevelEditor::TextCommand : public QUndoCommand {
  public:
    struct Texts {
        QString word;
        QString meaning;
        bool operator==(const Texts&) const = default;
    };

    TextCommand(LevelEditor& editor, int box, Texts before, Texts after)
        : editor_(editor), box_(box), before_(std::move(before)), after_(std::move(after)) {}

    void redo() override { Show(after_); }
    void undo() override { Show(before_); }
    int id() const override { return box_; }
    bool mergeWith(const QUndoCommand* other) override {
        after_ = static_cast<const TextCommand*>(other)->after_;
        // Typed and rubbed out again: no step at all.
        setObsolete(after_ == before_);
        return true;
    }

  private:
    void Show(const Texts& texts) {
        editor_.word_ = texts.word;
        editor_.meaning_ = texts.meaning;
        emit editor_.changed();
    }

    LevelEditor& editor_;
    int box_;
    Texts before_;
    Texts after_;
};

LevelEditor::LevelEditor() {
    board_.fill(level::Tile::Grass);
    saved_ = Current();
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

void LevelEditor::Fill(int cell) {
    EndStroke();
    if (!choice_ || !level::IsOnBoard(cell) || board_[cell] == *choice_) return;
    const Cell area = board_[cell];
    std::map<int, std::pair<Cell, Cell>> changes;
    std::vector<int> waiting{cell};
    changes.emplace(cell, std::pair{area, *choice_});
    while (!waiting.empty()) {
        const int at = waiting.back();
        waiting.pop_back();
        const int row = level::RowOf(at);
        const int column = level::ColumnOf(at);
        const std::pair<int, int> sides[] = {
            {row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}};
        for (const auto& [r, c] : sides) {
            if (r < 0 || r >= level::kRows || c < 0 || c >= level::kColumns) continue;
            const int next = level::CellIndex(r, c);
            if (board_[next] != area || changes.contains(next)) continue;
            changes.emplace(next, std::pair{area, *choice_});
            waiting.push_back(next);
        }
    }
    // The push applies it.
    undo_.push(new PaintCommand(*this, std::move(changes)));
}

void LevelEditor::NewLevel() {
    EndStroke();
    Snapshot fresh{Board(), QString(), QString(), std::nullopt};
    fresh.board.fill(level::Tile::Grass);
    if (Current() != fresh) Replace(std::move(fresh));
    stamp_.reset();
    MarkSaved();
}

std::optional<level::ReadProblem> LevelEditor::Open(const std::filesystem::path& path) {
    // Stamped before reading, so a change made while it is read shows as a change at the save.
    const std::optional<FileStamp> stamp = FileStamp::Of(path);
    std::variant<level::Level, level::ReadProblem> read = level::ReadLevel(path);
    if (const auto* problem = std::get_if<level::ReadProblem>(&read)) return *problem;
    EndStroke();
    const level::Level& loaded = std::get<level::Level>(read);
    Snapshot opened{board_, QString(), QString(), path};
    for (int c = 1; c <= level::kCellCount; ++c) opened.board[c] = CellFromCode(loaded.code(c));
    opened.word =
        QString::fromLatin1(loaded.word.data(), static_cast<qsizetype>(loaded.word.size()));
    opened.meaning = ListedMeaning(path, opened.word);
    undo_.clear();
    stamp_ = stamp;
    Restore(opened);
    MarkSaved();
    return std::nullopt;
}

LevelEditor::Saved LevelEditor::WriteTo(const std::filesystem::path& path,
                                        const level::Level& level) {
    EndStroke();
    if (const std::error_code error = level::WriteLevel(path, level))
        return {.level = error, .meaning = std::nullopt};
    levelPath_ = path;
    stamp_ = FileStamp::Of(path);
    Saved saved{.level = {}, .meaning = packmaker::KeepMeaning(path, level.word, Utf8(meaning_))};
    MarkSaved();
    if (saved.meaning) {
        // What the list holds is what was saved.
        saved_.meaning = ListedMeaning(path, word_);
        emit fileStateChanged();
    }
    return saved;
}

LevelEditor::OnDisk LevelEditor::OpenFileOnDisk() const {
    if (!levelPath_) return OnDisk::AsKnown;
    if (IsReadOnlyFile(*levelPath_)) return OnDisk::ReadOnly;
    const std::optional<FileStamp> now = FileStamp::Of(*levelPath_);
    // Gone since: a save writes nobody's work over.
    if (!now) return OnDisk::AsKnown;
    return now == stamp_ ? OnDisk::AsKnown : OnDisk::Changed;
}

void LevelEditor::RestoreWork(const Board& board, const QString& word,
                              const std::optional<QString>& meaning,
                              const std::optional<std::filesystem::path>& file) {
    EndStroke();
    if (file != levelPath_) stamp_ = file ? FileStamp::Of(*file) : std::nullopt;
    // Kept only while it differed from its file, so it shows as changed.
    Replace(Snapshot{board, word, meaning.value_or(ListedMeaning(file, word)), file});
}

void LevelEditor::Undo() {
    EndStroke();
    undo_.undo();
}

void LevelEditor::Redo() {
    EndStroke();
    undo_.redo();
}

void LevelEditor::setWord(const QString& word) {
    if (word == word_) return;
    EndStroke();
    // The meaning the list gives follows the word typed, but one typed in the box stays.
    const QString meaning =
        meaning_ == ListedMeaning(levelPath_, word_) ? ListedMeaning(levelPath_, word) : meaning_;
    undo_.push(new TextCommand(*this, kWordCommandId, {word_, meaning_}, {word, meaning}));
}

void LevelEditor::setMeaning(const QString& meaning) {
    if (meaning == meaning_) return;
    EndStroke();
    undo_.push(new TextCommand(*this, kMeaningCommandId, {word_, meaning_}, {word_, meaning}));
}

QString LevelEditor::ShippedMeaning() const {
    const std::optional<level::WordMeaning> entry =
        level::FindWordMeaning(StoredWord(word_).toStdString());
    return entry ? QString::fromUtf8(entry->meaning.data(),
                                     static_cast<qsizetype>(entry->meaning.size()))
                 : QString();
}

QString LevelEditor::ListedMeaning(const std::optional<std::filesystem::path>& file,
                                   const QString& word) {
    if (!file || word.isEmpty()) return QString();
    return QString::fromStdString(packmaker::ListMeaning(*file, StoredWord(word).toStdString()));
}

bool LevelEditor::isModified() const { return !(Current() == saved_); }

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
    meaning_ = snapshot.meaning;
    levelPath_ = snapshot.path;
    emit changed();
    emit fileStateChanged();
}

void LevelEditor::Replace(Snapshot after) {
    undo_.push(new ReplaceCommand(*this, Current(), std::move(after)));
}

void LevelEditor::MarkSaved() {
    saved_ = Current();
    // Typing after a save starts a step of its own, so undo comes back to the saved word.
    undo_.setClean();
    emit fileStateChanged();
}

}  // namespace editor
