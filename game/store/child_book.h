// The children of the family as the store keeps them: adding, renaming, a new face, removing with
// everything earned, each child's own choices and the time played each day. A connection of its
// own to the store's database, so the parent's corner never waits on the record of a try.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/family/children.h"

struct sqlite3;

namespace store {

class ChildBook : public family::ChildList {
  public:
    // The store's database, already opened and brought up to date by Store::Open; nothing when
    // it cannot be opened.
    static std::unique_ptr<ChildBook> Open(const std::filesystem::path& file);
    ~ChildBook() override;
    ChildBook(const ChildBook&) = delete;
    ChildBook& operator=(const ChildBook&) = delete;

    std::vector<family::Child> Children() override;
    std::optional<family::Child> Add(const std::string& name, const std::string& picture) override;
    bool Rename(std::int64_t id, const std::string& name) override;
    bool SetPicture(std::int64_t id, const std::string& picture) override;
    bool Remove(std::int64_t id) override;
    family::Earned EarnedBy(std::int64_t id) override;
    std::string Choice(std::int64_t id, std::string_view name) override;
    bool SetChoice(std::int64_t id, std::string_view name, std::string_view value) override;
    std::int64_t AddPlayed(std::int64_t id, const std::string& day, std::int64_t seconds) override;

  private:
    explicit ChildBook(sqlite3* db) : db_(db) {}
    template <typename Body>
    bool Write(Body body);

    sqlite3* db_;
};

}  // namespace store
