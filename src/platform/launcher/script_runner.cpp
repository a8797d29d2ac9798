/*
 * Plays parsed commands against an engine, taking the place of both the player and the main loop.
 * execute turns an input command into events on the backend's queue and steps a frame after each,
 * so the game can handle one before the next is pushed. A target given as a node path is looked up
 * when its command starts, in the tree as it is then. The first failure ends the script with a
 * message in error_; a quit by the game also ends it, but counts as success.
 */
#include "platform/launcher/script_runner.h"

#include "platform/backend/backend.h"
#include "platform/backend/input_queue.h"
#include "platform/device/device.h"
#include "platform/files/files.h"
#include "platform/launcher/node_target.h"
#include "platform/launcher/tree_dump.h"
#include "platform/render/software_canvas.h"
#include "platform/scene/engine.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

// A frame's clock may fall a hair short of a whole number of frames.
constexpr double kTimeEpsilon = 1e-6;

} // namespace

// The engine is held by reference and has to outlive the runner.
ScriptRunner::ScriptRunner(Engine& engine, std::vector<ScriptCommand> commands, std::string name)
    : engine_(engine), commands_(std::move(commands)), name_(std::move(name)) {}

// Defined here, where SoftwareCanvas is a complete type, as destroying canvas_ requires.
ScriptRunner::~ScriptRunner() = default;

bool ScriptRunner::run() {
    for (const ScriptCommand& command : commands_) {
        if (engine_.quitRequested()) {
            return true;
        }
        if (!execute(command)) {
            return false;
        }
    }
    return true;
}

// Returns false so that a failing command can report and stop in one statement. The text reads
// like "demo.txt:12: finger 1 is not down".
bool ScriptRunner::fail(const ScriptCommand& command, const std::string& message) {
    error_ = name_ + ":" + std::to_string(command.line) + ": " + message;
    return false;
}

void ScriptRunner::step(int frames) {
    for (int i = 0; i < frames && !engine_.quitRequested(); ++i) {
        engine_.step(engine_.backend().nextFrameDelta());
    }
}

void ScriptRunner::waitSeconds(double seconds) {
    // Whole frames until that much of the game's clock has passed.
    const double end = engine_.time().unscaledTime + seconds - kTimeEpsilon;
    // With frames of 0.25 s, a wait of 1 s takes four. If their sum falls just short of 1, the
    // epsilon taken off end prevents a fifth. A wait of 0 steps no frame.
    while (engine_.time().unscaledTime < end && !engine_.quitRequested()) {
        step(1);
    }
}

// action must be the number of a PointerAction, as in the constants of execute.
void ScriptRunner::pointer(int action, Vec2 at) {
    engine_.backend().input().push({static_cast<PointerAction>(action), at});
}

// On false the message is already in error_ and point is unchanged.
bool ScriptRunner::resolve(const ScriptCommand& command, const ScriptTarget& target, Vec2& point) {
    if (target.point) {
        point = *target.point;
        return true;
    }
    auto found = findActiveNode(engine_.roots(), target.path);
    if (auto* message = std::get_if<std::string>(&found)) {
        return fail(command, *message);
    }
    point = centreOf(*std::get<Node*>(found));
    return true;
}

bool ScriptRunner::execute(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    constexpr int down = static_cast<int>(PointerAction::Down);
    constexpr int move = static_cast<int>(PointerAction::Move);
    constexpr int up = static_cast<int>(PointerAction::Up);
    Vec2 a{0, 0};
    Vec2 b{0, 0};
    const bool fingerCommand =
        c.kind == Kind::FingerDown || c.kind == Kind::FingerMove || c.kind == Kind::FingerUp;
    // A finger lifted without a target has no place to look up; finger() supplies its last one.
    const bool needsTarget = c.kind == Kind::Tap || c.kind == Kind::Hold || c.kind == Kind::Press ||
                             c.kind == Kind::Move || c.kind == Kind::Release ||
                             c.kind == Kind::Drag || (fingerCommand && c.target.given());
    if (needsTarget && !resolve(c, c.target, a)) {
        return false;
    }
    // Both ends are found before the pointer goes down, so a missing end node fails the command
    // without leaving a press behind.
    if (c.kind == Kind::Drag && !resolve(c, c.to, b)) {
        return false;
    }
    switch (c.kind) {
    case Kind::Wait:
        waitSeconds(c.seconds);
        break;
    case Kind::Frames:
        step(c.frames);
        break;
    // Down and up get a frame each. The point is not looked up again, so the lift lands where the
    // press did even if the node has moved.
    case Kind::Tap:
        pointer(down, a);
        step(1);
        pointer(up, a);
        step(1);
        break;
    case Kind::Hold:
        pointer(down, a);
        step(1);
        waitSeconds(c.seconds);
        pointer(up, a);
        step(1);
        break;
    case Kind::Press:
        pointer(down, a);
        step(1);
        break;
    case Kind::Move:
        pointer(move, a);
        step(1);
        break;
    case Kind::Release:
        pointer(up, a);
        step(1);
        break;
    case Kind::Drag: {
        pointer(down, a);
        step(1);
        // The floor of 1 ms prevents a division by zero when the last frame had no length.
        const double frameTime = std::max(1e-3, double(engine_.time().unscaledDeltaTime));
        // 0.5 s at 0.02 s a frame gives 25 moves. As a float 0.02 is slightly too small, which
        // puts the quotient just above 25, and without the epsilon ceil would make it 26. A drag
        // of 0 s still makes one move.
        const int moves =
            std::max(1, static_cast<int>(std::ceil(c.seconds / frameTime - kTimeEpsilon)));
        for (int i = 1; i <= moves; ++i) {
            // The fraction reaches 1 on the last move, so the pointer is at the end point before
            // it lifts.
            pointer(move, a + (b - a) * (static_cast<float>(i) / static_cast<float>(moves)));
            step(1);
        }
        pointer(up, b);
        step(1);
        break;
    }
    case Kind::KeyBack:
        engine_.backend().input().pushBack();
        step(1);
        break;
    case Kind::KeyEnter:
        engine_.backend().input().pushTextEdit({TextEdit::Kind::Submit, {}});
        step(1);
        break;
    case Kind::Type:
        engine_.backend().input().pushTextEdit({TextEdit::Kind::Insert, c.text});
        step(1);
        break;
    case Kind::FingerDown:
    case Kind::FingerMove:
    case Kind::FingerUp:
        return finger(c, a);
    case Kind::Screenshot:
        return screenshot(c);
    case Kind::Dump:
        return dump(c);
    }
    return true;
}

bool ScriptRunner::finger(const ScriptCommand& c, Vec2 at) {
    using Kind = ScriptCommand::Kind;
    const std::string name = "finger " + std::to_string(c.finger);
    // fingers_ maps each finger that is down to its last place, so being in the map is what "down"
    // means.
    const auto held = fingers_.find(c.finger);
    if (c.kind == Kind::FingerDown && held != fingers_.end()) {
        return fail(c, name + " is down already");
    }
    if (c.kind != Kind::FingerDown && held == fingers_.end()) {
        return fail(c, name + " is not down");
    }
    PointerAction action = PointerAction::Down;
    if (c.kind == Kind::FingerMove) {
        action = PointerAction::Move;
    } else if (c.kind == Kind::FingerUp) {
        action = PointerAction::Up;
        // Without a target it lifts where it is.
        at = c.target.given() ? at : held->second;
    }
    engine_.backend().input().push({action, at, PointerSource::Touch, c.finger});
    // Forgetting a lifted finger allows its number to go down again later.
    if (action == PointerAction::Up) {
        fingers_.erase(c.finger);
    } else {
        fingers_[c.finger] = at;
    }
    step(1);
    return true;
}

// Draws the current node tree with the software canvas, so no window is read and no frame passes.
// The canvas is kept between pictures and replaced when the screen size changes.
bool ScriptRunner::screenshot(const ScriptCommand& c) {
    const Vec2 screen = engine_.backend().device().screenSize();
    const int w = static_cast<int>(screen.x);
    const int h = static_cast<int>(screen.y);
    if (!canvas_ || canvas_->width() != w || canvas_->height() != h) {
        canvas_ = std::make_unique<SoftwareCanvas>(w, h);
    }
    if (!canvas_->valid()) {
        return fail(c, "no picture can be drawn for '" + c.file + "'");
    }
    canvas_->render(engine_.roots());
    if (!canvas_->savePNG(c.file)) {
        return fail(c, "cannot write '" + c.file + "'");
    }
    return true;
}

// The outer dump(2) is the JSON library's printer, with an indent of two spaces. No frame is
// stepped, so the file shows the tree as the previous command left it.
bool ScriptRunner::dump(const ScriptCommand& c) {
    if (!files::writeAtomic(c.file, dumpTree(engine_.roots()).dump(2) + "\n")) {
        return fail(c, "cannot write '" + c.file + "'");
    }
    return true;
}

} // namespace platform
