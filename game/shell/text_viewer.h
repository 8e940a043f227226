// A read-only window showing a text file, for when the desktop has no text viewer to offer.
#pragma once

#include <QPlainTextEdit>

namespace shell {

class TextViewer : public QPlainTextEdit {
  public:
    // A window of its own, owned by parent so that closing the game closes it too.
    TextViewer(const QString& path, QWidget* parent);
};

}  // namespace shell
