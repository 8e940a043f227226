// Tries painted boards one after another until one can be lettered so that its shortest win ends
// on the word, standing together, after enough pushes.
#include "game/packmaker/level_maker.h"

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <tuple>
#include <vector>

#include "game/packmaker/orders.h"
#include "game/packmaker/random.h"
#include "game/packmaker/sketch.h"
#include "game/packmaker/win_shape.h"
#include "game/solver/solver.h"
#include "level/tile.h"
#include "level/word.h"

namespace packmaker {

namespace {

// Short words on hard levels are the hardest to find a board for: about one board in thirty.
constexpr int kBoardsTried = 240;
constexpr int kMostThreads = 4;
// The best letterings of a board tried against the solver before the board is given up.
constexpr int kLetteringsProven = 3;
// Both searches stop where the solver stops by default, so that every level made is proven again
// by the solver's own default breadth-first search, in the editor or with levelcheck --shortest.
const std::size_t kSearchPositions = solver::Options{}.maxPositions;

using Order = OrderSearch::Order;

// Which letter of the word each tile carries: lettering[k] for the tile painted as the k-th
// letter of the alphabet (k from 0).
using Lettering = std::string;

std::size_t TileNumber(char tile) {
    return static_cast<std::size_t>(level::LetterNumberOf(tile) - 1);
}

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
        if (!level::IsLowerLetter(static_cast<char>(code))) continue;
        const char letter = lettering[TileNumber(static_cast<char>(code))];
        code = static_cast<std::uint8_t>(level::LetterTag(level::LetterNumberOf(letter)));
    }
    lettered.word = word;
    return lettered;
}

// A lettering's win ends on the first order the search met that spells the word under it, so an
// order whose words share letters (the two O's of BOOK) may be beaten to it by a twin.
bool FirstToSpell(const Order& order, const std::vector<Order>& orders, const std::string& word) {
    const Lettering lettering = LetteringFor(order.tiles, word);
    return std::none_of(orders.begin(), orders.end(), [&](const Order& other) {
        return other.first < order.first && SpellsUnder(lettering, other.tiles, word);
    });
}

// The orders that would end a win as asked, the best first: those nearest the aimed pushes, then
// the fewest moves, the rest of the way in a random order.
std::vector<const Order*> Ranked(const std::vector<Order>& orders, const MoveBand& band, int aim,
                                 Random& random) {
    std::vector<const Order*> ranked;
    for (const Order& order : orders) {
        if (order.together && order.pushes >= band.pushes && order.depth >= band.fewest) {
            ranked.push_back(&order);
        }
    }
    for (std::size_t i = ranked.size(); i > 1; --i) {
        std::swap(ranked[i - 1],
                  ranked[static_cast<std::size_t>(random.Below(static_cast<int>(i)))]);
    }
    const auto key = [aim](const Order* order) {
        return std::make_tuple(std::abs(order->pushes - aim), order->depth);
    };
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](const Order* a, const Order* b) { return key(a) < key(b); });
    return ranked;
}

// Searches layer by layer up to the band's most moves, stopping early at the first layer that
// ends a win on the aimed pushes: nothing deeper would be ranked above it.
void SearchUpTo(OrderSearch& search, const MoveBand& band, int aim,
                const std::atomic<bool>* cancel) {
    std::size_t seen = search.orders().size();
    while (search.depth() < band.most && search.NextLayer(kSearchPositions, cancel)) {
        const std::vector<Order>& orders = search.orders();
        const bool aimed = std::any_of(orders.begin() + static_cast<std::ptrdiff_t>(seen),
                                       orders.end(), [&](const Order& order) {
                                           return order.together && order.pushes == aim &&
                                                  order.depth >= band.fewest;
                                       });
        if (aimed) return;
        seen = orders.size();
    }
}

// The lettered board, when the solver's own shortest win ends as the search said it would.
std::optional<MadeLevel> Proven(const level::Level& sketch, const Order& order,
                                const std::string& word, int fewestPushes,
                                const std::atomic<bool>* cancel) {
    MadeLevel made{Lettered(sketch, LetteringFor(order.tiles, word), word), order.depth,
                   order.pushes};
    solver::Options options;
    options.shortest = true;
    options.cancel = cancel;
    const solver::Result proof = solver::Solve(made.level, options);
    if (proof.outcome != solver::Result::Outcome::Won ||
        static_cast<int>(proof.moves.size()) != order.depth) {
        return std::nullopt;
    }
    const WinShape shape = ShapeOfWin(made.level, proof.moves);
    if (!shape.won || !shape.together || shape.pushes < fewestPushes) return std::nullopt;
    made.pushes = shape.pushes;
    return made;
}

// One painted board, searched and lettered; nothing when it gives no level as asked.
std::optional<MadeLevel> TryBoard(const std::string& word, Difficulty difficulty,
                                  std::uint64_t boardSeed, const std::atomic<bool>* cancel) {
    Random random(boardSeed);
    const MoveBand band = BandOf(difficulty);
    // Any board spells a word of one letter repeated, so its letters start where they end.
    const bool spelled = OneLetterRepeated(word);
    const std::optional<level::Level> sketch =
        Sketch(random, static_cast<int>(word.size()), difficulty, spelled);
    if (!sketch) return std::nullopt;
    OrderSearch search(*sketch);
    if (!search.Start()) return std::nullopt;
    const Order& start = search.orders().front();
    if (spelled) {
        if (!start.together) return std::nullopt;
        return MadeLevel{Lettered(*sketch, LetteringFor(start.tiles, word), word), 0, 0};
    }
    // The letters start apart.
    if (start.together) return std::nullopt;
    const int aim = random.Between(band.pushes, band.pushes + 2);
    SearchUpTo(search, band, aim, cancel);
    int proven = 0;
    for (const Order* order : Ranked(search.orders(), band, aim, random)) {
        if (proven == kLetteringsProven) break;
        if (!FirstToSpell(*order, search.orders(), word)) continue;
        ++proven;
        if (auto made = Proven(*sketch, *order, word, band.pushes, cancel)) return made;
    }
    return std::nullopt;
}

}  // namespace

std::optional<MadeLevel> MakeLevel(const std::string& word, Difficulty difficulty,
                                   std::uint64_t seed, const std::atomic<bool>* cancel) {
    Random seeds(seed);
    // Boards are tried a few at a time, one a thread; the level is the first board in the seed's
    // order that gives one, however many threads tried them, so the seed names the same level on
    // every machine.
    const int together =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
    for (int first = 0; first < kBoardsTried; first += together) {
        if (cancel != nullptr && cancel->load()) return std::nullopt;
        std::vector<std::uint64_t> boardSeeds(static_cast<std::size_t>(together));
        for (std::uint64_t& boardSeed : boardSeeds) boardSeed = seeds.Next();
        std::vector<std::optional<MadeLevel>> made(boardSeeds.size());
        std::vector<std::thread> helpers;
        for (std::size_t i = 1; i < boardSeeds.size(); ++i) {
            helpers.emplace_back(
                [&, i] { made[i] = TryBoard(word, difficulty, boardSeeds[i], cancel); });
        }
        made[0] = TryBoard(word, difficulty, boardSeeds[0], cancel);
        for (std::thread& helper : helpers) helper.join();
        for (std::optional<MadeLevel>& level : made) {
            if (level) return std::move(level);
        }
    }
    return std::nullopt;
}

}  // namespace packmaker
