#include "platform/files/files.h"
#include "support/engine_fixture.h"

using namespace platform;

namespace {

class FilesTest : public testsupport::EngineTest {};

TEST_F(FilesTest, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    const std::string path = dataDir() + "/file.txt";
    ASSERT_TRUE(files::writeAtomic(path, "first"));
    ASSERT_TRUE(files::writeAtomic(path, "second"));
    EXPECT_EQ(files::readAll(path), "second");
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

} // namespace
