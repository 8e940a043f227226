// The editor's check asked of the real level solver, on small levels a teacher might draw.
#include <QtTest>
#include <atomic>

#include "editor/level_checker.h"
#include "tests/support/level_writer.h"

using editor::CheckAnswer;

namespace {

// Rows of the board from the top, padded with grass; '.' is an empty cell.
level::Level Board(std::vector<std::string> rows, const std::string& word) {
    level::Level level;
    level.codes.fill('-');
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            level.codes[r * level::kColumns + c] = rows[r][c] == '.' ? ' ' : rows[r][c];
        }
    }
    level.word = word;
    return level;
}

}  // namespace

Q_DECLARE_METATYPE(level::Level)
Q_DECLARE_METATYPE(CheckAnswer::Outcome)

class SolverCheckerTest : public QObject {
    Q_OBJECT

  private slots:
    void answersForSmallLevels_data() {
        QTest::addColumn<level::Level>("level");
        QTest::addColumn<CheckAnswer::Outcome>("outcome");
        using Outcome = CheckAnswer::Outcome;
        // The man walks right and pushes nothing: the letters already read CAT row by row.
        QTest::newRow("winnable") << Board({"M-cat"}, "CAT") << Outcome::Won;
        QTest::newRow("no man") << Board({"--cat"}, "CAT") << Outcome::NoMan;
        QTest::newRow("impossible word") << Board({"M-cat"}, "C4T") << Outcome::ImpossibleLetter;
        QTest::newRow("letters not the word's") << Board({"M-cat"}, "DOG") << Outcome::WrongLetters;
    }
    void answersForSmallLevels() {
        QFETCH(level::Level, level);
        QFETCH(CheckAnswer::Outcome, outcome);
        const std::atomic<bool> cancel{false};
        const CheckAnswer answer = editor::MakeSolverChecker()->Check(level, cancel);
        QCOMPARE(answer.outcome, outcome);
        if (outcome == CheckAnswer::Outcome::ImpossibleLetter) QCOMPARE(answer.badCharacter, '4');
    }

    void aCancelledCheckSaysSo() {
        const std::atomic<bool> cancel{true};
        const CheckAnswer answer =
            editor::MakeSolverChecker()->Check(Board({"M....", "BBBBB", "-tac-"}, "CAT"), cancel);
        QCOMPARE(answer.outcome, CheckAnswer::Outcome::Cancelled);
    }
};

QTEST_GUILESS_MAIN(SolverCheckerTest)
#include "test_solver_checker.moc"
