// The game's remembered choices with the child's own kept apart: reading the word aloud belongs to
// the child playing, everything else (the window, the sound) to the computer.
#pragma once

#include <cstdint>
#include <optional>

#include "game/family/children.h"
#include "game/session/session.h"

namespace shell {

class ChildSettings : public session::Settings {
  public:
    explicit ChildSettings(session::Settings& computer) : computer_(computer) {}

    // The child whose choices are read and written from now on; without one (no store), the
    // computer's are.
    void Follow(family::ChildList* children, std::optional<std::int64_t> child);

    bool Flag(std::string_view name, bool byDefault) const override;
    void SetFlag(std::string_view name, bool on) override;

  private:
    bool ChildOwns(std::string_view name) const;

    session::Settings& computer_;
    family::ChildList* children_ = nullptr;
    std::optional<std::int64_t> child_;
};

}  // namespace shell
