/*
 * Tests that writeAtomic either replaces a file completely or leaves the old one as it was, with
 * an error in the log. Failures are provoked in two ways: by blocking the name of the temporary
 * file, and by putting a substitute for the write system call in place for a scope.
 */
#include "platform/files/files.h"
#include "platform/files/system_calls.h"
#include "support/engine_fixture.h"

#include <algorithm>

using namespace platform;

namespace {

class FilesTest : public testsupport::EngineTest {};

TEST_F(FilesTest, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    const std::string path = dataDir() + "/file.txt";
    ASSERT_TRUE(files::writeAtomic(path, "first"));
    ASSERT_TRUE(files::writeAtomic(path, "second"));
    EXPECT_EQ(files::readAll(path), "second");
    // The new text goes through this neighbour of the target, so a leftover would show here.
    EXPECT_FALSE(files::exists(path + ".tmp"));
    EXPECT_TRUE(files::remove(path));
    EXPECT_FALSE(files::exists(path));
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFileAndLogsAnError) {
    const std::string folder = dataDir() + "/locked";
    ASSERT_TRUE(files::makeDirectories(folder));
    const std::string path = folder + "/file.txt";
    ASSERT_TRUE(files::writeAtomic(path, "kept"));
    // A temporary that cannot be created: a folder is in its place.
    ASSERT_TRUE(files::makeDirectories(path + ".tmp"));
    EXPECT_FALSE(files::writeAtomic(path, "lost"));
    EXPECT_EQ(files::readAll(path), "kept");
    EXPECT_TRUE(log.contains(LogLevel::Error, "Cannot write"));
}

// Writes at most `most` bytes a call: 0 models a disk that takes nothing more.
class TrickleCalls : public files::SystemCalls {
public:
    explicit TrickleCalls(size_t most) : most_(most) {}
    ssize_t write(int fd, const void* data, size_t size) override {
        // Cutting the size and passing on the real result looks to the caller like an ordinary
        // short write.
        return most_ ? SystemCalls::write(fd, data, std::min(size, most_)) : 0;
    }

private:
    size_t most_;
};

TEST_F(FilesTest, ShortWritesAreFinishedAndAWriteThatTakesNothingFails) {
    const std::string path = dataDir() + "/file.txt";
    ASSERT_TRUE(files::writeAtomic(path, "kept"));
    {
        // Writing 27 bytes this way takes 14 calls or more, so the caller has to carry on from
        // where the last one stopped.
        TrickleCalls trickle(2);
        files::ScopedSystemCalls scope(trickle);
        ASSERT_TRUE(files::writeAtomic(path, "written two bytes at a time"));
    }
    EXPECT_EQ(files::readAll(path), "written two bytes at a time");

    // Installed after the inner block has ended, so the two substitutes are not active together.
    TrickleCalls stuck(0);
    files::ScopedSystemCalls scope(stuck);
    EXPECT_FALSE(files::writeAtomic(path, "never")) << "and does not loop for ever";
    EXPECT_EQ(files::readAll(path), "written two bytes at a time");
    EXPECT_FALSE(files::exists(path + ".tmp"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "No space left on device"));
}

} // namespace
