#pragma once

#include "platform/files/system_calls.h"

#include <string>
#include <vector>

namespace testsupport {

// The machine's file calls, with one of them made to fail: the call numbered `failAtStep` in the
// order they come, or every call of the kind `failEvery`. A failure either returns `error`, as a
// failing disk, a full disk or a read-only folder would, or throws Crashed and so does nothing
// further, as a power cut would. Each call's kind is kept in `steps`.
class FailingCalls : public platform::files::SystemCalls {
public:
    struct Crashed {};

    int failAtStep = -1;
    std::string failEvery;
    int error = 0;
    bool crash = false;
    std::vector<std::string> steps;

    ~FailingCalls() override;

    int open(const char* path, int flags, mode_t mode) override;
    ssize_t read(int fd, void* data, size_t size) override;
    ssize_t write(int fd, const void* data, size_t size) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const char* from, const char* to) override;
    int unlink(const char* path) override;

private:
    // True when this call is to fail; sets errno (or throws) for it.
    bool fails(const std::string& kind);

    std::vector<int> open_; // closed at the end when a crash left them open
};

} // namespace testsupport
