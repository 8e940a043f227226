// 谁来玩？: each child's face, large, with the name under it. A click picks; so do the arrows and
// Enter, starting at the child who played last, so a child who cannot read finds their own animal.
#pragma once

#include <QWidget>
#include <vector>

#include "game/family/children.h"
#include "game/shell/card.h"

namespace shell {

// One child's face and name, ringed when the arrows are on it.
class FaceTile : public QWidget {
    Q_OBJECT

  public:
    FaceTile(const family::Child& child, int designFace, QWidget* parent);

    const family::Child& child() const { return child_; }
    void SetChosen(bool chosen);
    bool chosen() const { return chosen_; }
    void SetScale(const Scale& scale);
    QSize sizeHint() const override;

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    family::Child child_;
    int designFace_;
    bool chosen_ = false;
    Scale scale_;
};

class PickerCard : public Card {
    Q_OBJECT

  public:
    explicit PickerCard(QWidget* board);

    // Shows the children in order, the first one chosen.
    void Open(const std::vector<family::Child>& order);
    // Arrows move between the faces, Enter and Space pick; every other key stays with the card,
    // for nobody plays until somebody is picked.
    bool TakeKey(int key) override;

    const std::vector<FaceTile*>& tiles() const { return tiles_; }
    int chosenIndex() const { return chosen_; }

  signals:
    void picked(const family::Child& child);

  protected:
    void Build() override;
    void Rescaled() override;

  private:
    void ChooseIndex(int index);

    QWidget* faces_ = nullptr;
    std::vector<FaceTile*> tiles_;
    int columns_ = 1;
    int chosen_ = 0;
};

}  // namespace shell
