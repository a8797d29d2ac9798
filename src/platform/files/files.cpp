#include "platform/files/files.h"

#include "platform/core/log.h"
#include "platform/files/system_calls.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace platform::files {
namespace {

std::string errorText() {
    return std::strerror(errno);
}

bool writeAll(SystemCalls& calls, int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = calls.write(fd, p, left);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write that moves nothing would loop for ever: the disk is as good as full.
            if (n == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A stale temporary, or a link planted in its place, goes first (the link itself, not what it
// points at); the new one is made afresh and never through a link, so a save cannot land
// outside its folder.
int createTemporary(SystemCalls& calls, const std::string& temporary) {
    if (calls.unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        return -1;
    }
    return calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      0600);
}

// Writes the temporary file whole and on disk; logs and removes it when any step fails.
bool writeSynced(SystemCalls& calls, const std::string& temporary, std::string_view content) {
    const int fd = createTemporary(calls, temporary);
    if (fd < 0) {
        Log::error("Cannot write \"" + temporary + "\": " + errorText());
        return false;
    }
    bool written = writeAll(calls, fd, content) && calls.fsync(fd) == 0;
    std::string reason = written ? "" : errorText();
    // Some file systems report a failed write only when the file is closed.
    if (calls.close(fd) != 0 && written) {
        written = false;
        reason = errorText();
    }
    if (!written) {
        Log::error("Cannot write \"" + temporary + "\": " + reason);
        calls.unlink(temporary.c_str());
    }
    return written;
}

// Makes the rename itself survive a power cut. The new content is already in place when this
// fails, so it only warns.
void syncFolderOf(SystemCalls& calls, const std::string& path) {
    const auto folder = std::filesystem::path(path).parent_path();
    const std::string name = folder.empty() ? "." : folder.string();
    const int fd = calls.open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0 || calls.fsync(fd) != 0) {
        Log::warning("Cannot sync the folder \"" + name + "\": " + errorText());
    }
    if (fd >= 0) {
        calls.close(fd);
    }
}

// Reads an open file to its end. Only a regular file is read: a folder fails, and a device or
// a pipe in a file's place could block or never end.
ReadResult readOpen(SystemCalls& calls, int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return ReadResult::failed(errno);
    }
    if (S_ISDIR(st.st_mode)) {
        return ReadResult::failed(EISDIR);
    }
    if (!S_ISREG(st.st_mode)) {
        return ReadResult::failed(std::string("Not a regular file"));
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[64 * 1024];
    while (true) {
        const ssize_t n = calls.read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return ReadResult::failed(errno);
        }
        if (n == 0) {
            return ReadResult::of(std::move(bytes));
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace

ReadResult readAll(const std::string& path) {
    SystemCalls& calls = SystemCalls::current();
    // Non-blocking, so that a pipe in the file's place cannot hold the open.
    const int fd = calls.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) {
        return ReadResult::failed(errno);
    }
    ReadResult result = readOpen(calls, fd);
    calls.close(fd);
    return result;
}

bool writeAtomic(const std::string& path, std::string_view content) {
    SystemCalls& calls = SystemCalls::current();
    const std::string temporary = path + ".tmp";
    if (!writeSynced(calls, temporary, content)) {
        return false;
    }
    if (calls.rename(temporary.c_str(), path.c_str()) != 0) {
        Log::error("Cannot replace \"" + path + "\": " + errorText());
        calls.unlink(temporary.c_str());
        return false;
    }
    syncFolderOf(calls, path);
    return true;
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool remove(const std::string& path) {
    return SystemCalls::current().unlink(path.c_str()) == 0;
}

bool rename(const std::string& from, const std::string& to) {
    return SystemCalls::current().rename(from.c_str(), to.c_str()) == 0;
}

bool makeDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return !ec;
}

} // namespace platform::files
