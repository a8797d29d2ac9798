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
    return ::fsync(fd);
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

ScopedSystemCalls::ScopedSystemCalls(SystemCalls& calls) : previous_(installed) {
    installed = &calls;
}

ScopedSystemCalls::~ScopedSystemCalls() {
    installed = previous_;
}

} // namespace platform::files
