// The corner is a plain dialog for grown-ups: a list of the children with their faces, buttons
// beside it, and the choices below. Every change goes to the store at once.
#include "game/shell/parents_corner.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "game/family/daily_limit.h"
#include "game/family/faces.h"
#include "game/shell/face_pictures.h"

namespace shell {

namespace {

// Side of a face icon in the list. Each grid cell adds 40 across and 36 down for the name, and the
// minimum size fits four columns by two rows: 456 by 224.
constexpr int kListFace = 72;
// Upper end of the spin box. Its lower end, 0, shows the special text instead of a number and
// means no limit.
constexpr int kMostMinutes = 240;

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Builds the widgets and wires each button to its Ask step. The last step, Fill, selects the first
// child and sets every control from that child.
ParentsCorner::ParentsCorner(family::ChildList& children, bool childMode, QWidget* parent)
    : QDialog(parent), children_(children) {
    setObjectName(QStringLiteral("parentsCorner"));
    setWindowTitle(QStringLiteral("家长"));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("childList"));
    list_->setViewMode(QListView::IconMode);
    list_->setIconSize(QSize(kListFace, kListFace));
    list_->setGridSize(QSize(kListFace + 40, kListFace + 36));
    list_->setMovement(QListView::Static);
    list_->setResizeMode(QListView::Adjust);
    list_->setMinimumSize(4 * (kListFace + 40) + 8, 2 * (kListFace + 36) + 8);
    // A change of the current row re-enables the buttons and loads that child's limit.
    connect(list_, &QListWidget::currentRowChanged, this, &ParentsCorner::ShowChosen);

    auto* add = new QPushButton(QStringLiteral("添加小朋友"), this);
    add->setObjectName(QStringLiteral("addChild"));
    rename_ = new QPushButton(QStringLiteral("改名字"), this);
    rename_->setObjectName(QStringLiteral("renameChild"));
    face_ = new QPushButton(QStringLiteral("换图片"), this);
    face_->setObjectName(QStringLiteral("changeFace"));
    remove_ = new QPushButton(QStringLiteral("删除"), this);
    remove_->setObjectName(QStringLiteral("removeChild"));
    report_ = new QPushButton(QStringLiteral("学习报告"), this);
    report_->setObjectName(QStringLiteral("openReport"));
    connect(add, &QPushButton::clicked, this, &ParentsCorner::AskName);
    connect(rename_, &QPushButton::clicked, this, &ParentsCorner::AskRename);
    connect(face_, &QPushButton::clicked, this, &ParentsCorner::AskFace);
    connect(remove_, &QPushButton::clicked, this, &ParentsCorner::AskRemove);
    connect(report_, &QPushButton::clicked, this, [this] {
        // The report is asked for only while a child is chosen, and it is identified by its id.
        if (const std::optional<family::Child> child = chosen()) emit reportWanted(child->id);
    });
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {add, rename_, face_, remove_, report_}) buttons->addWidget(button);
    buttons->addStretch();

    minutes_ = new QSpinBox(this);
    minutes_->setObjectName(QStringLiteral("dailyMinutes"));
    minutes_->setRange(0, kMostMinutes);
    minutes_->setSingleStep(5);
    minutes_->setSpecialValueText(QStringLiteral("不限"));
    minutes_->setSuffix(QStringLiteral(" 分钟"));
    // Each change is written to the store at once as a decimal string, so 0 is stored as "0".
    // ShowChosen blocks this signal while it loads another child's value, so switching children
    // never writes one child's limit onto another.
    connect(minutes_, &QSpinBox::valueChanged, this, [this](int minutes) {
        if (const std::optional<family::Child> child = chosen()) {
            children_.SetChoice(child->id, family::kDailyMinutes, std::to_string(minutes));
        }
    });
    auto* limitRow = new QHBoxLayout;
    limitRow->addWidget(new QLabel(QStringLiteral("这个小朋友每天最多玩"), this));
    limitRow->addWidget(minutes_);
    limitRow->addStretch();

    childMode_ = new QCheckBox(
        QStringLiteral("儿童模式：藏起选择文件、编辑关卡和退出，关窗口要先回答家长题"), this);
    childMode_->setObjectName(QStringLiteral("childMode"));
    // The dialog keeps this box's state only in the widget; callers read it back through
    // childMode().
    childMode_->setChecked(childMode);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("cornerProblem"));
    problem_->setStyleSheet(QStringLiteral("color: #b03020;"));

    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->button(QDialogButtonBox::Close)->setText(QStringLiteral("关闭"));
    // The Close button has the reject role, so its rejected signal is routed to accept, and
    // closing by this button ends exec with Accepted.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(list_, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(limitRow);
    layout->addWidget(childMode_);
    layout->addWidget(problem_);
    layout->addWidget(close);
    Fill(std::nullopt);
}

bool ParentsCorner::childMode() const { return childMode_->isChecked(); }

// Takes the id stored on the current item, then looks the child up in the store again. The caller
// therefore gets current values, and gets nullopt when no item is current or the id is gone.
std::optional<family::Child> ParentsCorner::chosen() const {
    const QListWidgetItem* item = list_->currentItem();
    if (item == nullptr) return std::nullopt;
    const std::int64_t id = item->data(Qt::UserRole).toLongLong();
    for (const family::Child& child : children_.Children()) {
        if (child.id == id) return child;
    }
    return std::nullopt;
}

// Every row is checked. An id that matches no row leaves the current row as it was.
void ParentsCorner::Choose(std::int64_t id) {
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->data(Qt::UserRole).toLongLong() == id) list_->setCurrentRow(row);
    }
}

// Signals are blocked while the list is rebuilt, so clearing and adding items does not call
// ShowChosen for each row. It is called once at the end instead. On an empty list setCurrentRow(0)
// selects nothing, and all child buttons end up disabled.
void ParentsCorner::Fill(std::optional<std::int64_t> chosen) {
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const family::Child& child : children_.Children()) {
        auto* item = new QListWidgetItem(FaceIcon(child.picture), Q(child.name), list_);
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(child.id));
        // The tooltip is the face's name from the face table, found by the child's picture key.
        item->setToolTip(Q(std::string(family::kFaces[family::FaceIndex(child.picture)].chinese)));
    }
    list_->setCurrentRow(0);
    if (chosen) Choose(*chosen);
    ShowChosen();
}

void ParentsCorner::ShowChosen() {
    const std::optional<family::Child> child = chosen();
    // Rename, face and report need a chosen child. The report button is visible only after
    // OfferReport.
    for (QPushButton* button : {rename_, face_, report_}) button->setEnabled(child.has_value());
    report_->setVisible(reportOffered_);
    // The game always plays as someone: the last child stays.
    remove_->setEnabled(child && list_->count() > 1);
    const QSignalBlocker quiet(minutes_);
    minutes_->setEnabled(child.has_value());
    // The spin box is set with its own signals blocked. A child with no limit reads 0 and shows
    // the special text.
    minutes_->setValue(child ? family::ChildPlayTime(children_, child->id).LimitMinutes() : 0);
}

// Fails with a message when the name does not clean to 1..kLongestName characters, or when the
// store refuses it, which the message treats as a name already taken. The new child gets a face
// from FreeFace, chosen from the current children, and is selected after the refill.
bool ParentsCorner::AddNamed(const QString& typed) {
    const std::optional<std::string> name = family::CleanName(typed.toStdString());
    if (!name) {
        problem_->setText(QStringLiteral("名字要有 1 到 %1 个字。").arg(family::kLongestName));
        return false;
    }
    const std::optional<family::Child> added =
        children_.Add(*name, family::FreeFace(children_.Children()));
    if (!added) {
        problem_->setText(QStringLiteral("已经有叫“%1”的小朋友了。").arg(Q(*name)));
        return false;
    }
    problem_->clear();
    Fill(added->id);
    return true;
}

bool ParentsCorner::RenameTo(const QString& typed) {
    const std::optional<family::Child> child = chosen();
    const std::optional<std::string> name = family::CleanName(typed.toStdString());
    if (!child || !name) {
        problem_->setText(QStringLiteral("名字要有 1 到 %1 个字。").arg(family::kLongestName));
        return false;
    }
    // The store is asked only when the name really changes. Retyping the same name succeeds
    // without touching it.
    if (*name != child->name && !children_.Rename(child->id, *name)) {
        problem_->setText(QStringLiteral("已经有叫“%1”的小朋友了。").arg(Q(*name)));
        return false;
    }
    problem_->clear();
    Fill(child->id);
    return true;
}

void ParentsCorner::SetFace(const std::string& key) {
    const std::optional<family::Child> child = chosen();
    if (!child) return;
    children_.SetPicture(child->id, key);
    Fill(child->id);
}

// The count check repeats the rule behind the disabled remove button, so even a direct call never
// removes the last child. After removal the first child is chosen.
bool ParentsCorner::RemoveChosen() {
    const std::optional<family::Child> child = chosen();
    if (!child || list_->count() < 2) return false;
    if (!children_.Remove(child->id)) {
        problem_->setText(QStringLiteral("没能删除“%1”，请再试一次。").arg(Q(child->name)));
        return false;
    }
    problem_->clear();
    Fill(std::nullopt);
    return true;
}

// %1 appears twice and both are filled with the name. For example, levelsWon 7 and tries 30 fill
// %2 and %3 with 7 and 30.
QString ParentsCorner::RemovalWarning(const family::Child& child, const family::Earned& earned) {
    return QStringLiteral(
               "要删除“%1”吗？\n\n%1的全部记录会一起删除，不能恢复：过关的 %2 关、"
               "%3 次练习记录、星星和每天的时间。")
        .arg(Q(child.name))
        .arg(earned.levelsWon)
        .arg(earned.tries);
}

void ParentsCorner::AskName() {
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, QStringLiteral("添加小朋友"), QStringLiteral("小朋友的名字："),
                              QLineEdit::Normal, QString(), &ok);
    // Cancelling the input dialog leaves ok false, so nothing is added.
    if (ok) AddNamed(name);
}

void ParentsCorner::AskRename() {
    const std::optional<family::Child> child = chosen();
    if (!child) return;
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, QStringLiteral("改名字"), QStringLiteral("新的名字："),
                              QLineEdit::Normal, Q(child->name), &ok);
    if (ok) RenameTo(name);
}

void ParentsCorner::AskFace() {
    // The twelve faces as big buttons; a click chooses and closes.
    QDialog faces(this);
    faces.setWindowTitle(QStringLiteral("换图片"));
    // Four faces per row: face k goes to row k / 4, column k % 4, so face 5 sits at row 1, column
    // 1.
    auto* grid = new QGridLayout(&faces);
    for (std::size_t k = 0; k < family::kFaces.size(); ++k) {
        auto* button = new QToolButton(&faces);
        button->setObjectName(Q("face_" + std::string(family::kFaces[k].key)));
        button->setIcon(FaceIcon(family::kFaces[k].key));
        button->setIconSize(QSize(96, 96));
        button->setText(Q(std::string(family::kFaces[k].chinese)));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The lambda holds a reference to the stack dialog. That is sound only because exec below
        // blocks until the dialog closes.
        connect(button, &QToolButton::clicked, &faces, [this, &faces, k] {
            SetFace(std::string(family::kFaces[k].key));
            faces.accept();
        });
        grid->addWidget(button, static_cast<int>(k / 4), static_cast<int>(k % 4));
    }
    faces.exec();
}

void ParentsCorner::AskRemove() {
    const std::optional<family::Child> child = chosen();
    if (!child) return;
    QMessageBox ask(QMessageBox::Warning, QStringLiteral("删除"),
                    RemovalWarning(*child, children_.EarnedBy(child->id)), QMessageBox::NoButton,
                    this);
    QPushButton* yes = ask.addButton(QStringLiteral("删除"), QMessageBox::DestructiveRole);
    // The default button is the one that does not remove, so pressing Enter keeps the child.
    // Removal happens only if the clicked button is the destructive one.
    ask.setDefaultButton(ask.addButton(QStringLiteral("不删"), QMessageBox::RejectRole));
    ask.exec();
    if (ask.clickedButton() == yes) RemoveChosen();
}

}  // namespace shell
