// The game's remembered choices, kept in the user's configuration folder.
#pragma once

#include <QSize>
#include <QString>

#include "common/settings_file.h"
#include "common/state_folders.h"
#include "game/session/session.h"

namespace shell {

class QtSettings : public session::Settings {
  public:
    // Reads the file once; each change is written at once. A change that cannot be written is
    // kept for this run.
    QtSettings();

    bool Flag(std::string_view name, bool byDefault) const override;
    void SetFlag(std::string_view name, bool on) override;

    // A whole number, such as the child who played last.
    qint64 Number(std::string_view name, qint64 byDefault) const;
    void SetNumber(std::string_view name, qint64 value);

    // What the window keeps of itself beside the flags: its size.
    QSize Size(std::string_view name, QSize byDefault) const;
    void SetSize(std::string_view name, QSize size);
    // A choice by name, such as the voice; empty when none was made.
    QString Text(std::string_view name) const;
    void SetText(std::string_view name, const QString& text);

    // Once: that the file could not be read, and where it was put; empty when it was read.
    QString TakeProblem();

  private:
    common::SettingsFile file_;
    bool told_ = false;
};

}  // namespace shell
