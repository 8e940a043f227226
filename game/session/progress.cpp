// Wins by path and fingerprint, and a store that may fail.
#include "game/session/progress.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <system_error>

namespace session {

// weakly_canonical resolves the parts that exist; when it fails, the absolute path tidied
// lexically is used, and when that fails too, the path as given.
std::string ProgressKey(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    if (error) resolved = std::filesystem::absolute(path, error).lexically_normal();
    return error ? path.string() : resolved.string();
}

std::string Fingerprint(const level::Level& level) {
    // 64-bit FNV-1a: it only has to notice a change, not withstand one made on purpose.
    std::uint64_t hash = 0xcbf29ce484222325u;
    // The cast to uint8_t keeps a negative char from spreading its sign bits into the hash.
    for (const char byte : level::Encode(level)) {
        hash ^= static_cast<std::uint8_t>(byte);
        hash *= 0x100000001b3u;
    }
    // Sixteen hex digits, zero-padded, plus the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

Progress::Progress(const std::vector<Win>& wins) {
    for (const Win& win : wins) Add(win);
}

bool Progress::Won(const std::filesystem::path& path, const level::Level& level) const {
    const auto found = wins_.find(ProgressKey(path));
    return found != wins_.end() && found->second == Fingerprint(level);
}

// Stores win.path as the key unchanged, so Won finds it only when it was made by ProgressKey; a
// second win for the same key replaces the fingerprint.
void Progress::Add(const Win& win) { wins_[win.path] = win.fingerprint; }

Progress Record::Now(store::ChildId child) const {
    std::optional<std::vector<Win>> kept;
    if (store_ != nullptr) {
        kept = store_->Wins(child);
        if (!kept) Complain("cannot read");
    }
    Progress progress(kept.value_or(std::vector<Win>{}));
    const auto run = thisRun_.find(child);
    if (run == thisRun_.end()) return progress;
    // With the store read, only the wins it failed to keep are added; when the read failed, every
    // win of this run is added.
    for (const RunWin& won : run->second) {
        if (!kept || !won.kept) progress.Add(won.win);
    }
    return progress;
}

void Record::Keep(const store::Try& attempt, const std::optional<Win>& won) {
    const bool kept = store_ != nullptr && store_->Keep(attempt, won);
    if (store_ != nullptr && !kept) Complain("cannot write");
    if (won) thisRun_[attempt.child].push_back({*won, kept});
}

// Only reached with a store set; complained_ is mutable so that the const Now can report, and only
// once.
void Record::Complain(const std::string& what) const {
    if (complained_) return;
    complained_ = true;
    std::cerr << "Plinkard: the levels won are not remembered: " << what << " " << store_->Where()
              << "\n";
}

}  // namespace session
