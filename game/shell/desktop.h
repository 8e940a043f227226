// What the game window asks of the desktop: dialogs, message boxes, other programs and pages.
#pragma once

#include <QString>

class QUrl;
class QWidget;

namespace shell {

// Kept behind an interface so tests can answer the dialogs and record the launches.
class Desktop {
  public:
    virtual ~Desktop() = default;

    // The level file the user picked, or an empty string when the dialog was cancelled.
    virtual QString AskForLevel(QWidget* parent, const QString& folder) = 0;
    virtual bool StartDetached(const QString& program) = 0;
    // False when nothing on the desktop took the address.
    virtual bool OpenUrl(const QUrl& url) = 0;
    virtual void Inform(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void Warn(QWidget* parent, const QString& title, const QString& text) = 0;
};

// The real desktop, through Qt.
class QtDesktop : public Desktop {
  public:
    QString AskForLevel(QWidget* parent, const QString& folder) override;
    bool StartDetached(const QString& program) override;
    bool OpenUrl(const QUrl& url) override;
    void Inform(QWidget* parent, const QString& title, const QString& text) override;
    void Warn(QWidget* parent, const QString& title, const QString& text) override;
};

}  // namespace shell
