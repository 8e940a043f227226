// The fallback read-me window.
#include "game/shell/text_viewer.h"

#include <QFile>
#include <QFileInfo>

namespace shell {

TextViewer::TextViewer(const QString& path, QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("readmeViewer"));
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QFileInfo(path).fileName());
    setReadOnly(true);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) setPlainText(QString::fromUtf8(file.readAll()));
    resize(560, 420);
}

}  // namespace shell
