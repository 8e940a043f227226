// SIGTERM and SIGHUP, sent when the desktop session or the terminal ends, or by `kill`, brought
// to the window's thread as a Qt signal, so that unsaved work can be kept before the editor ends.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace editor {

class QuitSignals : public QObject {
    Q_OBJECT

  public:
    // Takes over both signals for as long as it lives; one at a time.
    QuitSignals();
    ~QuitSignals() override;

  signals:
    void received();

  private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace editor
