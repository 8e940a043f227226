// The children kept in memory, as the store keeps them: unique names, choices and time per child.
#pragma once

#include <algorithm>
#include <map>
#include <utility>

#include "game/family/children.h"

namespace family_test {

// In-memory ChildList for tests, holding the children in a vector and each child's earned totals,
// choices and daily seconds in maps keyed by id, or by id and name or day. Tests read and set the
// public fields directly. Add and Rename keep names unique, and setting refuse makes Add fail as a
// failing store would.
class FakeChildren : public family::ChildList {
  public:
    // Add takes the next id from the last entry, so after this child the first Add gives id 2.
    FakeChildren() { children.push_back({1, "宝宝", ""}); }

    std::vector<family::Child> Children() override { return children; }
    std::optional<family::Child> Add(const std::string& name, const std::string& picture) override {
        // A refused or already-held name leaves the list unchanged.
        if (refuse || Find(name) != children.end()) return std::nullopt;
        children.push_back({children.back().id + 1, name, picture});
        return children.back();
    }
    bool Rename(std::int64_t id, const std::string& name) override {
        const auto child = Find(id);
        // Renaming a child to its own current name also fails, since Find(name) finds that same
        // child.
        if (child == children.end() || Find(name) != children.end()) return false;
        child->name = name;
        return true;
    }
    bool SetPicture(std::int64_t id, const std::string& picture) override {
        const auto child = Find(id);
        if (child == children.end()) return false;
        child->picture = picture;
        return true;
    }
    bool Remove(std::int64_t id) override {
        const auto child = Find(id);
        if (child == children.end()) return false;
        children.erase(child);
        return true;
    }
    // operator[] inserts and returns a default Earned for an unknown id instead of failing.
    family::Earned EarnedBy(std::int64_t id) override { return earned[id]; }
    std::string Choice(std::int64_t id, std::string_view name) override {
        // An unset choice reads as an empty string.
        return choices[{id, std::string(name)}];
    }
    bool SetChoice(std::int64_t id, std::string_view name, std::string_view value) override {
        choices[{id, std::string(name)}] = value;
        return true;
    }
    std::int64_t AddPlayed(std::int64_t id, const std::string& day, std::int64_t seconds) override {
        // Returns the running total for that child and day, from zero: adding 30 then 45 returns
        // 75.
        return played[{id, day}] += seconds;
    }

    std::vector<family::Child> children;
    std::map<std::int64_t, family::Earned> earned;
    std::map<std::pair<std::int64_t, std::string>, std::string> choices;
    std::map<std::pair<std::int64_t, std::string>, std::int64_t> played;
    // When true, Add returns nullopt for every name.
    bool refuse = false;

  private:
    std::vector<family::Child>::iterator Find(std::int64_t id) {
        return std::find_if(children.begin(), children.end(),
                            [&](const family::Child& c) { return c.id == id; });
    }
    std::vector<family::Child>::iterator Find(const std::string& name) {
        return std::find_if(children.begin(), children.end(),
                            [&](const family::Child& c) { return c.name == name; });
    }
};

}  // namespace family_test
