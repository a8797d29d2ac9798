#include "platform/files/system_calls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform::files {
namespace {

SystemCalls& machineCalls() {
    static SystemCalls calls;
    return calls;
}

// Not owned: the object must outlive the scope that installed it.
SystemCalls* installed = nullptr;

} // namespace

int SystemCalls::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t SystemCalls::read(int fd, void* data, size_t size) {
    return ::read(fd, data, size);
}

ssize_t SystemCalls::write(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}

int SystemCalls::fsync(int fd) {
#if defined(__EMSCRIPTEN__)
    // A browser's fsync waits for IndexedDB: the game would sleep inside whatever saves, even a
    // handler of the page's events running while the game already sleeps between two frames,
    // which the module does not survive. The page stores the data folder after every rename
    // into it instead, so there is nothing for fsync to do here.
    static_cast<void>(fd);
    return 0;
#else
    return ::fsync(fd);
#endif
}

int SystemCalls::close(int fd) {
    return ::close(fd);
}

int SystemCalls::rename(const char* from, const char* to) {
    return ::rename(from, to);
}

int SystemCalls::unlink(const char* path) {
    return ::unlink(path);
}

SystemCalls& SystemCalls::current() {
    return installed ? *installed : machineCalls();
}

// Keeping the previous pointer lets scopes nest, provided they end in reverse order.
ScopedSystemCalls::ScopedSystemCalls(SystemCalls& calls) : previous_(installed) {
    installed = &calls;
}

ScopedSystemCalls::~ScopedSystemCalls() {
    installed = previous_;
}

} // namespace platform::files
