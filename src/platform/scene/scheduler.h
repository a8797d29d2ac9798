#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;

// Calls of component operations by name, due at a game time, optionally repeating.
class Scheduler {
public:
    void schedule(Component& owner, std::string operation, double dueTime, double interval);
    void cancel(const Component& owner, std::string_view operation);
    void cancelAll(const Component& owner);
    bool isScheduled(const Component& owner, std::string_view operation) const;
    // Runs the calls due at or before now, by due time and then scheduling order.
    void runDue(double now);
    std::size_t pendingCount() const { return entries_.size(); }

private:
    struct Entry {
        Component* owner;
        std::string operation;
        double due;
        double interval; // 0: a single call
        std::uint64_t order;
        bool cancelled = false;
    };

    std::vector<Entry> entries_;
    std::uint64_t nextOrder_ = 0;
};

} // namespace platform
