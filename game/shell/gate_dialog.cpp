// The gate's dialog: large plain text, a digits-only box, and a fresh question after each miss.
#include "game/shell/gate_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace shell {

GateDialog::GateDialog(const QString& why, std::uint64_t seed, QWidget* parent)
    : QDialog(parent), seed_(seed) {
    setObjectName(QStringLiteral("gateDialog"));
    setWindowTitle(QStringLiteral("家长"));
    auto* whyLabel = new QLabel(why, this);
    whyLabel->setWordWrap(true);
    questionLabel_ = new QLabel(this);
    questionLabel_->setObjectName(QStringLiteral("gateQuestion"));
    QFont big = questionLabel_->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    questionLabel_->setFont(big);
    answer_ = new QLineEdit(this);
    answer_->setObjectName(QStringLiteral("gateAnswer"));
    answer_->setPlaceholderText(QStringLiteral("用数字回答"));
    // The validator accepts only zero to four digits, so the empty box and anything up to four
    // digits can reach Answer, and nothing else can be typed.
    answer_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), this));
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("gateProblem"));
    problem_->setStyleSheet(QStringLiteral("color: #b03020;"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    // OK does not close the dialog directly: Answer decides, and after a wrong answer the dialog
    // stays open with a new question.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Answer(answer_->text()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(whyLabel);
    layout->addWidget(questionLabel_);
    layout->addWidget(answer_);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    Ask();
}

void GateDialog::Ask() {
    // The seed is read and then stepped, so the first question comes from the seed the dialog was
    // given and each miss asks from the next seed in turn.
    question_ = family::AskGate(seed_++);
    questionLabel_->setText(QString::fromStdString(question_.text));
    // The box is emptied and focused, so the grown-up types the next answer straight in.
    answer_->clear();
    answer_->setFocus();
}

void GateDialog::Answer(const QString& typed) {
    if (family::GateOpens(question_, typed.toStdString())) {
        accept();
        return;
    }
    // The message stays up over each later question; a right answer closes the dialog, so nothing
    // needs to clear it.
    problem_->setText(QStringLiteral("不对哦，请家长再算一道。"));
    Ask();
}

bool GrownUpPasses(QWidget* parent, const QString& why) {
    // Each opening draws a new 64-bit seed, so the first question's seed differs from one opening
    // to the next. exec runs modally until accept or reject; Cancel and closing the window both
    // give Rejected, so false.
    GateDialog gate(why, QRandomGenerator::global()->generate64(), parent);
    return gate.exec() == QDialog::Accepted;
}

}  // namespace shell
