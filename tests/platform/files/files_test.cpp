/*
 * Checks that files::writeAtomic replaces a file whole or leaves the old content, and that
 * files::readAll gives the content or a reason. Some failures are staged on the real disk with
 * folders, pipes and links in the way. Others come from subclasses of SystemCalls, put in place
 * through ScopedSystemCalls, that override single calls and leave the rest real. The temporary
 * beside the target, named with .tmp added, is the point where most of the write cases interfere.
 */
#include "platform/assets/assets.h"
#include "platform/files/files.h"
#include "platform/files/system_calls.h"
#include "support/engine_fixture.h"
#include "support/failing_calls.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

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

// Writes at most `most` bytes a call: 0 models a disk that takes nothing more.
class TrickleCalls : public files::SystemCalls {
public:
    explicit TrickleCalls(size_t most) : most_(most) {}
    ssize_t write(int fd, const void* data, size_t size) override {
        // Passing on a smaller size makes a real short write, so the bytes reach the disk.
        // Returning 0 reports no progress and sets no errno, so the "No space left on device"
        // expected below has to come from the code that called write.
        return most_ ? SystemCalls::write(fd, data, std::min(size, most_)) : 0;
    }

private:
    size_t most_;
};

TEST_F(FilesTest, ShortWritesAreFinishedAndAWriteThatTakesNothingFails) {
    const std::string path = dataDir() + "/file.txt";
    ASSERT_TRUE(files::writeAtomic(path, "kept"));
    {
        TrickleCalls trickle(2);
        files::ScopedSystemCalls scope(trickle);
        // The text has 27 bytes, so it takes 13 writes of two bytes and one of a single byte.
        ASSERT_TRUE(files::writeAtomic(path, "written two bytes at a time"));
    }
    EXPECT_EQ(files::readAll(path), "written two bytes at a time");

    TrickleCalls stuck(0);
    // Locals are destroyed in reverse order, so the scope ends before the calls object it was
    // given; keep them declared in this order.
    files::ScopedSystemCalls scope(stuck);
    EXPECT_FALSE(files::writeAtomic(path, "never")) << "and does not loop for ever";
    EXPECT_EQ(files::readAll(path), "written two bytes at a time");
    EXPECT_FALSE(files::exists(path + ".tmp"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "No space left on device"));
}

TEST_F(FilesTest, AReadGivesTheWholeFileOrTheReasonWithoutThrowing) {
    const std::string path = dataDir() + "/file.bin";
    // The length is given because the literal would otherwise end at the zero byte, after "with".
    const std::string bytes("with\0a nul byte and more", 24);
    ASSERT_TRUE(files::writeAtomic(path, bytes));
    EXPECT_EQ(files::readAll(path), bytes);
    const std::string pipe = dataDir() + "/pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    // Only the absent file counts as missing. The other three exist but cannot be read, and a
    // caller can tell the two apart.
    const struct {
        const char* what;
        std::string path;
        const char* reason;
        bool missing;
    } cases[] = {
        {"no file", dataDir() + "/none", "No such file or directory", true},
        {"a folder", dataDir(), "Is a directory", false},
        // The process's own memory fails its first read, as a failing disk does.
        {"a failing read", "/proc/self/mem", "Input/output error", false},
        {"a pipe, which would block", pipe, "Not a regular file", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = files::readAll(c.path);
        EXPECT_FALSE(read);
        EXPECT_EQ(read.error(), c.reason);
        EXPECT_EQ(read.missing(), c.missing);
    }

    testsupport::FailingCalls failing;
    failing.failEvery = "read";
    failing.error = EIO;
    files::ScopedSystemCalls scope(failing);
    const auto read = files::readAll(path);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.error(), "Input/output error");
    // The exact list also shows that a read failing with EIO is not tried again.
    EXPECT_EQ(failing.steps, (std::vector<std::string>{"open", "read", "close"}))
        << "the file is closed after a failed read";
}

TEST_F(FilesTest, AContentFileReplacedByAFolderIsLoggedAndLeftOut) {
    ASSERT_TRUE(files::makeDirectories(dataDir() + "/languages.json"));
    Assets::instance().setRoot(dataDir());
    EXPECT_FALSE(Assets::instance().dataAsset("languages"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Is a directory"));
}

// Reads with a plain stream, so the victim is checked without the code under test. A file that
// cannot be opened gives an empty string.
std::string contentOf(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file outside the folder, and a link to it planted where the temporary goes.
class PlantedLinkTest : public FilesTest {
protected:
    // The members below are initialised before this body runs, in the order of their declaration,
    // so victim is ready here and temporary can be made from path.
    PlantedLinkTest() {
        files::makeDirectories(dataDir() + "/elsewhere");
        std::ofstream(victim) << "not the game's";
    }
    const std::string victim = dataDir() + "/elsewhere/victim.txt";
    const std::string path = dataDir() + "/SaveGame.dat";
    const std::string temporary = path + ".tmp";
};

TEST_F(PlantedLinkTest, AStaleTemporaryOrALinkInItsPlaceIsRemovedNotWrittenThrough) {
    // Both calls take the existing file first and the new name second, so one table serves for
    // both kinds of link.
    const std::pair<const char*, int (*)(const char*, const char*)> plants[] = {
        {"symbolic link", ::symlink},
        {"hard link", ::link},
    };
    for (const auto& [what, plant] : plants) {
        SCOPED_TRACE(what);
        ASSERT_EQ(plant(victim.c_str(), temporary.c_str()), 0);
        ASSERT_TRUE(files::writeAtomic(path, "progress"));
        EXPECT_EQ(contentOf(victim), "not the game's");
        EXPECT_EQ(files::readAll(path), "progress");
        struct stat st {};
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        // lstat does not follow a link, so a symbolic link moved into place would fail S_ISREG. A
        // hard link to the victim would pass that but show a link count of 2.
        EXPECT_TRUE(S_ISREG(st.st_mode) && st.st_nlink == 1) << "a file of its own";
    }
    std::ofstream(temporary) << "left by a save cut short";
    ASSERT_TRUE(files::writeAtomic(path, "again"));
    EXPECT_EQ(files::readAll(path), "again");
}

// Plants a link at the temporary's name just after it was cleared, as a race would.
class RacingCalls : public files::SystemCalls {
public:
    explicit RacingCalls(std::string target) : target_(std::move(target)) {}
    int unlink(const char* path) override {
        // The real unlink runs first, so the name is free for the link; the caller gets its result
        // and learns nothing of the link.
        const int result = SystemCalls::unlink(path);
        ::symlink(target_.c_str(), path);
        return result;
    }

private:
    std::string target_;
};

TEST_F(PlantedLinkTest, ALinkPlantedAfterTheTemporaryWasClearedIsNotFollowed) {
    RacingCalls racing(victim);
    files::ScopedSystemCalls scope(racing);
    // "File exists" is the text of EEXIST, the answer of an exclusive create, which refuses a name
    // that is taken even by a symbolic link. An ordinary open for writing would follow the link
    // and change the victim.
    EXPECT_FALSE(files::writeAtomic(path, "progress"));
    EXPECT_EQ(contentOf(victim), "not the game's");
    EXPECT_TRUE(log.contains(LogLevel::Error, "File exists"));
}

} // namespace
