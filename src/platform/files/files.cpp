#include "platform/files/files.h"

#include "platform/core/log.h"
#include "platform/files/system_calls.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// Writes the temporary file whole and on disk; logs and removes it when any step fails.
bool writeSynced(SystemCalls& calls, const std::string& temporary, std::string_view content) {
    const int fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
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

} // namespace

std::optional<std::string> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
