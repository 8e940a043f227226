// Tries painted boards one after another until one can be lettered to the difficulty asked.
#include "game/packmaker/level_maker.h"

#include <algorithm>
#include <vector>

#include "game/packmaker/orders.h"
#include "game/packmaker/random.h"
#include "game/packmaker/sketch.h"
#include "game/solver/solver.h"
#include "level/tile.h"

namespace packmaker {

namespace {

constexpr int kBoardsTried = 40;
// Both searches stop where the solver stops by default, so that every level made is proven again
// by the solver's own default breadth-first search, in the editor or with levelcheck --shortest.
const std::size_t kSearchPositions = solver::Options{}.maxPositions;

// Which letter of the word each tile carries: lettering[k] for the tile painted as the k-th
// letter of the alphabet (k from 0).
using Lettering = std::string;

std::size_t TileNumber(char tile) { return static_cast<std::size_t>(tile - 'a'); }

// The lettering under which the tiles, read in this order, spell the word.
Lettering LetteringFor(const std::string& tiles, const std::string& word) {
    Lettering lettering(tiles.size(), '\0');
    for (std::size_t j = 0; j < tiles.size(); ++j) lettering[TileNumber(tiles[j])] = word[j];
    return lettering;
}

bool SpellsUnder(const Lettering& lettering, const std::string& tiles, const std::string& word) {
    for (std::size_t j = 0; j < tiles.size(); ++j) {
        if (lettering[TileNumber(tiles[j])] != word[j]) return false;
    }
    return true;
}

bool OneLetterRepeated(const std::string& word) {
    return std::all_of(word.begin(), word.end(), [&](char c) { return c == word.front(); });
}

level::Level Lettered(const level::Level& sketch, const Lettering& lettering,
                      const std::string& word) {
    level::Level lettered = sketch;
    for (std::uint8_t& code : lettered.codes) {
        if (code < 'a' || code > 'z') continue;
        const char letter = lettering[TileNumber(static_cast<char>(code))];
        code = static_cast<std::uint8_t>(level::LetterTag(letter - 'A' + 1));
    }
    lettered.word = word;
    return lettered;
}

// The letterings whose shortest win takes exactly `depth` moves: orders first met at that depth
// that no order met earlier already spells under the same lettering.
std::vector<Lettering> LetteringsAt(const std::vector<OrderSearch::Order>& orders, int depth,
                                    const std::string& word) {
    std::vector<Lettering> found;
    for (const OrderSearch::Order& order : orders) {
        if (order.depth != depth) continue;
        const Lettering lettering = LetteringFor(order.tiles, word);
        const bool sooner = std::any_of(orders.begin(), orders.end(), [&](const auto& earlier) {
            return earlier.depth < depth && SpellsUnder(lettering, earlier.tiles, word);
        });
        if (!sooner) found.push_back(lettering);
    }
    return found;
}

}  // namespace

std::optional<MadeLevel> MakeLevel(const std::string& word, Difficulty difficulty,
                                   std::uint64_t seed, const std::atomic<bool>* cancel) {
    Random random(seed);
    const MoveBand band = BandOf(difficulty);
    const int letters = static_cast<int>(word.size());
    for (int tried = 0; tried < kBoardsTried; ++tried) {
        if (cancel != nullptr && cancel->load()) return std::nullopt;
        const std::optional<level::Level> sketch = Sketch(random, letters, difficulty);
        if (!sketch) continue;
        OrderSearch search(*sketch);
        if (!search.Start()) continue;
        std::optional<Lettering> chosen;
        int depth = 0;
        if (OneLetterRepeated(word)) {
            chosen = LetteringFor(search.orders().front().tiles, word);
        } else {
            // The deepest letterings met so far, until one is met at the aim or beyond.
            const int aim = random.Between(band.fewest, band.aimMost);
            for (bool more = true; more && search.depth() < band.most;) {
                more = search.NextLayer(kSearchPositions, cancel);
                if (search.depth() < band.fewest) continue;
                std::vector<Lettering> found = LetteringsAt(search.orders(), search.depth(), word);
                if (found.empty()) continue;
                chosen = random.Pick(found);
                depth = search.depth();
                if (depth >= aim) break;
            }
        }
        if (!chosen) continue;
        MadeLevel made{Lettered(*sketch, *chosen, word), depth};
        solver::Options options;
        options.shortest = true;
        options.cancel = cancel;
        const solver::Result proof = solver::Solve(made.level, options);
        if (proof.outcome != solver::Result::Outcome::Won ||
            static_cast<int>(proof.moves.size()) != depth) {
            continue;
        }
        return made;
    }
    return std::nullopt;
}

}  // namespace packmaker
