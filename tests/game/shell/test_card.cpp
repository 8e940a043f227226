// The base every card stands on: laid out at the picture's scale, and never taller than the
// board's cells, whatever rows a card gains.
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "common/board_look.h"
#include "game/shell/board_view.h"
#include "game/shell/card.h"
#include "game/shell/card_look.h"

namespace {

// A card of as many big buttons as asked for, one a row.
class RowsCard : public shell::Card {
  public:
    RowsCard(int rows, QWidget* board) : Card(QStringLiteral("rowsCard"), board), rows_(rows) {}
    void Show() { ShowOverBoard(); }

  protected:
    void Build() override {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(28, 16, 28, 20);
        layout->setSpacing(10);
        for (int i = 0; i < rows_; ++i) {
            layout->addWidget(shell::card::BigButton("row", shell::card::Sign::Go,
                                                     QStringLiteral("下一关"), 22, this));
        }
    }

  private:
    int rows_;
};

}  // namespace

class TestCard : public QObject {
    Q_OBJECT

  private slots:
    void aCardKeepsWithinTheCells_data();
    void aCardKeepsWithinTheCells();
};

void TestCard::aCardKeepsWithinTheCells_data() {
    QTest::addColumn<int>("cellPixels");
    QTest::addColumn<int>("rows");
    QTest::newRow("a short card at 1x") << common::kCellPixels << 2;
    QTest::newRow("a tall card at 1x") << common::kCellPixels << 8;
    QTest::newRow("a tall card at 2x") << 2 * common::kCellPixels << 8;
    QTest::newRow("a tall card at full screen") << 74 << 8;
}

void TestCard::aCardKeepsWithinTheCells() {
    QFETCH(int, cellPixels);
    QFETCH(int, rows);
    const shell::Scale scale(cellPixels);
    QWidget board;
    board.resize(scale.Map(shell::kClientSize));
    RowsCard card(rows, &board);
    card.SetScale(scale);
    board.show();
    card.Show();
    const int top = scale.Map(shell::kBoardTop);
    QVERIFY(card.geometry().top() >= top);
    QVERIFY(card.geometry().bottom() < board.height());
    const auto buttons = card.findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), rows);
    for (const QPushButton* button : buttons) {
        QVERIFY(card.rect().contains(button->geometry()));
    }
    // A card with room keeps the picture's scale exactly.
    if (rows == 2) QCOMPARE(buttons.front()->font().pixelSize(), scale.Map(22));
}

QTEST_MAIN(TestCard)
#include "test_card.moc"
