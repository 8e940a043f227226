// The game's settings file, ~/.config/plinkard/Plinkard.conf.
#include "game/shell/qt_settings.h"

#include <utility>

#include "common/file_names.h"

namespace shell {

namespace {

// Builds the key from the view's pointer and size, so a name need not end in a null byte; its
// bytes are read as UTF-8.
QString Key(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

QtSettings::QtSettings() : file_(common::SettingsPath(common::Program::Game)) {}

bool QtSettings::Flag(std::string_view name, bool byDefault) const {
    return file_.value(Key(name), byDefault).toBool();
}

void QtSettings::SetFlag(std::string_view name, bool on) { file_.SetValue(Key(name), on); }

qint64 QtSettings::Number(std::string_view name, qint64 byDefault) const {
    bool ok = false;
    // ok is false when the stored value does not convert to a whole number, such as text, and then
    // byDefault is returned instead of the zero toLongLong gives.
    const qint64 value = file_.value(Key(name), byDefault).toLongLong(&ok);
    return ok ? value : byDefault;
}

void QtSettings::SetNumber(std::string_view name, qint64 value) {
    file_.SetValue(Key(name), value);
}

QSize QtSettings::Size(std::string_view name, QSize byDefault) const {
    return file_.value(Key(name), byDefault).toSize();
}

void QtSettings::SetSize(std::string_view name, QSize size) { file_.SetValue(Key(name), size); }

QString QtSettings::Text(std::string_view name) const { return file_.value(Key(name)).toString(); }

void QtSettings::SetText(std::string_view name, const QString& text) {
    file_.SetValue(Key(name), text);
}

QString QtSettings::TakeProblem() {
    // Empty when nothing was moved aside. Otherwise std::exchange sets told_ and returns its old
    // value, so only the first call gives the message and every later call gives empty.
    if (file_.movedAside().empty() || std::exchange(told_, true)) return {};
    return QStringLiteral(
               "游戏的设置读不出来，已经原样留在\n%1\n这次先用默认的设置。游戏照常进行。")
        .arg(common::NameOf(file_.movedAside()));
}

}  // namespace shell
