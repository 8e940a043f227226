// The grown-ups' side of the game window: the gate and the parent's corner, on a family kept in
// memory.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "game/family/daily_limit.h"
#include "game/shell/gate_dialog.h"
#include "game/shell/parents_corner.h"
#include "tests/game/family/fake_children.h"

namespace {

class TestFamilyWindow : public QObject {
    Q_OBJECT

  private slots:
    void gateRefusesWrongAnswersAndAsksAnew();
    void cornerAddsRenamesAndGivesFaces();
    void cornerRemovesOnlyWithAnotherChildLeft();
    void cornerKeepsEachChildsDailyLimit();
};

void TestFamilyWindow::gateRefusesWrongAnswersAndAsksAnew() {
    // The first argument is the title the gate shows.
    shell::GateDialog gate(QStringLiteral("进入家长设置"), 42, nullptr);
    const family::GateQuestion first = gate.question();
    const int sum = first.first + first.second;
    // Three wrong answers: an empty box, the sum plus one, and the two numbers written side by
    // side, so 3 and 4 give "34".
    for (const QString& wrong : {QString(), QString::number(sum + 1),
                                 QString::number(first.first) + QString::number(first.second)}) {
        const family::GateQuestion before = gate.question();
        gate.Answer(wrong);
        QCOMPARE(gate.result(), int(QDialog::Rejected));
        QVERIFY(!gate.problem()->text().isEmpty());
        // A new sum each time: the wrong answer is not simply tried again with a neighbour.
        QVERIFY(gate.question().text != before.text);
        QVERIFY(gate.answerBox()->text().isEmpty());
    }
    // The box takes digits only: a child's mashing of letters never reaches the check.
    QTest::keyClicks(gate.answerBox(), QStringLiteral("abc"));
    QVERIFY(gate.answerBox()->text().isEmpty());
    const family::GateQuestion now = gate.question();
    gate.Answer(QString::number(now.first + now.second));
    QCOMPARE(gate.result(), int(QDialog::Accepted));
}

void TestFamilyWindow::cornerAddsRenamesAndGivesFaces() {
    family_test::FakeChildren children;
    // False starts the corner outside 儿童模式. The fake family starts with 宝宝 alone, hence one row.
    shell::ParentsCorner corner(children, false, nullptr);
    QCOMPARE(corner.list()->count(), 1);

    // The spaces round the name are trimmed, and the child just added becomes the chosen one.
    QVERIFY(corner.AddNamed(QStringLiteral(" 小明 ")));
    QCOMPARE(corner.list()->count(), 2);
    QCOMPARE(corner.chosen()->name, std::string("小明"));
    QCOMPARE(corner.list()->currentItem()->text(), QStringLiteral("小明"));
    // The first face nobody shows: 宝宝, with no picture chosen, shows the first one.
    QCOMPARE(children.children.back().picture, std::string("dog"));

    // The same name twice is refused and the problem line names it; a name of spaces only is
    // refused too, and neither adds a row.
    QVERIFY(!corner.AddNamed(QStringLiteral("小明")));
    QVERIFY(corner.problem()->text().contains(QStringLiteral("小明")));
    QVERIFY(!corner.AddNamed(QStringLiteral("   ")));
    QCOMPARE(corner.list()->count(), 2);

    // RenameTo acts on the chosen child, 小明, so the only clash is with 宝宝.
    QVERIFY(!corner.RenameTo(QStringLiteral("宝宝")));  // taken by the other child
    QVERIFY(corner.RenameTo(QStringLiteral("明明")));
    QCOMPARE(children.children.back().name, std::string("明明"));
    corner.SetFace("tiger");
    QCOMPARE(children.children.back().picture, std::string("tiger"));
    QCOMPARE(corner.chosen()->id, children.children.back().id);
}

void TestFamilyWindow::cornerRemovesOnlyWithAnotherChildLeft() {
    family_test::FakeChildren children;
    // Child 1 has earned 3 levels and 12 tries; the removal warning must show both counts.
    children.earned[1] = {3, 12};
    shell::ParentsCorner corner(children, true, nullptr);
    QVERIFY(corner.childMode());
    // With one child left the button stays disabled, and RemoveChosen refuses as well.
    QVERIFY(!corner.removeButton()->isEnabled());
    QVERIFY(!corner.RemoveChosen());

    const QString warning = shell::ParentsCorner::RemovalWarning(children.children[0], {3, 12});
    for (const QString& said : {QStringLiteral("宝宝"), QStringLiteral("3 关"),
                                QStringLiteral("12 次"), QStringLiteral("不能恢复")}) {
        QVERIFY2(warning.contains(said), qPrintable(said));
    }

    QVERIFY(corner.AddNamed(QStringLiteral("小红")));
    // Choose takes a child's id: 1 is 宝宝, so 小红 is the one left after the removal.
    corner.Choose(1);
    QVERIFY(corner.removeButton()->isEnabled());
    QVERIFY(corner.RemoveChosen());
    QCOMPARE(children.children.size(), std::size_t{1});
    QCOMPARE(children.children[0].name, std::string("小红"));
    QVERIFY(!corner.removeButton()->isEnabled());
}

void TestFamilyWindow::cornerKeepsEachChildsDailyLimit() {
    family_test::FakeChildren children;
    children.Add("小明", "dog");
    shell::ParentsCorner corner(children, false, nullptr);
    // The limit is kept for each child: 30 minutes for child 2 leaves child 1 at 0, which the box
    // shows as 不限. The ChildPlayTime checks show the value was written through to the family, not
    // only held by the spin box.
    corner.Choose(2);
    corner.dailyMinutes()->setValue(30);
    corner.Choose(1);
    QCOMPARE(corner.dailyMinutes()->value(), 0);
    QCOMPARE(corner.dailyMinutes()->text(), QStringLiteral("不限"));
    corner.Choose(2);
    QCOMPARE(corner.dailyMinutes()->value(), 30);
    QCOMPARE(family::ChildPlayTime(children, 2).LimitMinutes(), 30);
    QCOMPARE(family::ChildPlayTime(children, 1).LimitMinutes(), 0);
}

}  // namespace

QTEST_MAIN(TestFamilyWindow)
#include "test_family_window.moc"
