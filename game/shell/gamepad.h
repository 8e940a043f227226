// Game pads, through SDL's game controller API, as the keys and commands they stand for.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "common/job_runner.h"

namespace shell {

// The pad's arrows and its left stick are the arrow keys, held and let go like them, and
// repeated while held as the keyboard repeats a key; A is Enter (check the word, or take the
// card's step); B takes a move back, Y asks a hint and Start opens the map. Pads plugged in while
// the game runs are found, and one pulled out lets go of what it held.
// SDL is opened at run time, like the sound: without the library, or without a pad, nothing
// happens. While no pad is plugged in SDL is asked only about once a second, for a new pad.
class Gamepad : public QObject {
    Q_OBJECT

  public:
    explicit Gamepad(QObject* parent = nullptr);
    ~Gamepad() override;

    // Opens SDL's game controller side off this thread, then starts looking for pads here.
    void Start();
    // The same at once, on this thread: false when SDL is missing or refuses. Call once.
    bool SetUp();
    // Reads what the pads did since the last look; the timer calls it, tests too.
    void Poll();
    int padCount() const;

  signals:
    // Qt key numbers, as the keyboard would give them.
    void keyPressed(int key);
    void keyReleased(int key);
    void undoWanted();
    void hintWanted();
    void mapWanted();

  private:
    struct Api;
    struct Pad;

    // The direction held, by the pad's arrows or the stick, changed to key (a Qt arrow) or none.
    void Hold(std::optional<int> key);
    void Button(int button, bool down);
    void Stick(const Pad& pad);
    void Repeat();
    void PollAtTheRightPace();

    std::unique_ptr<Api> sdl_;  // null until set up, or when SDL is missing
    std::vector<Pad> pads_;
    std::optional<int> held_;
    std::optional<int> dpad_;   // the pad's arrow held, which wins over the stick
    std::optional<int> stick_;  // where the stick leans, past its dead zone
    QTimer poll_;
    QTimer repeat_;
    common::JobRunner setUp_;
};

}  // namespace shell
