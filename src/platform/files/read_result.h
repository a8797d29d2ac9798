#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::files {

// A whole file's bytes, or the reason they could not be read. Reading never throws: callers log
// the reason and go on.
class ReadResult {
public:
    static ReadResult of(std::string bytes);
    // A failed read, from the `errno` value that ended it.
    static ReadResult failed(int error);
    // A failed read, in our own words.
    static ReadResult failed(std::string reason);

    explicit operator bool() const { return bytes_.has_value(); }
    const std::string& operator*() const { return *bytes_; }
    const std::string* operator->() const { return &*bytes_; }

    // What went wrong, in the system's words where it said ("Permission denied"); empty after
    // a read.
    const std::string& error() const { return error_; }
    // There is no file at all, as on a first run; any other failure means a file that is there
    // but cannot be read.
    bool missing() const { return missing_; }

    friend bool operator==(const ReadResult&, const ReadResult&) = default;
    friend bool operator==(const ReadResult& result, std::string_view bytes) {
        return result && *result == bytes;
    }

private:
    std::optional<std::string> bytes_;
    std::string error_;
    bool missing_ = false;
};

} // namespace platform::files
