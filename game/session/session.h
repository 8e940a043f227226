// The game between the rules and the window: the level in play, the order of the pack, and the one
// next step offered over the board. Standard C++ only; what it needs of the desktop comes through
// the small interfaces below, which the window implements.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/cues.h"
#include "game/rules/game_state.h"
#include "game/rules/settle.h"
#include "game/session/caption.h"
#include "game/session/packs.h"
#include "game/session/progress.h"
#include "game/session/review.h"
#include "game/solver/hint.h"
#include "level/level.h"

namespace session {

// What came of an attempt to put a level in play.
struct LoadOutcome {
    enum class Kind { Loaded, Cancelled, Refused };
    Kind kind = Kind::Cancelled;
    std::filesystem::path path;    // the file tried, unless cancelled
    level::ReadProblem problem{};  // why it was refused
};

// The one card over the board, and the step it offers.
enum class Offer {
    None,
    PlayAgain,      // the man is crushed: the same level from its start
    ChooseAnother,  // the man is crushed and no level file is open to play again
    NextLevel,      // spelled right, and the pack goes on
    PackDone,       // spelled right on the last level of its pack, every level won: a celebration
    LevelsLeft,     // spelled right on the last level of its pack, others still to win: the first
    WelcomeBack,    // a new run after levels were won: go on at the first level not won
    AllWon,         // a new run after every level of the pack was won: the map
    NoWayOn,        // the hint found no win from here: take a move back, or start again
    TakeBack,       // the hint found a win a few moves back: take them back, or start again
    HintUndecided,  // the hint's search ran out before it found a win or ruled one out
};

// One request for a hint: the game as it was when the child asked, and before each move that led
// there, the latest last.
struct HintQuestion {
    std::uint64_t id = 0;
    rules::GameState::Snapshot position;
    std::vector<rules::GameState::Snapshot> history;
    std::string word;
};

// How a check of the spelling came out.
enum class Answer { Right, Wrong };

// What is read out for the level in play: its word, and the teacher's recording of the word, heard
// in place of the synthesizer, when there is one beside the level.
struct Saying {
    std::string word;
    std::optional<std::filesystem::path> recording;
};

// Reads the level's word out loud, and answers a check; the session decides when.
class WordVoice {
  public:
    virtual ~WordVoice() = default;
    virtual void Say(const Saying& saying) = 0;
    // The answer's own sound, then the saying once the sound is over; nothing is said for an
    // empty saying, and what was being said stops.
    virtual void Answer(Answer answer, const Saying& saying) = 0;
    virtual void Stop() = 0;
};

// The remembered choice to say the word aloud; it is each child's own, so the shell names it too.
inline constexpr std::string_view kAutoSaySetting = "speech/autoSay";
// The remembered choice of dictation; each child's own too.
inline constexpr std::string_view kDictationSetting = "speech/dictation";

// Choices remembered between runs.
class Settings {
  public:
    virtual ~Settings() = default;
    virtual bool Flag(std::string_view name, bool byDefault) const = 0;
    virtual void SetFlag(std::string_view name, bool on) = 0;
};

class Session {
  public:
    // The program folder holds level1.bdt and the pack after it. voice, settings and progress may
    // be null: then nothing is heard, and choices, tries and wins last for this run only. A hint
    // searches at most hintPositions. The first child plays until another is chosen.
    Session(rules::CuePlayer& cues, std::filesystem::path programFolder, WordVoice* voice = nullptr,
            Settings* settings = nullptr, ProgressStore* progress = nullptr,
            std::size_t hintPositions = solver::kHintPositions);

    // Start-up: the level named on the command line or, when none is named or it cannot be
    // played, level1.bdt of the program folder. Returns each level refused on the way, in order.
    // With nothing named, a child who has won levels of the shipped pack is welcomed back once
    // the window is on screen.
    std::vector<LoadOutcome> StartUp(const std::optional<std::filesystem::path>& named);
    // Plays exactly this level, with nothing to fall back on.
    LoadOutcome Start(const std::filesystem::path& level);

    // The user's answer to the level dialog: a path, or nothing when it was cancelled. Either way
    // the man is alive again; a cancel or a refused file leaves the level, file, word and banners
    // as they were.
    LoadOutcome Choose(const std::optional<std::filesystem::path>& chosen);
    // Plays the open level again from its file, the man alive; keeps the level in play, and a
    // crushed man crushed, when its file no longer reads.
    LoadOutcome Restart();
    LoadOutcome Next();
    // The welcome's step: the first level of the shipped pack not won yet.
    LoadOutcome Continue();
    // The step offered when the last level of a pack is won before others: the first of them.
    LoadOutcome PlayFirstLeft();
    // Today's review, once made: offered to its child alone, on the welcome and on the map.
    void ReviewReady(Review review) { review_ = std::move(review); }
    // The review offered to the child playing; null when none is ready for them.
    const Review* review() const;
    // 今日复习's step: the review's first level not won yet, else its first.
    LoadOutcome PlayReview();
    // The welcome or the end of the pack, or the map that took its place, is put aside without a
    // level chosen: the child plays on at the level in play, and hears its word now if the
    // welcome held it back.
    void Dismiss();
    // The map takes the place of the welcome or the end of the pack: the word still waits, for
    // the level chosen there or for the map to close.
    void DismissForMap();
    // The game is closing, or another child takes over: the level in play is left.
    void Leave();

    // Whose tries and wins these are. Changing the child leaves the level in play.
    store::ChildId child() const { return child_; }
    void SetChild(store::ChildId child);
    // What dates each try: the system's clock unless a test sets the day, as it does for the
    // schedule that reads those dates.
    void UseClock(const store::Clock& clock) { clock_ = &clock; }

    // A press that moved the man or a tile can be taken back by Undo.
    void KeyPressed(rules::Key key);
    void KeyReleased() { state_.KeyReleased(); }
    void GravityTick() { state_.GravityTick(); }
    void LetterTick() { state_.LetterTick(); }
    // False while the board is at rest: the timers may sleep until the next key or change.
    bool ticksWouldChange() const { return rules::TickWouldChange(state_); }
    // A right spelling counts the level as won. Either way the answer is heard, with the word said
    // again when the word is read out by itself.
    void CheckSpelling();

    // The game as it was just before the last press that moved the man or a tile, with both
    // banners hidden and the man alive if that press led to his crush. No cue plays.
    void Undo();
    bool canUndo() const { return !history_.empty(); }
    // Undoes as many moves as the hint on show says, counted as one undo each.
    void TakeBackAsHinted();

    // The hint is asked here and searched wherever the caller likes: SearchHint may run on any
    // thread while the game goes on. Its answer shows only if the child has not moved since.
    HintQuestion AskHint();
    solver::HintAnswer SearchHint(const HintQuestion& question, const std::atomic<bool>* cancel) {
        return hinter_.Next(question.position, question.history, question.word, cancel);
    }
    void HintFound(const HintQuestion& question, const solver::HintAnswer& answer);
    // Asks, searches and shows at once, for tools without a window.
    solver::Hint HintNow();
    // A question is out and its answer still wanted.
    bool hintPending() const { return pendingHint_ != 0; }
    // The answer on show, until the child moves or it is put away.
    const std::optional<solver::Hint>& hint() const { return hint_; }
    // With Hint::Undo on show: how many moves back a win is found.
    std::size_t hintUndoSteps() const { return hintUndoSteps_; }
    void PutHintAway();

    bool canRestart() const { return hasLevelFile(); }
    // The folder of the user's own packs, which 下一关 goes on to after the last level of a pack;
    // the shipped pack and the child's own packs are there without it.
    void SetUserLevels(std::filesystem::path folder) { userLevels_ = std::move(folder); }
    // The level 下一关 goes to, as last looked for: the next of its pack, or after the last, the
    // first level still to win of the next pack that has one.
    const std::optional<std::filesystem::path>& nextLevel() const { return next_; }
    // Looks again: the folder may have gained or lost levels since.
    void LookForNext();
    Offer offer() const;

    // The shipped pack as the welcome found it, while the welcome is offered.
    const std::optional<Pack>& welcome() const { return welcome_; }
    // The pack of the level in play, as won so far.
    Pack PackInPlay() const;
    // The pack as won once its last level is spelled right, while the end of the pack is offered.
    const std::optional<Pack>& endOfPack() const { return endOfPack_; }
    // Every pack: the shipped one and those of the user's level folder, as the child playing has
    // won them, or the child given.
    LevelMap Map(const std::filesystem::path& userLevels,
                 std::optional<store::ChildId> child = std::nullopt) const;

    // The window is on screen: the word of the level in play is read out, if wanted, and the
    // welcome back offered, if due; neither holds up the first frame.
    void Shown();
    void SayWord();
    bool autoSay() const;
    void SetAutoSay(bool on);

    // Dictation, chosen per child: the caption shows the picture and meaning but not the letters
    // until the word is spelled right, and the word is said at the level's start and after each
    // wrong check whether or not words are read out by themselves.
    bool dictation() const;
    void SetDictation(bool on);
    // The level's word as the caption shows it now.
    WordOnShow wordOnShow() const;

    // The level open now: read whole at each load and check, never held open, so a save that
    // replaces it is seen by the next check.
    const std::optional<std::filesystem::path>& levelPath() const { return levelPath_; }
    bool hasLevelFile() const { return levelPath_.has_value(); }
    // The window is closing: let go of the level file.
    void CloseLevelFile() { levelPath_.reset(); }

    const rules::GameState& state() const { return state_; }
    // For tests that set up a position by hand.
    rules::GameState& state() { return state_; }
    const std::filesystem::path& programFolder() const { return programFolder_; }

  private:
    // Reads the file whole and, only when it is a level, makes it the open level and puts it on the
    // board. A level that cannot be read leaves the level, file and board as they were.
    std::optional<level::ReadProblem> Open(const std::filesystem::path& path);
    // A level came into play: what was played before it cannot be taken back into it, and the
    // try at the level before ends with ended.
    LoadOutcome Outcome(const std::filesystem::path& path,
                        const std::optional<level::ReadProblem>& problem,
                        store::Result ended = store::Result::Left);
    // The try at the level in play: counted from its start until it is won or left.
    void BeginTry();
    void EndTry(store::Result result, const std::optional<Win>& won = std::nullopt);
    void SayOnLoad();
    // The word the welcome held back, now that the child is where they are going.
    void SayHeldWord();
    Saying WordToSay() const;
    // The game changed under the hint: its answer, and any still coming, no longer fit.
    void ForgetHint();

    rules::GameState state_;
    std::optional<std::filesystem::path> levelPath_;
    std::filesystem::path programFolder_;
    WordVoice* voice_;
    Settings* settings_;
    std::filesystem::path userLevels_;
    std::optional<std::filesystem::path> next_;
    bool lastOfPack_ = false;  // the level in play ends its pack: nothing of it comes next
    std::optional<Pack> endOfPack_;
    // The game before each move of the level in play, the latest last.
    std::vector<rules::GameState::Snapshot> history_;
    solver::Hinter hinter_;
    std::uint64_t lastQuestion_ = 0;
    std::uint64_t pendingHint_ = 0;
    std::optional<solver::Hint> hint_;
    std::size_t hintUndoSteps_ = 0;
    Record record_;
    store::ChildId child_ = store::kFirstChild;
    const store::Clock* clock_ = nullptr;  // the system's when none is set
    struct Playing {
        std::chrono::steady_clock::time_point start;
        store::Try attempt;
    };
    std::optional<Playing> playing_;  // nothing once the level is won, or before one is loaded
    std::optional<Pack> welcome_;
    std::optional<Review> review_;
    bool mayWelcome_ = false;  // started with no level named, and not yet on screen
    bool wordHeld_ = false;    // the welcome chooses the level, and so the word to say
    bool celebrated_ = false;  // the celebration of this right spelling was put aside
    bool revealed_ = false;    // spelled right since the level came: dictation shows the letters
    // The meaning last looked up, and for which level and word: the list file is read once.
    mutable std::optional<std::pair<std::string, WordOnShow>> meaningFor_;
};

}  // namespace session
