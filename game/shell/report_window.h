// 学习报告: what a child learned, for the adult beside them, with printing, a PDF and a table.
#pragma once

#include <QDialog>
#include <QTextDocument>
#include <functional>
#include <vector>

#include "game/shell/report_page.h"
#include "game/shell/scale.h"
#include "game/store/store.h"

class QComboBox;
class QPrinter;
class QTextBrowser;

namespace shell {

class ReportWindow : public QDialog {
    Q_OBJECT

  public:
    // The stars of each pack as the child has won them.
    using PacksOf = std::function<std::vector<PackStars>(store::ChildId)>;
    // record may be null, when the record could not be opened: the window says so.
    ReportWindow(store::Store* record, PacksOf packsOf, store::ChildId child,
                 QWidget* parent = nullptr);

    // Text and window grow with the game's picture.
    void SetScale(const Scale& scale);
    // Reads the child's report from the record again.
    void ShowChild(store::ChildId child);
    store::ChildId child() const { return child_; }
    const QTextDocument& document() const { return document_; }

    // The report as a PDF, A4; false when it could not be written.
    bool ExportPdf(const QString& path);
    // The child's tries as CSV in UTF-8 with a byte order mark, so spreadsheets read the Chinese.
    bool ExportTable(const QString& path);

  private:
    void Refresh();
    void Print();
    void PrintOn(QPrinter& printer) const;
    void AskPdf();
    void AskTable();

    store::Store* record_;
    PacksOf packsOf_;
    store::ChildId child_;
    Scale scale_;
    ReportContent content_;  // as last read, for the paper
    QTextDocument document_;
    QComboBox* children_;
    QTextBrowser* page_;
};

}  // namespace shell
