// One recorder for each word of the list, and the list of words with what each has recorded.
#include "editor/word_recordings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace editor {

// Builds the title, list, three buttons and status line, connects them, and ends with ShowState so
// the buttons start out matching an empty list: with no word chosen there is no recorder, so
// Record, Hear and Delete all start disabled.
WordRecordings::WordRecordings(SoundDevice& device, QWidget* parent)
    : QWidget(parent), device_(device) {
    setObjectName(QStringLiteral("wordRecordings"));
    auto* title = new QLabel(
        QStringLiteral("您自己读的单词（每个最长 %1 秒）：").arg(VoiceRecorder::kLongestSeconds),
        this);
    title->setWordWrap(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstWordRecordings"));
    record_ = new QPushButton(QStringLiteral("录音"), this);
    record_->setObjectName(QStringLiteral("btnRECORDWORD"));
    record_->setToolTip(QStringLiteral("录下您读选中单词的声音，游戏里用它代替电脑的声音"));
    hear_ = new QPushButton(QStringLiteral("试听"), this);
    hear_->setObjectName(QStringLiteral("btnHEARWORD"));
    delete_ = new QPushButton(QStringLiteral("删除"), this);
    delete_->setObjectName(QStringLiteral("btnDELETEWORD"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblWordRecording"));
    status_->setWordWrap(true);

    // Choosing another line refreshes the buttons for that word's recorder.
    connect(list_, &QListWidget::currentRowChanged, this, &WordRecordings::ShowState);
    // Each button acts on the chosen word's recorder; with no line chosen Chosen() is empty and
    // the click does nothing, so no recorder is ever made under an empty word.
    connect(record_, &QPushButton::clicked, this, [this] {
        if (!Chosen().empty()) recorderOf(Chosen()).RecordClicked();
    });
    connect(hear_, &QPushButton::clicked, this, [this] {
        if (!Chosen().empty()) recorderOf(Chosen()).Play();
    });
    connect(delete_, &QPushButton::clicked, this, [this] {
        if (!Chosen().empty()) recorderOf(Chosen()).Delete();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(record_);
    buttons->addWidget(hear_);
    buttons->addWidget(delete_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    layout->addWidget(status_);
    ShowState();
}

// operator[] inserts an empty pointer for a word seen for the first time, so the recorder is made
// only then. It follows the word's level file if the pack shown or written last has one. Its
// changed signal refreshes the view and its problem signal is passed on. Recorders that already
// exist are not updated here; ShowPack and PackWritten do that themselves.
VoiceRecorder& WordRecordings::recorderOf(const std::string& word) {
    std::unique_ptr<VoiceRecorder>& recorder = recorders_[word];
    if (!recorder) {
        recorder = std::make_unique<VoiceRecorder>(device_);
        const auto file = levelFiles_.find(word);
        if (file != levelFiles_.end()) recorder->Follow(file->second);
        connect(recorder.get(), &VoiceRecorder::changed, this, &WordRecordings::ShowState);
        connect(recorder.get(), &VoiceRecorder::problem, this, &WordRecordings::problem);
    }
    return *recorder;
}

void WordRecordings::ShowWords(const std::vector<packmaker::ListedWord>& words) {
    // Read before words_ is replaced, because Chosen() indexes words_ by the list's current row.
    const std::string chosen = Chosen();
    words_ = words;
    // A word typed away keeps only what is still to be saved, in case it is typed back.
    std::erase_if(recorders_, [&](const auto& entry) {
        const bool listed = std::any_of(words_.begin(), words_.end(),
                                        [&](const auto& w) { return w.word == entry.first; });
        return !listed && !entry.second->waiting() && !entry.second->recording();
    });
    // No currentRowChanged fires while the lines are rebuilt, so ShowState runs once at the end
    // rather than for every row change.
    const QSignalBlocker quiet(list_);
    list_->clear();
    // The first line is chosen by default, or -1 for an empty list; the loop moves the choice to
    // the previously chosen word if it is still listed, e.g. to row 2 if that word is now third.
    int row = words_.empty() ? -1 : 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        // Makes sure every listed word has a recorder before ShowState reads them.
        recorderOf(words_[i].word);
        // Lines start with empty text; ShowState writes each spelling and state.
        list_->addItem(QString());
        if (words_[i].word == chosen) row = static_cast<int>(i);
    }
    list_->setCurrentRow(row);
    ShowState();
}

void WordRecordings::ShowPack(const std::map<std::string, std::filesystem::path>& levelFiles) {
    // Every existing recorder is told its word's level file in the new pack, or nullopt when the
    // pack has none. Recorders made later get the file through recorderOf.
    levelFiles_ = levelFiles;
    for (const auto& [word, recorder] : recorders_) {
        const auto file = levelFiles_.find(word);
        recorder->LevelReplaced(file == levelFiles_.end()
                                    ? std::nullopt
                                    : std::optional<std::filesystem::path>(file->second));
    }
    ShowState();
}

void WordRecordings::PackWritten(const std::map<std::string, std::filesystem::path>& levelFiles) {
    levelFiles_ = levelFiles;
    // This walks the written level files, not the recorders, so a recorder is made for every word
    // of the pack. Words that have recorders but no level file are left as they are.
    for (const auto& [word, file] : levelFiles_) {
        VoiceRecorder& recorder = recorderOf(word);
        recorder.LevelSaved(recorder.file(), file);
    }
    ShowState();
}

// Counts recorders of unlisted words too; ShowWords keeps those that are still recording.
bool WordRecordings::recording() const {
    return std::any_of(recorders_.begin(), recorders_.end(),
                       [](const auto& entry) { return entry.second->recording(); });
}

std::string WordRecordings::Chosen() const {
    const int row = list_->currentRow();
    return row >= 0 && row < static_cast<int>(words_.size()) ? words_[row].word : std::string();
}

void WordRecordings::ShowState() {
    // Bounded by both words_ and the list's line count, because recorders' changed signals can
    // call this while the two differ; item() would otherwise be null.
    for (std::size_t i = 0; i < words_.size() && static_cast<int>(i) < list_->count(); ++i) {
        const VoiceRecorder& recorder = recorderOf(words_[i].word);
        QString state;
        // Precedence is recording, then waiting, then recorded; a word with none of these shows
        // only its spelling.
        if (recorder.recording()) {
            state = QStringLiteral("  ● 正在录音……");
        } else if (recorder.waiting()) {
            state = QStringLiteral("  ✓ 已录音，生成关卡时保存");
        } else if (recorder.hasRecording()) {
            state = QStringLiteral("  ✓ 已录音");
        }
        list_->item(static_cast<int>(i))
            ->setText(QString::fromStdString(words_[i].spelling) + state);
    }
    const QString captureProblem = QString::fromStdString(device_.CaptureProblem());
    const QString playbackProblem = QString::fromStdString(device_.PlaybackProblem());
    const bool busy = recording();
    const std::string chosen = Chosen();
    const VoiceRecorder* recorder = chosen.empty() ? nullptr : &recorderOf(chosen);
    const bool here = recorder != nullptr && recorder->recording();
    const bool has = recorder != nullptr && recorder->hasRecording();
    record_->setText(here ? QStringLiteral("停止") : QStringLiteral("录音"));
    // Only one recording at a time: Record works when a word is chosen and capture has no problem,
    // either to stop this word's recording or to start one while nothing else records.
    record_->setEnabled(recorder != nullptr && captureProblem.isEmpty() && (here || !busy));
    hear_->setEnabled(has && playbackProblem.isEmpty() && !busy);
    hear_->setToolTip(playbackProblem.isEmpty()
                          ? QString()
                          : QStringLiteral("无法试听：%1").arg(playbackProblem));
    delete_->setEnabled(has && !busy);
    // The word being recorded stays the one chosen until it ends.
    list_->setEnabled(!busy);
    // A capture problem is shown before the empty-list hint, and that hint before the usual
    // instructions.
    if (!captureProblem.isEmpty()) {
        status_->setText(QStringLiteral("无法录音：%1").arg(captureProblem));
    } else if (words_.empty()) {
        status_->setText(QStringLiteral("写好单词后，可以给每个单词录上您自己的声音。"));
    } else {
        status_->setText(
            QStringLiteral("选一个单词点“录音”读一遍；游戏里就用您的声音读它，"
                           "没有录音的单词用电脑的声音。"));
    }
}

}  // namespace editor
