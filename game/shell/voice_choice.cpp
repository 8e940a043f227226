// The voice items, and the choice remembered between runs.
#include "game/shell/voice_choice.h"

#include <QActionGroup>
#include <QMenu>
#include <string_view>

#include "game/shell/qt_settings.h"
#include "game/shell/speech.h"
#include "game/shell/voices.h"

namespace shell {

namespace {

constexpr std::string_view kVoiceKey = "speech/voice";

}  // namespace

VoiceChoice::VoiceChoice(QMenu& menu, Speech& speech, QtSettings& settings)
    : QObject(&menu), speech_(speech), settings_(settings), group_(new QActionGroup(this)) {
    // The key saved by an earlier run's choice, compared below with each offer's key; when nothing
    // was saved, no item is checked in the loop.
    const QString chosen = settings_.Text(kVoiceKey);
    for (const VoiceOffer& offer : VoiceOffers()) {
        QAction* item = menu.addAction(QString::fromUtf8(offer.label));
        item->setObjectName(QStringLiteral("mnuVoice-") + QString::fromLatin1(offer.key));
        item->setData(QString::fromLatin1(offer.key));
        item->setCheckable(true);
        group_->addAction(item);
        if (offer.key == chosen) item->setChecked(true);
    }
    // A saved key that names no offer, or no saved key at all, leaves nothing checked, so the
    // first item, the most natural voice, is checked instead; the offer list has two entries, so
    // constFirst has an action to return.
    if (group_->checkedAction() == nullptr) group_->actions().constFirst()->setChecked(true);
    // Speech gets the checked key at once, so the word is read with it before any item is clicked.
    speech_.SetVoice(group_->checkedAction()->data().toString().toStdString());
    // Only a click saves the key and switches speech: setChecked above does not emit triggered, so
    // start-up writes nothing to the settings.
    connect(group_, &QActionGroup::triggered, this, [this](QAction* item) {
        const QString key = item->data().toString();
        settings_.SetText(kVoiceKey, key);
        speech_.SetVoice(key.toStdString());
    });
}

}  // namespace shell
