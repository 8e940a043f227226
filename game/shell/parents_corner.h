// 家长: where a grown-up, past the gate, adds, renames, changes the picture of or removes a child,
// sets each child's daily limit, opens a child's report and turns 儿童模式 on or off.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

#include "game/family/children.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace shell {

class ParentsCorner : public QDialog {
    Q_OBJECT

  public:
    ParentsCorner(family::ChildList& children, bool childMode, QWidget* parent);

    bool childMode() const;
    // 学习报告 shows once something answers reportWanted.
    void OfferReport() {
        reportOffered_ = true;
        ShowChosen();
    }
    // The child chosen in the list.
    std::optional<family::Child> chosen() const;
    void Choose(std::int64_t id);

    // The steps behind the buttons, once the grown-up has answered their questions; each says in
    // the corner when it could not be done. The new child is chosen.
    bool AddNamed(const QString& typed);
    bool RenameTo(const QString& typed);
    void SetFace(const std::string& key);
    bool RemoveChosen();
    // What removing the child costs, in the words of the question asked first.
    static QString RemovalWarning(const family::Child& child, const family::Earned& earned);

    QListWidget* list() const { return list_; }
    QSpinBox* dailyMinutes() const { return minutes_; }
    QCheckBox* childModeBox() const { return childMode_; }
    QPushButton* removeButton() const { return remove_; }
    QLabel* problem() const { return problem_; }

  signals:
    void reportWanted(std::int64_t child);

  private:
    void Fill(std::optional<std::int64_t> chosen);
    void ShowChosen();
    void AskName();
    void AskRename();
    void AskFace();
    void AskRemove();

    family::ChildList& children_;
    QListWidget* list_;
    QSpinBox* minutes_;
    QCheckBox* childMode_;
    QPushButton* rename_;
    QPushButton* face_;
    QPushButton* remove_;
    QPushButton* report_;
    bool reportOffered_ = false;
    QLabel* problem_;
};

}  // namespace shell
