// A seeded source of numbers that gives the same sequence with every standard library, so that a
// seed names the same levels on every machine.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace packmaker {

class Random {
  public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    // Plain modulo rather than the standard distributions, whose numbers differ between libraries.
    int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool OneIn(int n) { return Below(n) == 0; }
    // A seed for another source.
    std::uint64_t Next() { return engine_(); }
    // One of the choices, of which there must be at least one.
    template <typename T>
    const T& Pick(const std::vector<T>& choices) {
        return choices[static_cast<std::size_t>(Below(static_cast<int>(choices.size())))];
    }

  private:
    std::mt19937_64 engine_;
};

}  // namespace packmaker
