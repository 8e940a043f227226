// The levels a child has won, remembered from one day to the next. Standard C++ only: where the
// wins are kept is the desktop's business, behind ProgressStore.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "level/level.h"

namespace session {

// One level won: where it was, and a fingerprint of what it held then.
struct Win {
    std::string path;  // the file's path, as bytes
    std::string fingerprint;
    bool operator==(const Win&) const = default;
};

// Where the wins are kept between runs.
class ProgressStore {
  public:
    virtual ~ProgressStore() = default;
    // Every win kept, and none before the first; nothing when what is kept cannot be read.
    virtual std::optional<std::vector<Win>> Load() = 0;
    // Keeps these wins instead of the ones before, whole or not at all. False when it failed.
    virtual bool Save(const std::vector<Win>& wins) = 0;
    // Where that is, for the one message when it fails.
    virtual std::string Where() const = 0;
};

// A level counts as won while its file still holds what it held when it was won: a level a
// teacher has changed since is a new level to the child.
class Progress {
  public:
    // Without a store, or with one that cannot be read or written, the game plays on and wins
    // last for this run only; a failing store is reported once on standard error. A store that
    // cannot be read is never written over: it may be a later version's, or mendable by hand.
    explicit Progress(ProgressStore* store);

    bool Won(const std::filesystem::path& path, const level::Level& level) const;
    void Record(const std::filesystem::path& path, const level::Level& level);

  private:
    void Complain(const std::string& what);

    ProgressStore* store_;                     // null when there is nowhere to keep wins
    std::map<std::string, std::string> wins_;  // fingerprints by path
    bool complained_ = false;
};

// The same file reached by another spelling of its path is the same level.
std::string ProgressKey(const std::filesystem::path& path);
// A level's fingerprint: a hash of its bytes as the game reads them.
std::string Fingerprint(const level::Level& level);

}  // namespace session
