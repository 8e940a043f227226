// The report window: one document, shown, printed and exported.
#include "game/shell/report_window.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <sstream>

#include "game/store/csv.h"
#include "game/store/schedule.h"

namespace shell {

namespace {

// Where a grown-up's report is saved by default: their documents, or their home on a desktop
// that has no such folder (the dialog would otherwise open wherever the game was started).
QString SavingFolder() {
    // On a desktop with no documents folder this falls back to the home folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// Window size at scale 1; SetScale maps it to the current scale.
const QSize kDesignSize(620, 680);

}  // namespace

// Builds the child chooser, the browser and the buttons, then fills the page; with a null record
// only the message and the close button work.
ReportWindow::ReportWindow(store::Store* record, PacksOf packsOf, store::ChildId child,
                           QWidget* parent)
    : QDialog(parent), record_(record), packsOf_(std::move(packsOf)), child_(child) {
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(QStringLiteral("学习报告"));
    // Closing the dialog also deletes it.
    setAttribute(Qt::WA_DeleteOnClose);

    children_ = new QComboBox(this);
    children_->setObjectName(QStringLiteral("cboChild"));
    // With no record the chooser stays empty.
    if (record_ != nullptr) {
        for (const store::Child& each : record_->Children()) {
            children_->addItem(QString::fromStdString(each.name), QVariant::fromValue(each.id));
            // Selects the entry for the child passed in; if no entry matches, the chooser stays on
            // its first entry while child_ keeps the id it was given.
            if (each.id == child_) children_->setCurrentIndex(children_->count() - 1);
        }
    }
    // Connected only after filling, so selecting entries above does not start a refresh before
    // page_ exists.
    connect(children_, &QComboBox::currentIndexChanged, this,
            [this] { ShowChild(children_->currentData().value<store::ChildId>()); });
    auto* top = new QHBoxLayout;
    auto* whose = new QLabel(QStringLiteral("孩子："), this);
    top->addWidget(whose);
    top->addWidget(children_);
    top->addStretch();

    page_ = new QTextBrowser(this);
    page_->setObjectName(QStringLiteral("txtReport"));
    page_->setDocument(&document_);

    auto* buttons = new QHBoxLayout;
    auto addButton = [&](const char* name, const QString& text, auto action) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        // Print and both exports need the record; close always works.
        button->setEnabled(record_ != nullptr || std::string_view(name) == "cmdClose");
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
    };
    addButton("cmdPrint", QStringLiteral("打印…"), &ReportWindow::Print);
    addButton("cmdExportPdf", QStringLiteral("导出 PDF…"), &ReportWindow::AskPdf);
    addButton("cmdExportTable", QStringLiteral("导出表格…"), &ReportWindow::AskTable);
    buttons->addStretch();
    addButton("cmdClose", QStringLiteral("关闭"), &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(page_);
    layout->addLayout(buttons);
    resize(kDesignSize);
    // Last, because Refresh writes into document_ and scrolls page_.
    Refresh();
}

void ReportWindow::SetScale(const Scale& scale) {
    // The same scale again rebuilds nothing.
    if (scale == scale_) return;
    scale_ = scale;
    QFont font = this->font();
    // 9 design points: at factor 1.5 that is 13.5pt.
    font.setPointSizeF(scale.MapF(9));
    setFont(font);
    resize(scale.Map(kDesignSize));
    Refresh();
}

void ReportWindow::ShowChild(store::ChildId child) {
    child_ = child;
    Refresh();
}

// Reads everything afresh into content_, so printing later uses the same data the screen shows.
void ReportWindow::Refresh() {
    if (record_ == nullptr) {
        document_.setHtml(QStringLiteral("<p>学习记录打不开，现在看不了报告。</p>"));
        return;
    }
    ReportContent& content = content_;
    // Cleared first, so lists from the previous child or day do not pile up.
    content = {};
    content.today = QDate::currentDate();
    // A child_ not in the record leaves the name empty.
    for (const store::Child& each : record_->Children()) {
        if (each.id == child_) content.child = QString::fromStdString(each.name);
    }
    const QDate first = content.today.addDays(1 - kChartDays);
    // The summary starts on the chart's first day; if it cannot be read, the report shows empty
    // sections instead of an error.
    content.summary = record_->Summarise(child_, first.toString(Qt::ISODate).toStdString())
                          .value_or(store::Summary{});
    // If the schedule cannot be read, remembered and dueToday stay empty.
    const auto schedule = store::ScheduleOf(*record_, child_);
    if (schedule) {
        for (const store::WordSchedule& word : *schedule) {
            if (word.learned) content.remembered.push_back(word.word);
        }
        for (const store::WordSchedule& word :
             store::DueOn(*schedule, content.today.toString(Qt::ISODate).toStdString())) {
            content.dueToday.push_back(word.word);
        }
    }
    // packsOf_ may be empty; then the stars section reports no packs.
    if (packsOf_) content.packs = packsOf_(child_);
    WriteReport(document_, content, scale_.factor());
    // The browser keeps its place in the text it showed before; a new report starts at its top.
    page_->moveCursor(QTextCursor::Start);
    page_->verticalScrollBar()->setValue(0);
}

// Success is judged only by a file of nonzero size at path after printing.
bool ReportWindow::ExportPdf(const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(path);
    printer.setDocName(windowTitle());
    PrintOn(printer);
    return QFileInfo(path).size() > 0;
}

// The whole CSV is built in memory first; QSaveFile replaces path only on commit, so a failed
// write leaves the earlier file as it was.
bool ReportWindow::ExportTable(const QString& path) {
    if (record_ == nullptr) return false;
    const auto rows = record_->Tries(child_);
    if (!rows) return false;
    std::ostringstream csv;
    // Written ahead of every row, so these are the file's first bytes.
    csv << "\xEF\xBB\xBF";
    store::WriteCsv(csv, *rows);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QByteArray::fromStdString(csv.str()));
    return file.commit();
}

void ReportWindow::Print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // Cancelling the dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted) return;
    PrintOn(printer);
}

void ReportWindow::PrintOn(QPrinter& printer) const {
    // On paper the text has its ordinary size, whatever the window's scale.
    QTextDocument paper;
    if (record_ == nullptr) {
        // Without a record there is no content_, so the paper copies the message on screen.
        paper.setHtml(document_.toHtml());
    } else {
        // Uses content_ as last read instead of reading the record again, so paper and screen
        // agree.
        WriteReport(paper, content_, 1);
    }
    paper.print(&printer);
}

void ReportWindow::AskPdf() {
    // The suggested name uses the chooser's text, the child's name.
    const QString folder = SavingFolder();
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("导出 PDF"),
        QDir(folder).filePath(QStringLiteral("学习报告-%1.pdf").arg(children_->currentText())),
        QStringLiteral("PDF 文件 (*.pdf)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    if (!ExportPdf(path)) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("PDF 没能写好：\n%1").arg(path));
    }
}

void ReportWindow::AskTable() {
    const QString folder = SavingFolder();
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("导出表格"),
        QDir(folder).filePath(QStringLiteral("学习记录-%1.csv").arg(children_->currentText())),
        QStringLiteral("表格 (*.csv)"));
    if (path.isEmpty()) return;
    if (!ExportTable(path)) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("表格没能写好：\n%1").arg(path));
    }
}

}  // namespace shell
