// A child's flag is kept as "1" or "0"; never set, it falls back to the computer's, which is what
// the game did before it knew children: 宝宝 keeps the choice made then.
#include "game/shell/child_settings.h"

#include <array>

namespace shell {

namespace {

constexpr std::array<std::string_view, 1> kChildsOwn = {session::kAutoSaySetting};

}  // namespace

void ChildSettings::Follow(family::ChildList* children, std::optional<std::int64_t> child) {
    children_ = children;
    child_ = child;
}

bool ChildSettings::ChildOwns(std::string_view name) const {
    if (children_ == nullptr || !child_) return false;
    for (const std::string_view own : kChildsOwn) {
        if (own == name) return true;
    }
    return false;
}

bool ChildSettings::Flag(std::string_view name, bool byDefault) const {
    if (!ChildOwns(name)) return computer_.Flag(name, byDefault);
    const std::string kept = children_->Choice(*child_, name);
    if (kept.empty()) return computer_.Flag(name, byDefault);
    return kept == "1";
}

void ChildSettings::SetFlag(std::string_view name, bool on) {
    if (!ChildOwns(name)) return computer_.SetFlag(name, on);
    children_->SetChoice(*child_, name, on ? "1" : "0");
}

}  // namespace shell
