// The grown-ups' gate as a small dialog: the sum in words, a box for the answer in digits. Every
// way past 儿童模式 and into the parent's corner goes through it.
#pragma once

#include <QDialog>
#include <cstdint>

#include "game/family/gate.h"

class QLabel;
class QLineEdit;

namespace shell {

class GateDialog : public QDialog {
    Q_OBJECT

  public:
    // why: what the grown-up is about to do, one line over the question.
    GateDialog(const QString& why, std::uint64_t seed, QWidget* parent);

    // The answer typed: accepts the dialog when it is right; else a new question, so that guessing
    // one sum over and over does not get through.
    void Answer(const QString& typed);
    const family::GateQuestion& question() const { return question_; }
    QLineEdit* answerBox() const { return answer_; }
    QLabel* problem() const { return problem_; }

  private:
    void Ask();

    std::uint64_t seed_;
    family::GateQuestion question_;
    QLabel* questionLabel_;
    QLabel* problem_;
    QLineEdit* answer_;
};

// Asks the gate and waits; true when a grown-up answered it.
bool GrownUpPasses(QWidget* parent, const QString& why);

}  // namespace shell
