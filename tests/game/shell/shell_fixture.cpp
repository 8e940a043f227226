// The level writer and the gate's answers the window tests share.
#include "shell_fixture.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include "game/shell/gate_dialog.h"
#include "level/board.h"
#include "tests/support/level_writer.h"

namespace shell_test {

// Cuts each row into lines of kColumns codes, so one long string can hold several board rows; an
// empty string adds no line.
void WriteLevel(const QString& path, const std::vector<std::string>& rows,
                const std::string& word) {
    std::vector<std::string> lines;
    for (const std::string& row : rows) {
        for (std::size_t at = 0; at < row.size(); at += level::kColumns) {
            lines.push_back(row.substr(at, level::kColumns));
        }
    }
    testing_support::WriteLevel(QFile::encodeName(path).toStdString(), lines, word);
}

void AnswerNextGate(bool right) {
    // The zero-length timer runs once the event loop turns, after the caller has opened the modal
    // gate; if no GateDialog is the active modal widget then, it does nothing.
    QTimer::singleShot(0, [right] {
        auto* gate = qobject_cast<shell::GateDialog*>(QApplication::activeModalWidget());
        if (gate == nullptr) return;
        if (right) {
            // The right answer is the sum of the two numbers in the question; a wrong answer gives
            // "1" and then rejects the dialog.
            gate->Answer(QString::number(gate->question().first + gate->question().second));
        } else {
            gate->Answer(QStringLiteral("1"));
            gate->reject();
        }
    });
}

}  // namespace shell_test
