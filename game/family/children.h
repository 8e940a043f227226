// Who plays: the children of the family, each a name and a face, and the rules for choosing one
// at start-up. Where the children are kept is the store's business, behind ChildList.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace family {

struct Child {
    std::int64_t id = 0;
    std::string name;
    std::string picture;  // a key of kFaces
    bool operator==(const Child&) const = default;
};

// What a child has earned, for the question before a child is removed.
struct Earned {
    int levelsWon = 0;
    int tries = 0;
};

class ChildList {
  public:
    virtual ~ChildList() = default;
    // In the order they were added; there is always at least one.
    virtual std::vector<Child> Children() = 0;
    // Nothing when the name is taken or the store failed.
    virtual std::optional<Child> Add(const std::string& name, const std::string& picture) = 0;
    virtual bool Rename(std::int64_t id, const std::string& name) = 0;
    virtual bool SetPicture(std::int64_t id, const std::string& picture) = 0;
    // Removes the child with everything they earned.
    virtual bool Remove(std::int64_t id) = 0;
    virtual Earned EarnedBy(std::int64_t id) = 0;

    // A child's own choices (the daily limit, reading the word aloud): "" when never set.
    virtual std::string Choice(std::int64_t id, std::string_view name) = 0;
    virtual bool SetChoice(std::int64_t id, std::string_view name, std::string_view value) = 0;
    // Adds seconds to what the child played on day ("2026-12-14") and returns the day's total, in
    // one step, so that two windows counting at once add up rather than overwrite each other.
    virtual std::int64_t AddPlayed(std::int64_t id, const std::string& day,
                                   std::int64_t seconds) = 0;
};

// The names of the choices kept per child.
inline constexpr std::string_view kDailyMinutes = "dailyMinutes";
inline constexpr std::string_view kGoOnDay = "goOnDay";  // the day a grown-up let play go on

inline constexpr int kLongestName = 12;  // characters, so a name fits under its picture

// A name as typed, without the spaces around it (full-width ones too); nothing when it is empty,
// longer than kLongestName characters, not UTF-8 or holds control characters.
std::optional<std::string> CleanName(std::string_view typed);
// The first face no child has yet; when every face is taken, they are given round again.
std::string FreeFace(const std::vector<Child>& children);

// How the game starts: as one child, or with the picker.
struct Start {
    std::optional<Child> child;    // who plays, unless the picker asks
    std::vector<Child> pickOrder;  // the picker's pictures, the last child first; empty: no picker
    bool nameRefused = false;      // the name on the command line could not be a child's name
};

// `plinkard --child NAME` plays as that child, added when new; else a single child plays at once
// and two or more are asked. A name refused falls back to the usual start.
Start WhoPlays(ChildList& list, const std::optional<std::string>& named,
               std::optional<std::int64_t> last);
std::vector<Child> PickOrder(std::vector<Child> children, std::optional<std::int64_t> last);

}  // namespace family
