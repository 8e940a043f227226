// The teacher's own voice for each word of a word list, in the word-list dialog: recorded, heard
// and deleted word by word before the pack's levels exist, and kept beside each word's level once
// the pack is written, under the level's name, where the game looks for it.
#pragma once

#include <QWidget>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/sound_device.h"
#include "editor/voice_recorder.h"
#include "game/packmaker/word_list.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace editor {

class WordRecordings : public QWidget {
    Q_OBJECT

  public:
    WordRecordings(SoundDevice& device, QWidget* parent);

    // The words of the list as typed so far, in its order.
    void ShowWords(const std::vector<packmaker::ListedWord>& words);
    // Another pack is shown: the level file of each of its words (upper case), where their
    // recordings lie and new ones go at once; none for a new pack. Recordings still waiting for
    // their levels go.
    void ShowPack(const std::map<std::string, std::filesystem::path>& levelFiles);
    // The pack was written with these level files: the recordings waiting for them, or lying
    // beside the levels of a pack made before from the same words, go beside them.
    void PackWritten(const std::map<std::string, std::filesystem::path>& levelFiles);

    bool recording() const;
    // The recorder of a word (upper case), made when first wanted.
    VoiceRecorder& recorderOf(const std::string& word);

  signals:
    // Something went wrong that the teacher should read.
    void problem(const QString& text);

  private:
    // The word of the line chosen in the list; empty when none.
    std::string Chosen() const;
    void ShowState();

    SoundDevice& device_;
    std::vector<packmaker::ListedWord> words_;
    // The level file of each word of the pack shown or written last.
    std::map<std::string, std::filesystem::path> levelFiles_;
    std::map<std::string, std::unique_ptr<VoiceRecorder>> recorders_;
    QListWidget* list_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* record_ = nullptr;
    QPushButton* hear_ = nullptr;
    QPushButton* delete_ = nullptr;
};

}  // namespace editor
