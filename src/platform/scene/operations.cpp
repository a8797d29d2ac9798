/*
 * Scans the entries front to back, so a class's own entry hides an inherited one of the same name.
 */
#include "platform/scene/operations.h"

#include <algorithm>

namespace platform {

const OperationTable::Run* OperationTable::find(std::string_view name) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [name](const Entry& entry) { return entry.name == name; });
    return found == entries_.end() ? nullptr : &found->run;
}

} // namespace platform
