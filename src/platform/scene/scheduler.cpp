#include "platform/scene/scheduler.h"

#include "platform/scene/component.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Scheduler::schedule(Component& owner, std::string operation, double dueTime, double interval) {
    const bool repeats = std::isfinite(interval) && interval > 0;
    entries_.push_back(
        {&owner, std::move(operation), dueTime, repeats ? interval : 0.0, nextOrder_++});
}

void Scheduler::cancel(const Component& owner, std::string_view operation) {
    for (auto& e : entries_) {
        if (e.owner == &owner && e.operation == operation) {
            e.cancelled = true;
        }
    }
}

void Scheduler::cancelAll(const Component& owner) {
    for (auto& e : entries_) {
        if (e.owner == &owner) {
            e.cancelled = true;
        }
    }
}

bool Scheduler::isScheduled(const Component& owner, std::string_view operation) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.owner == &owner && e.operation == operation;
    });
}

namespace {

// Game time is a sum of frame steps; this keeps a call due at exactly 1 s from slipping a frame.
constexpr double kDueTolerance = 1e-6;

} // namespace

void Scheduler::runDue(double now) {
    now += kDueTolerance;
    // Only calls that exist when the phase starts run now; calls they schedule wait for the
    // next frame even with zero delay, so a zero interval cannot spin.
    const std::uint64_t limit = nextOrder_;
    for (;;) {
        auto best = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->cancelled || it->order >= limit || it->due > now) {
                continue;
            }
            if (best == entries_.end() || it->due < best->due ||
                (it->due == best->due && it->order < best->order)) {
                best = it;
            }
        }
        if (best == entries_.end()) {
            break;
        }
        Component* owner = best->owner;
        const std::string operation = best->operation;
        if (best->interval > 0) {
            // The next round is ordered after everything scheduled so far.
            best->due += best->interval;
            best->order = nextOrder_++;
        } else {
            best->cancelled = true;
        }
        owner->runOperation(operation, {});
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

} // namespace platform
