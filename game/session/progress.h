// The levels a child has won and the tries that led there, remembered from one day to the next.
// Standard C++ only: where they are kept is the desktop's business, behind ProgressStore.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/store/store.h"
#include "level/level.h"

namespace session {

using store::Win;

// Where the tries and wins are kept between runs.
class ProgressStore {
  public:
    virtual ~ProgressStore() = default;
    // The child's wins as kept now, which another window may have added to since the last look;
    // nothing when they cannot be read.
    virtual std::optional<std::vector<Win>> Wins(store::ChildId child) = 0;
    // Keeps one try, and the level it won when it won one, together. False when it failed.
    virtual bool Keep(const store::Try& attempt, const std::optional<Win>& won) = 0;
    // Where that is, for the one message when it fails.
    virtual std::string Where() const = 0;
};

// The levels won, as read at one moment. A level counts as won while its file still holds what
// it held when it was won: a level a teacher has changed since is a new level to the child.
class Progress {
  public:
    Progress() = default;
    explicit Progress(const std::vector<Win>& wins);

    bool Won(const std::filesystem::path& path, const level::Level& level) const;
    void Add(const Win& win);

  private:
    std::map<std::string, std::string> wins_;  // fingerprints by path
};

// The tries and wins of the children playing in this window, kept in the store. Without a store,
// or with one that fails, the game plays on and what the store could not keep lasts for this run
// only; a failing store is reported once on standard error.
class Record {
  public:
    explicit Record(ProgressStore* store) : store_(store) {}

    // The child's wins as kept now, with this run's that the store could not keep; this run's
    // alone when the store cannot be read.
    Progress Now(store::ChildId child) const;
    void Keep(const store::Try& attempt, const std::optional<Win>& won);

  private:
    void Complain(const std::string& what) const;

    ProgressStore* store_;  // null when there is nowhere to keep wins
    struct RunWin {
        Win win;
        bool kept;  // in the store
    };
    std::map<store::ChildId, std::vector<RunWin>> thisRun_;
    mutable bool complained_ = false;
};

// The same file reached by another spelling of its path is the same level.
std::string ProgressKey(const std::filesystem::path& path);
// A level's fingerprint: a hash of its bytes as the game reads them.
std::string Fingerprint(const level::Level& level);

}  // namespace session
