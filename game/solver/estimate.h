// How far a position looks from spelling the word, and whether it can still spell it at all.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace solver::detail {

class Estimator {
  public:
    // word: the lower-case word the letters must spell, each byte 'a'..'z'.
    explicit Estimator(const std::string& word);

    struct Estimate {
        bool hopeless = false;  // no way on from here can ever spell the word
        int disorder = 0;       // letters that must still change places with others, at least
        int distance = 0;       // steps from the man to the nearest letter that must move
        int fall = 0;           // rows letters must still fall, at least, to be read in order
        int crossings = 0;      // letters in the bottom row that stand left of one read before
    };
    // board: picture bytes of cells 1..240; man: the man's cell.
    Estimate operator()(const std::uint8_t* board, int man) const;

  private:
    std::string word_;
    // For each letter number 1..26, the places in the word where it stands, in order.
    std::array<std::vector<int>, 27> places_;
};

}  // namespace solver::detail
