#pragma once

#include <sys/types.h>

namespace platform::files {

// The operating-system calls that reads and crash-safe writes go through. The game uses the
// machine's own; tests put theirs in place to fail any one step as a failing disk, a full disk,
// a read-only folder or a power cut would.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;

    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t read(int fd, void* data, size_t size);
    virtual ssize_t write(int fd, const void* data, size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);

    // The calls in use: the machine's, unless a ScopedSystemCalls is alive.
    static SystemCalls& current();
};

// Puts other calls in place for as long as it lives.
class ScopedSystemCalls {
public:
    explicit ScopedSystemCalls(SystemCalls& calls);
    ~ScopedSystemCalls();
    ScopedSystemCalls(const ScopedSystemCalls&) = delete;
    ScopedSystemCalls& operator=(const ScopedSystemCalls&) = delete;

private:
    SystemCalls* previous_;
};

} // namespace platform::files
