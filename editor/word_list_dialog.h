// "单词表生成关卡…": a teacher's list of spelling words becomes a pack of levels in their own
// level folder, each level proven winnable and as hard as asked, each word in the teacher's own
// voice when recorded.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "common/job_runner.h"
#include "editor/sound_device.h"
#include "game/packmaker/pack_folder.h"
#include "game/packmaker/pack_maker.h"
#include "game/packmaker/word_list.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace editor {

class WordRecordings;

class WordListDialog : public QDialog {
    Q_OBJECT

  public:
    // levelFolder: where the pack's folder is made; it need not exist yet. sound: what the
    // teacher records each word with.
    WordListDialog(const QString& levelFolder, SoundDevice& sound, QWidget* parent = nullptr);

    // The folder of the pack written last, or an empty string.
    const QString& writtenPack() const { return writtenPack_; }

    // Shows the pack in `folder` to be changed and made again: its words, its difficulty and its
    // order. False, with the reason said, when the folder holds no level.
    bool OpenPack(const QString& folder);

  public slots:
    // Closing stops a pack under way first, when the teacher agrees; nothing of it is written.
    // What was typed stays for the next time the dialog is shown.
    void reject() override;

  signals:
    void packWritten(const QString& folder);
    // A pack under way came to its end, written or not; a stopped one never does.
    void finishedMaking();

  private:
    // How a pack is made: afresh, or again over the pack shown keeping the levels of the words
    // still in it, or with all of them new, or with the level of the word at the cursor new.
    enum class Making { Again, AnotherBatch, AnotherOne };

    void Make(Making making);
    void ChoosePack();
    // Back to making a new pack.
    void StartNewPack();
    void ShowPackButtons();
    // The word on the line of the words box's cursor, in upper case; empty when none.
    std::string WordAtCursor() const;
    void Progressed(int made, int total);
    void Finished(const packmaker::PackResult& result);
    // Writes the pack made, or says why there is none.
    void Written(const packmaker::PackResult& result);
    packmaker::Difficulty ChosenDifficulty() const;
    packmaker::LevelOrder ChosenOrder() const;
    // The pack's folder for the name typed, or an empty string after saying what is wrong with it.
    QString PackFolder();
    void Say(const QString& message, bool problem);
    // Marks a word in the list, so a teacher sees at once which one to change.
    void SelectWord(const QString& word);
    void ShowRunning(bool running);
    // Asks whether to stop the pack under way; true when it is still under way and is to stop.
    bool MayStop();
    void Stop();
    void ResetProgress();

    QString levelFolder_;
    QPlainTextEdit* wordsBox_ = nullptr;
    WordRecordings* recordings_ = nullptr;
    QRadioButton* easyChoice_ = nullptr;
    QRadioButton* mediumChoice_ = nullptr;
    QRadioButton* hardChoice_ = nullptr;
    QCheckBox* easyFirstChoice_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* makeButton_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* newButton_ = nullptr;
    QPushButton* anotherBatchButton_ = nullptr;
    QPushButton* anotherOneButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    common::JobRunner runner_;
    // Tells the progress of the pack under way from that of one stopped before it.
    int run_ = 0;
    // Where the pack under way goes once it is made.
    QString pendingFolder_;
    // The words of the pack under way, as the list file keeps them.
    std::vector<packmaker::ListedWord> pendingWords_;
    QString writtenPack_;
    // The pack shown to be made again, and its folder; empty for a new pack.
    std::optional<packmaker::PackOnDisk> openPack_;
    QString openFolder_;
    // Of the pack under way: how many levels were kept from the pack shown.
    int keptLevels_ = 0;
};

}  // namespace editor
