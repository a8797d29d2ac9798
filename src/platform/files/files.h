#pragma once

#include "platform/files/read_result.h"

#include <string>
#include <string_view>

namespace platform::files {

// The whole file, or why it cannot be read (missing, a folder, no permission, a failing disk).
ReadResult readAll(const std::string& path);
// Writes through a temporary file in the same folder, synced and renamed over the old file, so
// a failure at any point leaves the old content whole. Returns false (and logs) on failure.
bool writeAtomic(const std::string& path, std::string_view content);
bool exists(const std::string& path);
bool remove(const std::string& path);
// Replaces `to` with `from`.
bool rename(const std::string& from, const std::string& to);
bool makeDirectories(const std::string& path);

} // namespace platform::files
