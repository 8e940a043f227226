// Who plays in this window: the child named on the command line, the one child there is, or the
// one picked on 谁来玩？, at start and whenever 换个小朋友 asks again.
#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

#include "game/family/children.h"

namespace store {
class ChildBook;
}

namespace shell {

class PickerCard;
class QtSettings;
class Scale;

class ChildSwitcher : public QObject {
    Q_OBJECT

  public:
    ChildSwitcher(QtSettings& settings, QWidget* board, QObject* parent);
    ~ChildSwitcher() override;

    // The children as the record at file keeps them; without it the game plays as one child and
    // the family's commands say why they cannot help.
    void Open(const std::filesystem::path& record);
    family::ChildList* children();
    // Decides who plays: at once when the choice is plain, else through the picker.
    void Start(const std::optional<QString>& named);
    // 换个小朋友: the picker, with the child playing first.
    void AskWho();
    // The list may have changed in the parent's corner: a child removed from it leaves the window
    // to whoever is left, and a renamed one is followed.
    void Reread();

    const std::optional<family::Child>& child() const { return child_; }
    bool hasChoice() const;
    PickerCard* picker() const { return picker_; }
    void SetScale(const Scale& scale);

  signals:
    // A child plays from now on (the same one again, after a rename or a new face).
    void playing(const family::Child& child);
    // The command line named a child who cannot be: the name, for a message.
    void nameRefused(const QString& name);

  private:
    void Play(const family::Child& child);
    std::optional<std::int64_t> Last() const;

    QtSettings& settings_;
    PickerCard* picker_;
    std::unique_ptr<store::ChildBook> book_;
    std::optional<family::Child> child_;
};

}  // namespace shell
