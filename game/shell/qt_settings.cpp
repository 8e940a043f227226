// One settings file for the game, ~/.config/plinkard/Plinkard.conf.
#include "game/shell/qt_settings.h"

#include <QSettings>

namespace shell {

namespace {

QSettings Store() { return QSettings(QStringLiteral("plinkard"), QStringLiteral("Plinkard")); }

QString Key(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

bool QtSettings::Flag(std::string_view name, bool byDefault) const {
    return Store().value(Key(name), byDefault).toBool();
}

void QtSettings::SetFlag(std::string_view name, bool on) { Store().setValue(Key(name), on); }

qint64 QtSettings::Number(std::string_view name, qint64 byDefault) const {
    bool ok = false;
    const qint64 value = Store().value(Key(name), byDefault).toLongLong(&ok);
    return ok ? value : byDefault;
}

void QtSettings::SetNumber(std::string_view name, qint64 value) {
    Store().setValue(Key(name), value);
}

QSize QtSettings::Size(std::string_view name, QSize byDefault) const {
    return Store().value(Key(name), byDefault).toSize();
}

void QtSettings::SetSize(std::string_view name, QSize size) { Store().setValue(Key(name), size); }

QString QtSettings::Text(std::string_view name) const {
    return Store().value(Key(name)).toString();
}

void QtSettings::SetText(std::string_view name, const QString& text) {
    Store().setValue(Key(name), text);
}

}  // namespace shell
