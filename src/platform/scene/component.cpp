/*
 * Guards a component's lifecycle hooks with flags and ties its timed calls and routines to the
 * current engine. The awake, enable and disable steps each test a flag first, so repeating one
 * does not repeat its hook. Authored calls arrive as operation names, which are looked up in the
 * table the class provides; a failed lookup or unsuitable argument is logged and reported as
 * false.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/core/type_name.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"

namespace platform {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Without an active node only the flag changes and no hook runs.
    if (!node_ || !node_->activeInHierarchy()) {
        return;
    }
    if (enabled) {
        // A component that was disabled until now may not have been awoken yet, and awake has to
        // precede onEnable.
        runAwake();
        runEnable();
    } else {
        runDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && node_ && node_->activeInHierarchy();
}

void Component::invoke(std::string operation, float delay) {
    Engine& e = Engine::current();
    // The scheduler gets an absolute time: a delay of 3 at time 12 is due at 15. The interval of 0
    // makes it a single call.
    e.scheduler().schedule(*this, std::move(operation), e.time().time + delay, 0);
}

void Component::invokeRepeating(std::string operation, float delay, float interval) {
    Engine& e = Engine::current();
    // Written as a negation so that NaN is caught too; the call is still scheduled after the
    // warning.
    if (!(interval > 0)) {
        Log::warning("invokeRepeating of \"" + operation +
                     "\" with an interval of 0 or less runs it once");
    }
    e.scheduler().schedule(*this, std::move(operation), e.time().time + delay, interval);
}

void Component::cancelInvoke(std::string_view operation) {
    Engine::current().scheduler().cancel(*this, operation);
}

void Component::cancelInvoke() {
    Engine::current().scheduler().cancelAll(*this);
}

bool Component::isInvoking(std::string_view operation) const {
    return Engine::current().scheduler().isScheduled(*this, operation);
}

int Component::startRoutine(Routine routine) {
    return Engine::current().startRoutine(*this, std::move(routine));
}

void Component::stopRoutine(int id) {
    Engine::current().stopRoutine(id);
}

void Component::stopAllRoutines() {
    Engine::current().stopRoutines(*this);
}

const std::vector<std::unique_ptr<Component>>& Component::nodeComponents() const {
    return node_->components();
}

const OperationTable& Component::operations() const {
    static const OperationTable none;
    return none;
}

bool Component::runOperation(std::string_view operation, const OperationArgument& argument) {
    const OperationTable::Run* run = operations().find(operation);
    if (!run) {
        Log::warning("Operation \"" + std::string(operation) + "\" does not exist on " +
                     describe());
        return false;
    }
    if (!(*run)(*this, argument)) {
        Log::warning("Operation \"" + std::string(operation) + "\" of " + describe() +
                     " was given an argument it cannot take");
        return false;
    }
    return true;
}

const std::string& Component::nodeName() const {
    return node().name();
}

std::string Component::describe() const {
    // typeid on the object gives the derived class, not Component. The node must be attached by
    // now.
    return typeName(typeid(*this)) + " (node \"" + node().name() + "\")";
}

void Component::runAwake() {
    if (!awoken_) {
        // Set before the hook, so that an awake that leads back here does not run twice.
        awoken_ = true;
        awake();
    }
}

void Component::runEnable() {
    if (!shown_ && enabled_ && !destroyed_) {
        shown_ = true;
        onEnable();
    }
}

void Component::runDisable() {
    // Tests shown_ alone, because setEnabled has already cleared enabled_ when it gets here. A
    // component that was never shown gets no onDisable.
    if (shown_) {
        shown_ = false;
        onDisable();
    }
}

// Has no guard of its own, so needsStart() has to be asked first.
void Component::runStart() {
    started_ = true;
    start();
}

void Component::runDestroy() {
    // A shown component is hidden before it is destroyed, and one that never awoke gets no
    // onDestroy. Cancelling comes last, so calls and routines that these hooks start are ended
    // too.
    runDisable();
    if (awoken_) {
        onDestroy();
    }
    if (Engine::exists()) {
        Engine::current().scheduler().cancelAll(*this);
        Engine::current().stopRoutines(*this);
    }
}

void invokePersistentCall(const PersistentCall& call, const OperationArgument& eventArgument) {
    if (!call.target || call.target->isDestroyed()) {
        return;
    }
    // The event's own argument is used when the call forwards it, otherwise the one stored with
    // the call.
    const OperationArgument& argument = call.forwardEventArgument ? eventArgument : call.argument;
    call.target->runOperation(call.operation, argument);
}

} // namespace platform
