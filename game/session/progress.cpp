// Wins by path and fingerprint, and a store that may fail.
#include "game/session/progress.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <system_error>

namespace session {

std::string ProgressKey(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    if (error) resolved = std::filesystem::absolute(path, error).lexically_normal();
    return error ? path.string() : resolved.string();
}

std::string Fingerprint(const level::Level& level) {
    // 64-bit FNV-1a: it only has to notice a change, not withstand one made on purpose.
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char byte : level::Encode(level)) {
        hash ^= static_cast<std::uint8_t>(byte);
        hash *= 0x100000001b3u;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

Progress::Progress(ProgressStore* store) : store_(store) {
    if (store_ == nullptr) return;
    std::optional<std::vector<Win>> kept = store_->Load();
    if (!kept) {
        Complain("cannot read");
        store_ = nullptr;
        return;
    }
    for (Win& win : *kept) wins_[std::move(win.path)] = std::move(win.fingerprint);
}

bool Progress::Won(const std::filesystem::path& path, const level::Level& level) const {
    const auto found = wins_.find(ProgressKey(path));
    return found != wins_.end() && found->second == Fingerprint(level);
}

void Progress::Record(const std::filesystem::path& path, const level::Level& level) {
    std::string& fingerprint = wins_[ProgressKey(path)];
    const std::string now = Fingerprint(level);
    if (fingerprint == now) return;
    fingerprint = now;
    if (store_ == nullptr) return;
    std::vector<Win> wins;
    for (const auto& [key, print] : wins_) wins.push_back({key, print});
    if (!store_->Save(wins)) Complain("cannot write");
}

void Progress::Complain(const std::string& what) {
    if (complained_) return;
    complained_ = true;
    std::cerr << "Plinkard: the levels won are not remembered: " << what << " " << store_->Where()
              << "\n";
}

}  // namespace session
