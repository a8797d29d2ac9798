/*
 * Records each file call, then either passes it to the system or fails it in its place. The
 * overrides share one step count, the length of steps, through fails(), which they ask before they
 * touch the disk.
 */
#include "support/failing_calls.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace testsupport {

FailingCalls::~FailingCalls() {
    // Goes to the system directly, so this cleanup is not counted as a step and is not made to
    // fail.
    for (const int fd : open_) {
        ::close(fd);
    }
}

bool FailingCalls::fails(const std::string& kind) {
    // Compared before the push, so steps are numbered from 0: failAtStep 2 breaks the third call.
    const bool failing = kind == failEvery || static_cast<int>(steps.size()) == failAtStep;
    steps.push_back(kind);
    if (failing && crash) {
        throw Crashed{};
    }
    if (failing) {
        errno = error;
    }
    return failing;
}

int FailingCalls::open(const char* path, int flags, mode_t mode) {
    if (fails("open")) {
        return -1;
    }
    const int fd = SystemCalls::open(path, flags, mode);
    open_.push_back(fd);
    return fd;
}

ssize_t FailingCalls::read(int fd, void* data, size_t size) {
    return fails("read") ? -1 : SystemCalls::read(fd, data, size);
}

ssize_t FailingCalls::write(int fd, const void* data, size_t size) {
    return fails("write") ? -1 : SystemCalls::write(fd, data, size);
}

int FailingCalls::fsync(int fd) {
    return fails("fsync") ? -1 : SystemCalls::fsync(fd);
}

int FailingCalls::close(int fd) {
    // A failed close still releases the descriptor, as the kernel's does.
    const bool failing = fails("close");
    // Taken off the list so the destructor does not close it a second time. A crash throws before
    // this point and leaves it listed.
    std::erase(open_, fd);
    const int result = SystemCalls::close(fd);
    return failing ? -1 : result;
}

int FailingCalls::rename(const char* from, const char* to) {
    return fails("rename") ? -1 : SystemCalls::rename(from, to);
}

int FailingCalls::unlink(const char* path) {
    return fails("unlink") ? -1 : SystemCalls::unlink(path);
}

} // namespace testsupport
