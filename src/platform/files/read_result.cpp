/*
 * Builds either outcome of a read from an empty result, filling in the bytes or the reason.
 */
#include "platform/files/read_result.h"

#include <cerrno>
#include <cstring>

namespace platform::files {

// An empty file still counts as read, since the optional is set.
ReadResult ReadResult::of(std::string bytes) {
    ReadResult result;
    result.bytes_ = std::move(bytes);
    return result;
}

ReadResult ReadResult::failed(int error) {
    ReadResult result = failed(std::string(std::strerror(error)));
    result.missing_ = error == ENOENT;
    return result;
}

ReadResult ReadResult::failed(std::string reason) {
    ReadResult result;
    result.error_ = std::move(reason);
    return result;
}

} // namespace platform::files
