// Game pads read through SDL, opened at run time.
#include "game/shell/gamepad.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "common/symbol_binder.h"
#include "game/shell/sdl_setup.h"

namespace shell {

namespace {

// Looking for a pad plugged in costs SDL a look at the devices: seldom while none is there.
constexpr int kLookForPadMs = 1000;
// While a pad is there its buttons are read this often: quicker than a child presses twice.
constexpr int kReadPadMs = 30;
// A held direction repeats like a held key: a pause, then steady steps.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatMs = 125;
// How far the stick must lean to count as an arrow, and how far back it must come to let go, so
// that a stick resting near the edge does not flicker between the two.
constexpr int kStickLeans = 16000;
constexpr int kStickRests = 10000;

std::optional<int> DpadKey(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Qt::Key_Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Qt::Key_Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Qt::Key_Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Qt::Key_Down;
        default: return std::nullopt;
    }
}

}  // namespace

struct Gamepad::Api {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_PollEvent) PollEvent;
    decltype(&SDL_GameControllerOpen) OpenPad;
    decltype(&SDL_GameControllerClose) ClosePad;
    decltype(&SDL_GameControllerGetJoystick) GetJoystick;
    decltype(&SDL_JoystickInstanceID) InstanceId;

    // Null when SDL is missing or will not set up its game controllers; says why on stderr.
    static std::unique_ptr<Api> Open() {
        constexpr const char* kSdl = "libSDL2-2.0.so.0";
        void* sdl = dlopen(kSdl, RTLD_NOW | RTLD_GLOBAL);
        if (sdl == nullptr) {
            std::fprintf(stderr, "Plinkard: no game pads: %s\n", common::OpenError(kSdl).c_str());
            return nullptr;
        }
        auto api = std::make_unique<Api>();
        common::SymbolBinder symbols;
        symbols.Bind(sdl, api->SetHint, "SDL_SetHint");
        symbols.Bind(sdl, api->InitSubSystem, "SDL_InitSubSystem");
        symbols.Bind(sdl, api->QuitSubSystem, "SDL_QuitSubSystem");
        symbols.Bind(sdl, api->GetError, "SDL_GetError");
        symbols.Bind(sdl, api->PollEvent, "SDL_PollEvent");
        symbols.Bind(sdl, api->OpenPad, "SDL_GameControllerOpen");
        symbols.Bind(sdl, api->ClosePad, "SDL_GameControllerClose");
        symbols.Bind(sdl, api->GetJoystick, "SDL_GameControllerGetJoystick");
        symbols.Bind(sdl, api->InstanceId, "SDL_JoystickInstanceID");
        if (!symbols.complete()) {
            std::fprintf(stderr, "Plinkard: no game pads: %s\n", symbols.missing().c_str());
            return nullptr;
        }
        const std::lock_guard setUp(SdlSetUpLock());
        // SDL would turn SIGTERM and SIGINT into quit events that no one here reads.
        api->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The game's window is Qt's, which SDL cannot see: a pad speaks to the game whatever
        // SDL thinks of the focus.
        api->SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (api->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            std::fprintf(stderr, "Plinkard: no game pads: %s\n", api->GetError());
            return nullptr;
        }
        return api;
    }
};

struct Gamepad::Pad {
    SDL_GameController* controller;
    SDL_JoystickID id;
    int x = 0;
    int y = 0;
};

Gamepad::Gamepad(QObject* parent) : QObject(parent) {
    connect(&poll_, &QTimer::timeout, this, &Gamepad::Poll);
    repeat_.setSingleShot(true);
    connect(&repeat_, &QTimer::timeout, this, &Gamepad::Repeat);
}

Gamepad::~Gamepad() {
    if (sdl_ == nullptr) return;
    for (const Pad& pad : pads_) sdl_->ClosePad(pad.controller);
    const std::lock_guard setDown(SdlSetUpLock());
    sdl_->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int Gamepad::padCount() const { return static_cast<int>(pads_.size()); }

void Gamepad::Start() {
    setUp_.Start([](const std::atomic<bool>&) { return std::shared_ptr<Api>(Api::Open()); },
                 [this](const std::shared_ptr<Api>& api) {
                     if (api == nullptr) return;
                     sdl_ = std::make_unique<Api>(*api);
                     Poll();
                 });
}

bool Gamepad::SetUp() {
    sdl_ = Api::Open();
    if (sdl_ != nullptr) Poll();
    return sdl_ != nullptr;
}

void Gamepad::Poll() {
    if (sdl_ == nullptr) return;
    // The stick's two axes come as two events: it is read once both are in.
    std::optional<SDL_JoystickID> leaned;
    SDL_Event event;
    while (sdl_->PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_CONTROLLERDEVICEADDED: {
                SDL_GameController* controller = sdl_->OpenPad(event.cdevice.which);
                if (controller == nullptr) break;
                const SDL_JoystickID id = sdl_->InstanceId(sdl_->GetJoystick(controller));
                const bool known = std::any_of(pads_.begin(), pads_.end(),
                                               [id](const Pad& pad) { return pad.id == id; });
                // A pad already open is not counted twice.
                if (known) {
                    sdl_->ClosePad(controller);
                } else {
                    pads_.push_back({controller, id});
                }
                break;
            }
            case SDL_CONTROLLERDEVICEREMOVED: {
                const auto gone = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& pad) {
                    return pad.id == event.cdevice.which;
                });
                if (gone == pads_.end()) break;
                sdl_->ClosePad(gone->controller);
                pads_.erase(gone);
                // What the pad held goes up with it.
                dpad_.reset();
                stick_.reset();
                Hold(std::nullopt);
                break;
            }
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                Button(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION: {
                const auto pad = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) {
                    return p.id == event.caxis.which;
                });
                if (pad == pads_.end()) break;
                if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad->x = event.caxis.value;
                if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) pad->y = event.caxis.value;
                leaned = pad->id;
                break;
            }
            default: break;
        }
    }
    const auto pad =
        std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return leaned == p.id; });
    if (pad != pads_.end()) Stick(*pad);
    PollAtTheRightPace();
}

void Gamepad::PollAtTheRightPace() {
    const int interval = pads_.empty() ? kLookForPadMs : kReadPadMs;
    if (poll_.isActive() && poll_.interval() == interval) return;
    poll_.setTimerType(pads_.empty() ? Qt::VeryCoarseTimer : Qt::CoarseTimer);
    poll_.start(interval);
}

void Gamepad::Button(int button, bool down) {
    if (const std::optional<int> arrow = DpadKey(button)) {
        if (down) {
            dpad_ = arrow;
        } else if (dpad_ == arrow) {
            dpad_.reset();
        }
        Hold(dpad_ ? dpad_ : stick_);
        return;
    }
    if (button == SDL_CONTROLLER_BUTTON_A) {
        if (down) {
            emit keyPressed(Qt::Key_Return);
        } else {
            emit keyReleased(Qt::Key_Return);
        }
        return;
    }
    if (!down) return;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_B: emit undoWanted(); break;
        case SDL_CONTROLLER_BUTTON_Y: emit hintWanted(); break;
        case SDL_CONTROLLER_BUTTON_START: emit mapWanted(); break;
        default: break;
    }
}

void Gamepad::Stick(const Pad& pad) {
    const int across = std::abs(pad.x);
    const int down = std::abs(pad.y);
    const int lean = std::max(across, down);
    if (lean < (stick_ ? kStickRests : kStickLeans)) {
        stick_.reset();
    } else if (across >= down) {
        stick_ = pad.x < 0 ? Qt::Key_Left : Qt::Key_Right;
    } else {
        stick_ = pad.y < 0 ? Qt::Key_Up : Qt::Key_Down;
    }
    Hold(dpad_ ? dpad_ : stick_);
}

void Gamepad::Hold(std::optional<int> key) {
    if (key == held_) return;
    repeat_.stop();
    if (held_) emit keyReleased(*std::exchange(held_, std::nullopt));
    held_ = key;
    if (!held_) return;
    emit keyPressed(*held_);
    repeat_.start(kRepeatDelayMs);
}

void Gamepad::Repeat() {
    if (!held_) return;
    emit keyPressed(*held_);
    repeat_.start(kRepeatMs);
}

}  // namespace shell
