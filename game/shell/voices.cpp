// The catalogue of voices, and the choice among those installed.
#include "game/shell/voices.h"

#include "game/shell/espeak_voice.h"
#include "game/shell/flite_voice.h"

namespace shell {

namespace {

Voice& Flite() { return FliteVoice::Shared(); }
Voice& Espeak() { return EspeakVoice::Shared(); }

// The order counts: the menu lists the offers in it, and OpenVoice falls back through them from
// the top.
constexpr VoiceOffer kOffers[] = {
    {"flite-slt", "自然女声 (flite)", &Flite},
    {"espeak-ng", "电子声 (espeak-ng)", &Espeak},
};

}  // namespace

std::span<const VoiceOffer> VoiceOffers() { return kOffers; }

Voice* OpenVoice(std::string_view key, std::string& error) {
    error.clear();
    std::string why;
    for (const VoiceOffer& offer : kOffers) {
        // A key that names no offer, or whose voice fails to open, falls through to the second
        // pass, where why is overwritten.
        if (offer.key == key && offer.voice().Open(why)) return &offer.voice();
    }
    for (const VoiceOffer& offer : kOffers) {
        if (offer.voice().Open(why)) return &offer.voice();
        // One reason per voice that failed, joined by "; ": when both fail, error reads "first;
        // second". A voice that opens returns before its reason is added.
        error += (error.empty() ? "" : "; ") + why;
    }
    return nullptr;
}

}  // namespace shell
