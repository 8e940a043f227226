// Putting levels in play and deciding what comes next.
#include "game/session/session.h"

#include <ctime>
#include <string>
#include <utility>
#include <variant>

#include "level/level_pack.h"
#include "level/recording.h"
#include "level/word.h"

namespace session {

namespace {

// A press moved something when the man changed cells or any other cell changed: one that only
// turned the man, or pressed him against a boulder, is no move.
bool Moved(const rules::GameState::Snapshot& before, const rules::GameState::Snapshot& after) {
    if (before.manCell != after.manCell) return true;
    for (int c = 1; c <= level::kCellCount; ++c) {
        if (c != after.manCell && before.board[c] != after.board[c]) return true;
    }
    return false;
}

}  // namespace

Session::Session(rules::CuePlayer& cues, std::filesystem::path programFolder, WordVoice* voice,
                 Settings* settings, ProgressStore* progress, std::size_t hintPositions)
    : state_(cues),
      programFolder_(std::move(programFolder)),
      voice_(voice),
      settings_(settings),
      hinter_(hintPositions),
      record_(progress) {}

std::vector<LoadOutcome> Session::StartUp(const std::optional<std::filesystem::path>& named) {
    std::vector<LoadOutcome> refused;
    if (named) {
        LoadOutcome outcome = Start(*named);
        if (outcome.kind == LoadOutcome::Kind::Loaded) return refused;
        refused.push_back(std::move(outcome));
    }
    LoadOutcome fallback = Start(programFolder_ / level::kDefaultLevelName);
    if (fallback.kind == LoadOutcome::Kind::Refused) refused.push_back(std::move(fallback));
    // A level named on purpose is played as it is, with nothing in its way.
    mayWelcome_ = !named;
    return refused;
}

LoadOutcome Session::Start(const std::filesystem::path& level) {
    const std::optional<level::ReadProblem> problem = Open(level);
    LookForNext();
    return Outcome(level, problem);
}

std::optional<level::ReadProblem> Session::Open(const std::filesystem::path& path) {
    const std::variant<level::Level, level::ReadProblem> read = level::ReadLevel(path);
    if (const auto* problem = std::get_if<level::ReadProblem>(&read)) return *problem;
    levelPath_ = path;
    state_.LoadLevel(std::get<level::Level>(read));
    return std::nullopt;
}

LoadOutcome Session::Choose(const std::optional<std::filesystem::path>& chosen) {
    state_.Revive();
    if (!chosen) return {};
    LoadOutcome outcome = Outcome(*chosen, Open(*chosen));
    if (outcome.kind == LoadOutcome::Kind::Loaded) {
        LookForNext();
        SayOnLoad();
    }
    return outcome;
}

LoadOutcome Session::Restart() {
    if (!levelPath_) return {};
    const std::filesystem::path level = *levelPath_;
    const std::optional<level::ReadProblem> problem = Open(level);
    // A crushed man stays crushed when there is no fresh board to put him on.
    if (!problem) state_.Revive();
    LoadOutcome outcome = Outcome(level, problem, store::Result::Restarted);
    if (outcome.kind == LoadOutcome::Kind::Loaded) SayOnLoad();
    return outcome;
}

LoadOutcome Session::Next() {
    LookForNext();
    if (!next_) return {};
    return Choose(*next_);
}

LoadOutcome Session::Continue() {
    if (!welcome_) return {};
    const Pack pack = *std::exchange(welcome_, std::nullopt);
    const std::optional<int> unwon = pack.firstUnwon();
    if (!unwon) return {};
    const std::filesystem::path& target = pack.levels[*unwon].path;
    // Level 1 is already on the board, fresh from start-up.
    if (levelPath_ && level::SameFile(*levelPath_, target)) {
        SayHeldWord();
        return {};
    }
    return Choose(target);
}

LoadOutcome Session::PlayFirstLeft() {
    if (!endOfPack_) return {};
    const std::optional<int> left = endOfPack_->firstUnwon();
    if (!left) return {};
    return Choose(endOfPack_->levels[*left].path);
}

const Review* Session::review() const {
    return review_ && review_->child == child_ ? &*review_ : nullptr;
}

LoadOutcome Session::PlayReview() {
    const Review* today = review();
    if (today == nullptr) return {};
    const Pack pack = ReadPack(Pack::Kind::Folder, today->folder, level::LevelsIn(today->folder),
                               record_.Now(child_));
    if (pack.levels.empty()) return {};
    return Choose(pack.levels[pack.firstUnwon().value_or(0)].path);
}

void Session::Dismiss() {
    DismissForMap();
    SayHeldWord();
}

void Session::DismissForMap() {
    welcome_.reset();
    celebrated_ = true;
}

void Session::Leave() { EndTry(store::Result::Left); }

void Session::SetChild(store::ChildId child) {
    if (child == child_) return;
    EndTry(store::Result::Left);
    child_ = child;
    // The level stays on the board: it is the new child's try from here.
    if (levelPath_) BeginTry();
}

void Session::CheckSpelling() {
    // Read again at every check, so a save over the open level changes the word asked for. A file
    // that has since become unreadable leaves the word on show.
    std::optional<level::Level> now;
    if (levelPath_) {
        std::variant<level::Level, level::ReadProblem> read = level::ReadLevel(*levelPath_);
        if (auto* level = std::get_if<level::Level>(&read)) now = std::move(*level);
    }
    state_.CheckSpelling(now ? now->word : state_.word());
    if (playing_ && state_.banner() == rules::Banner::Wrong) ++playing_->attempt.wrongChecks;
    // The hint that pointed at the check has been followed.
    if (hint_ == solver::Hint::Check) hint_.reset();
    celebrated_ = false;
    const bool right = state_.banner() == rules::Banner::Right;
    if (right) revealed_ = true;
    // A child who cannot read the banner hears it, and hears the word to spell once more; in
    // dictation the word is all there is to spell from.
    if (voice_ != nullptr) {
        voice_->Answer(right ? Answer::Right : Answer::Wrong,
                       autoSay() || dictation() ? WordToSay() : Saying{});
    }
    if (!right || !levelPath_) return;
    // As the file is now: the check has just read its word from it.
    std::optional<Win> won;
    if (now) won = Win{ProgressKey(*levelPath_), Fingerprint(*now)};
    // Checked again after the win, the level is not tried again: nothing more is counted.
    EndTry(store::Result::Won, won);
    if (lastOfPack_) endOfPack_ = PackInPlay();
}

Pack Session::PackInPlay() const {
    if (!levelPath_) return {};
    return ReadPackOf(*levelPath_, programFolder_, record_.Now(child_));
}

LevelMap Session::Map(const std::filesystem::path& userLevels,
                      std::optional<store::ChildId> child) const {
    const store::ChildId shown = child.value_or(child_);
    std::vector<std::filesystem::path> own;
    if (review_ && review_->child == shown) own.push_back(review_->folder);
    LevelMap map = ReadMap(programFolder_, userLevels, levelPath_, record_.Now(shown), own);
    for (Pack& pack : map.packs) {
        if (review_ && pack.folder == review_->folder) pack.title = review_->offer();
    }
    return map;
}

void Session::KeyPressed(rules::Key key) {
    rules::GameState::Snapshot before = state_.snapshot();
    state_.KeyPressed(key);
    if (!Moved(before, state_.snapshot())) return;
    history_.push_back(std::move(before));
    if (playing_) ++playing_->attempt.moves;
    ForgetHint();
}

void Session::Undo() {
    if (history_.empty()) return;
    state_.Restore(history_.back());
    history_.pop_back();
    state_.HideBanners();
    if (playing_) ++playing_->attempt.undos;
    ForgetHint();
}

HintQuestion Session::AskHint() {
    if (playing_) ++playing_->attempt.hints;
    hint_.reset();
    pendingHint_ = ++lastQuestion_;
    return {pendingHint_, state_.snapshot(), history_, state_.word()};
}

void Session::HintFound(const HintQuestion& question, const solver::HintAnswer& answer) {
    if (question.id != pendingHint_) return;
    pendingHint_ = 0;
    hint_ = answer.hint;
    hintUndoSteps_ = answer.undoSteps;
}

solver::Hint Session::HintNow() {
    const HintQuestion question = AskHint();
    HintFound(question, SearchHint(question, nullptr));
    return hint_.value_or(solver::Hint::Unknown);
}

void Session::TakeBackAsHinted() {
    if (hint_ != solver::Hint::Undo) return;
    for (std::size_t step = hintUndoSteps_; step > 0 && canUndo(); --step) Undo();
}

void Session::PutHintAway() { hint_.reset(); }

void Session::ForgetHint() {
    pendingHint_ = 0;
    hint_.reset();
}

void Session::LookForNext() {
    next_.reset();
    lastOfPack_ = false;
    const std::optional<std::filesystem::path>& open = levelPath_;
    if (!open) return;
    next_ = level::NextLevel(*open, programFolder_);
    if (next_) return;
    lastOfPack_ = true;
    const LevelMap map = Map(userLevels_);
    if (map.afterPack) next_ = map.packs[map.afterPack->pack].levels[map.afterPack->level].path;
}

Offer Session::offer() const {
    if (hint_ == solver::Hint::None) return Offer::NoWayOn;
    if (hint_ == solver::Hint::Undo) return Offer::TakeBack;
    if (hint_ == solver::Hint::Unknown) return Offer::HintUndecided;
    if (state_.isDead()) return hasLevelFile() ? Offer::PlayAgain : Offer::ChooseAnother;
    if (welcome_) return welcome_->firstUnwon() ? Offer::WelcomeBack : Offer::AllWon;
    if (state_.banner() != rules::Banner::Right) return Offer::None;
    if (!lastOfPack_) return next_ ? Offer::NextLevel : Offer::None;
    if (!endOfPack_ || celebrated_) return Offer::None;
    return endOfPack_->firstUnwon() ? Offer::LevelsLeft : Offer::PackDone;
}

void Session::Shown() {
    if (std::exchange(mayWelcome_, false)) {
        Pack shipped = ReadPack(Pack::Kind::Shipped, programFolder_,
                                level::ShippedPack(programFolder_), record_.Now(child_));
        if (shipped.wonCount() > 0) welcome_ = std::move(shipped);
    }
    // Said once the child has answered the welcome, for the level they go to.
    if (welcome_) {
        wordHeld_ = true;
        return;
    }
    SayOnLoad();
}

void Session::SayWord() {
    wordHeld_ = false;
    if (voice_ != nullptr) voice_->Say(WordToSay());
}

bool Session::autoSay() const {
    return settings_ == nullptr || settings_->Flag(kAutoSaySetting, true);
}

void Session::SetAutoSay(bool on) {
    if (settings_ != nullptr) settings_->SetFlag(kAutoSaySetting, on);
}

bool Session::dictation() const {
    return settings_ != nullptr && settings_->Flag(kDictationSetting, false);
}

void Session::SetDictation(bool on) {
    if (settings_ != nullptr) settings_->SetFlag(kDictationSetting, on);
}

WordOnShow Session::wordOnShow() const {
    const std::string& word = state_.word();
    const std::optional<std::filesystem::path>& open = levelPath_;
    const std::string key = (open ? open->string() : std::string()) + '\n' + word;
    if (!meaningFor_ || meaningFor_->first != key)
        meaningFor_.emplace(key, LookUpMeaning(open, word));
    return CaptionFor(meaningFor_->second, word, dictation() && !revealed_ && !word.empty());
}

LoadOutcome Session::Outcome(const std::filesystem::path& path,
                             const std::optional<level::ReadProblem>& problem,
                             store::Result ended) {
    if (problem) return {LoadOutcome::Kind::Refused, path, *problem};
    EndTry(ended);
    BeginTry();
    // A level has come into play: the moves, the welcome and the celebration of the one before go.
    history_.clear();
    welcome_.reset();
    wordHeld_ = false;
    endOfPack_.reset();
    celebrated_ = false;
    revealed_ = false;
    meaningFor_.reset();
    ForgetHint();
    return {LoadOutcome::Kind::Loaded, path, {}};
}

void Session::BeginTry() {
    playing_.reset();
    const std::optional<std::filesystem::path>& open = levelPath_;
    if (!open) return;
    store::Try attempt;
    attempt.child = child_;
    attempt.pack = PackName(*open, programFolder_);
    attempt.level = ProgressKey(*open);
    attempt.word = level::Uppered(state_.word());
    playing_ = Playing{std::chrono::steady_clock::now(), std::move(attempt)};
}

void Session::EndTry(store::Result result, const std::optional<Win>& won) {
    if (!playing_) return;
    Playing ended = std::move(*std::exchange(playing_, std::nullopt));
    store::Try& attempt = ended.attempt;
    // A level only looked at, say on the way to the one the welcome offers, is no try.
    if (result != store::Result::Won && attempt.moves == 0 && attempt.undos == 0 &&
        attempt.hints == 0 && attempt.wrongChecks == 0) {
        return;
    }
    attempt.result = result;
    attempt.time = store::LocalTime(clock_ != nullptr ? clock_->Now() : std::time(nullptr));
    attempt.seconds = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(
                                           std::chrono::steady_clock::now() - ended.start)
                                           .count());
    record_.Keep(attempt, won);
}

void Session::SayOnLoad() {
    if (voice_ == nullptr) return;
    // The word of the level before stops either way.
    if (autoSay() || dictation()) {
        voice_->Say(WordToSay());
    } else {
        voice_->Stop();
    }
}

void Session::SayHeldWord() {
    if (std::exchange(wordHeld_, false)) SayOnLoad();
}

Saying Session::WordToSay() const {
    // Looked for each time: the editor may have recorded the word since the level came.
    const std::optional<std::filesystem::path>& open = levelPath_;
    return {state_.word(), open ? level::FindRecording(*open) : std::nullopt};
}

}  // namespace session
