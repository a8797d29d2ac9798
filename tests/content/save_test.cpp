/*
 * Checks how the progress record is written to SaveGame.dat and read back, down to the exact
 * bytes, and what happens when the file is damaged, unreadable or cut off in the middle of a save.
 * SSaveLoad works on the record its pkgInstance points to, and loadFinish tells the fixture when a
 * load(true) is over. Faults are injected through ScopedSystemCalls, which swaps the system calls
 * for as long as it is in scope. A result is judged from the file's bytes, from the log, or from a
 * second record loaded as if after a restart.
 */
#include "content/SGamePackageSave.h"
#include "content/SSaveLoad.h"
#include "platform/core/base64.h"
#include "platform/files/files.h"
#include "platform/files/system_calls.h"
#include "support/engine_fixture.h"
#include "support/failing_calls.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

using platform::LogLevel;
namespace files = platform::files;
namespace base64 = platform::base64;

namespace {

// The exact text an untouched record is saved as: forty shapes, this key order and no spaces.
// Tests compare it byte for byte, so a new field or another order in the saved record must be
// matched here.
std::string freshJson() {
    std::string shapes;
    for (int i = 0; i < 40; ++i) {
        shapes += i ? ",false" : "false";
    }
    return "{\"shapes\":[" + shapes + "],\"tutorial\":true,\"langSelected\":-1}";
}

// What a fresh process would find in the file: a record loaded from it alone.
SGamePackageSave loadedAfterRestart() {
    // Loading fills whatever record pkgInstance points to, so the pointer is turned to a local
    // record and then put back; the running record keeps its values. load(false) is used so that
    // the visit does not add to the reports.
    SGamePackageSave* running = SSaveLoad::pkgInstance;
    SGamePackageSave restarted;
    SSaveLoad::pkgInstance = &restarted;
    SSaveLoad::load(false);
    SSaveLoad::pkgInstance = running;
    return restarted;
}

class SaveTest : public testsupport::EngineTest {
protected:
    SaveTest() {
        SSaveLoad::loadFinish = [this] { ++reports; };
        // Creating the record also makes it the target of SSaveLoad; with no target, save() writes
        // nothing.
        record = &SGamePackageSave::GetInstance();
    }

    std::string path() const { return dataDir() + "/SaveGame.dat"; }
    void writeFile(const std::string& content) { files::writeAtomic(path(), content); }
    // Both results are dereferenced unchecked, so the file must exist and hold valid Base64 when
    // this is called.
    std::string fileJson() const { return *base64::decode(*files::readAll(path())); }

    // Has to be fetched again after DestroyInstance(), before a test uses it.
    SGamePackageSave* record = nullptr;
    int reports = 0;
};

TEST_F(SaveTest, FirstRunKeepsDefaultsAndReportsOnce) {
    SSaveLoad::load(true);
    EXPECT_EQ(record->shapes, std::vector<bool>(40, false));
    EXPECT_TRUE(record->tutorial);
    EXPECT_EQ(record->langSelected, -1);
    EXPECT_EQ(reports, 1);
    SSaveLoad::load(false);
    SSaveLoad::save();
    SSaveLoad::load(false);
    EXPECT_EQ(reports, 1) << "load(false) never reports, with or without a file";
}

TEST_F(SaveTest, FileIsBase64OfTheExactCompactJson) {
    SSaveLoad::save();
    const std::string content = *files::readAll(path());
    EXPECT_EQ(content, base64::encode(freshJson())) << "no newline, no BOM, standard alphabet";
    EXPECT_EQ(fileJson(), freshJson());

    record->shapes[0] = true;
    record->shapes[39] = true;
    record->tutorial = false;
    record->langSelected = 12;
    SSaveLoad::save();
    std::string expected = freshJson();
    // The order matters: while tutorial is still true, the first "false" is shapes[0] and the last
    // is shapes[39]. Were tutorial replaced first, rfind would hit it instead. The 15 is the
    // length of "tutorial":true with its quotes.
    expected.replace(expected.find("false"), 5, "true");
    expected.replace(expected.rfind("false"), 5, "true");
    expected.replace(expected.find("\"tutorial\":true"), 15, "\"tutorial\":false");
    expected.replace(expected.find("-1"), 2, "12");
    EXPECT_EQ(fileJson(), expected);
}

TEST_F(SaveTest, SavingTwiceGivesIdenticalBytesAndRoundTrips) {
    record->shapes[3] = true;
    record->langSelected = 12; // Hindi, the last language
    SSaveLoad::save();
    const auto first = files::readAll(path());
    SSaveLoad::save();
    EXPECT_EQ(files::readAll(path()), first);

    // A new record starts from defaults, so the values checked below can have come from nowhere
    // but the file.
    SGamePackageSave::DestroyInstance();
    SGamePackageSave& fresh = SGamePackageSave::GetInstance();
    SSaveLoad::load(true);
    EXPECT_TRUE(fresh.shapes[3]);
    EXPECT_EQ(fresh.langSelected, 12);
}

TEST_F(SaveTest, LoadOverwritesInPlaceKeepsAbsentKeysAndIgnoresUnknownOnes) {
    // False is not the default, so the check below can tell a key that keeps its current value
    // from one reset to true.
    record->tutorial = false;
    const SGamePackageSave* before = record;
    writeFile(base64::encode("{\"shapes\":[true],\"langSelected\":2,\"sparkles\":true}"));
    SSaveLoad::load(true);
    EXPECT_EQ(&SGamePackageSave::GetInstance(), before) << "the same record stays in use";
    EXPECT_FALSE(record->tutorial) << "absent key keeps the current value";
    EXPECT_EQ(record->langSelected, 2);
    ASSERT_EQ(record->shapes.size(), 40u) << "a short array is padded";
    EXPECT_TRUE(record->shapes[0]);
    EXPECT_FALSE(record->shapes[1]);
    EXPECT_EQ(reports, 1);
}

TEST_F(SaveTest, LongShapesAreCutAndLanguagesPastTheTableCountAsNotChosen) {
    std::string shapes;
    for (int i = 0; i < 45; ++i) {
        shapes += i ? ",true" : "true";
    }
    // 45 entries are five more than the record holds, and 13 is one past the last language, 12, so
    // it falls back to -1.
    writeFile(base64::encode("{\"shapes\":[" + shapes + "],\"langSelected\":13}"));
    SSaveLoad::load(false);
    EXPECT_EQ(record->shapes, std::vector<bool>(40, true));
    EXPECT_EQ(record->langSelected, -1);
}

TEST_F(SaveTest, DamagedFileKeepsDefaultsIsMovedAsideAndStillReports) {
    // Each case fails at a later stage: decoding, the text encoding (C0 AF is never valid UTF-8),
    // parsing (the closing brace is absent), and the kind of the top-level value. The middle two
    // carry tutorial false, so the check for true shows that nothing of a damaged file is applied.
    const std::pair<const char*, std::string> cases[] = {
        {"bad Base64", "not*base64!"},
        {"bad UTF-8", base64::encode("{\"tutorial\":false,\"x\":\"\xc0\xaf\"}")},
        {"bad JSON", base64::encode("{\"tutorial\":false")},
        {"not an object", base64::encode("[false]")},
    };
    for (const auto& [what, content] : cases) {
        SCOPED_TRACE(what);
        // Every case starts with a fresh record and no .bad file, so neither values nor a kept
        // file can carry over from the one before.
        SGamePackageSave::DestroyInstance();
        record = &SGamePackageSave::GetInstance();
        files::remove(path() + ".bad");
        writeFile(content);
        reports = 0;
        log.clear();
        SSaveLoad::load(true);
        EXPECT_TRUE(record->tutorial);
        EXPECT_EQ(record->shapes, std::vector<bool>(40, false));
        EXPECT_EQ(reports, 1);
        EXPECT_TRUE(log.contains(LogLevel::Warning, "SaveGame.dat.bad"));
        EXPECT_FALSE(files::exists(path()));
        EXPECT_EQ(files::readAll(path() + ".bad"), content) << "nothing is lost";
    }
}

TEST_F(SaveTest, DamagedFilesAreKeptFiveDeepTheNewestFirst) {
    // "damaged 0" to "damaged 6" are not Base64, so each load moves the file aside and frees the
    // name for the next.
    for (int n = 0; n < 7; ++n) {
        writeFile("damaged " + std::to_string(n));
        SSaveLoad::load(false);
    }
    for (int age = 0; age < 5; ++age) {
        // Age 0 is plain .bad and older ones are numbered: .bad holds "damaged 6", .bad.1 holds
        // "damaged 5" and .bad.4 holds "damaged 2". Numbers 0 and 1 have dropped out.
        const std::string kept = path() + ".bad" + (age ? "." + std::to_string(age) : "");
        EXPECT_EQ(files::readAll(kept), "damaged " + std::to_string(6 - age)) << kept;
    }
    EXPECT_FALSE(files::exists(path() + ".bad.5")) << "the oldest go";
}

// A save file that is there but cannot be read: the record plays on defaults, the file stays as
// it was, and no save of this run replaces it.
class UnreadableSaveTest : public SaveTest {
protected:
    // Leaves a file with figure 1 done, remembers its raw bytes, and then starts on a fresh
    // record. From here shapes[1] is true in the file and false in memory, which is how the tests
    // tell whether the file was read.
    UnreadableSaveTest() {
        record->shapes[1] = true;
        SSaveLoad::save();
        progress = *files::readAll(path());
        SGamePackageSave::DestroyInstance();
        record = &SGamePackageSave::GetInstance();
    }

    // The callback must call load(true) once and then save. Since reports is not reset here, the
    // check for 1 holds for one call per test.
    void expectLeftAlone(const std::function<void()>& loadAndPlay) {
        log.clear();
        loadAndPlay();
        EXPECT_FALSE(record->shapes[1]) << "defaults in memory";
        EXPECT_EQ(reports, 1) << "start-up goes on";
        EXPECT_TRUE(log.contains(LogLevel::Error, "Cannot read the save file"));
        EXPECT_TRUE(log.contains(LogLevel::Warning, "Progress not saved"));
        EXPECT_FALSE(files::exists(path() + ".bad")) << "an unread file is not called damaged";
        EXPECT_FALSE(files::exists(path() + ".tmp"));
    }
    // Plays on after the load: a figure done and saved.
    void unlockAndSave() {
        record->shapes[2] = true;
        SSaveLoad::save();
    }

    std::string progress;
};

TEST_F(UnreadableSaveTest, AFailingDiskLeavesTheFileWholeForTheNextStart) {
    expectLeftAlone([this] {
        // The faults are declared before the scope that uses them, so they outlive it. Both end
        // with the callback, and the checks after it read the disk normally.
        testsupport::FailingCalls failing;
        failing.failEvery = "read";
        failing.error = EIO;
        files::ScopedSystemCalls scope(failing);
        SSaveLoad::load(true);
        unlockAndSave();
    });
    EXPECT_TRUE(log.contains(LogLevel::Error, "Input/output error"));
    EXPECT_EQ(files::readAll(path()), progress);
    EXPECT_TRUE(loadedAfterRestart().shapes[1]) << "the next start finds the child's progress";
}

TEST_F(UnreadableSaveTest, AFolderInThePlaceOfTheFileStaysAsItIs) {
    files::remove(path());
    // The inner folder makes the directory non-empty and shows afterwards that its content was
    // left alone.
    ASSERT_TRUE(files::makeDirectories(path() + "/inside"));
    expectLeftAlone([this] {
        SSaveLoad::load(true);
        unlockAndSave();
    });
    EXPECT_TRUE(log.contains(LogLevel::Error, "Is a directory"));
    EXPECT_TRUE(std::filesystem::is_directory(path() + "/inside"));
}

TEST_F(UnreadableSaveTest, AFileWithoutReadPermissionKeepsItsBytes) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads a file whatever its permissions; the failing-disk case "
                        "covers root";
    }
    std::filesystem::permissions(path(), std::filesystem::perms::none);
    expectLeftAlone([this] {
        SSaveLoad::load(true);
        unlockAndSave();
    });
    // Permission is given back before the bytes are compared, since readAll could not open the
    // file otherwise.
    std::filesystem::permissions(path(), std::filesystem::perms::owner_all);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Permission denied"));
    EXPECT_EQ(files::readAll(path()), progress);
}

TEST_F(SaveTest, AKeyOfTheWrongTypeKeepsOnlyItsOwnField) {
    // Apart from the bad key, each file holds figure 1 done, the tutorial over and French.
    const std::pair<std::string, std::string> cases[] = {
        {"shapes", R"({"shapes":[false,1],"tutorial":false,"langSelected":7})"},
        {"tutorial", R"({"shapes":[false,true],"tutorial":"no","langSelected":7})"},
        {"langSelected", R"({"shapes":[false,true],"tutorial":false,"langSelected":"fr"})"},
        {"langSelected", R"({"shapes":[false,true],"tutorial":false,"langSelected":4294967296})"},
    };
    // The first item of each pair names the bad key. 4294967296 is 2 to the 32nd: cut to 32 bits
    // it would become 0 and pass for a language, so it has to be refused like a wrong type.
    for (const auto& [bad, json] : cases) {
        SCOPED_TRACE(json);
        SGamePackageSave::DestroyInstance();
        record = &SGamePackageSave::GetInstance();
        writeFile(base64::encode(json));
        log.clear();
        SSaveLoad::load(false);
        // The bad key's field keeps its default (shapes[1] false, tutorial true, langSelected -1),
        // while the other two take the file's values. One wrong element is enough to refuse the
        // whole shapes array.
        EXPECT_EQ(record->shapes[1], bad != "shapes");
        EXPECT_EQ(record->tutorial, bad == "tutorial");
        EXPECT_EQ(record->langSelected, bad == "langSelected" ? -1 : 7);
        EXPECT_TRUE(log.contains(LogLevel::Warning,
                                 "Save file: \"" + bad + "\" has a value of the wrong type"));
        EXPECT_TRUE(files::exists(path())) << "a readable file stays where it is";
        EXPECT_FALSE(files::exists(path() + ".bad"));
    }
}

TEST_F(SaveTest, ASaveFileEndingInALineBreakKeepsItsProgress) {
    // The line break stands outside the Base64 text. It must not get the file treated as damaged
    // and moved to .bad.
    writeFile(base64::encode("{\"shapes\":[true],\"tutorial\":false,\"langSelected\":3}") + "\n");
    SSaveLoad::load(false);
    EXPECT_TRUE(record->shapes[0]);
    EXPECT_FALSE(record->tutorial);
    EXPECT_EQ(record->langSelected, 3);
    EXPECT_FALSE(files::exists(path() + ".bad"));
}

TEST_F(SaveTest, FailedSaveLeavesThePreviousFileWholeAndLogsAnError) {
    SSaveLoad::save();
    const auto before = files::readAll(path());
    ASSERT_TRUE(files::makeDirectories(path() + ".tmp")); // the temporary cannot be created
    record->tutorial = false;
    SSaveLoad::save();
    EXPECT_EQ(files::readAll(path()), before);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Saving the progress failed"));
}

TEST_F(SaveTest, SaveInterruptedAtAnyStepLeavesALoadableSave) {
    record->shapes[1] = true;
    SSaveLoad::save();
    // With no fault set, it lets the calls through and notes their names, which gives the list of
    // steps to break one by one below.
    testsupport::FailingCalls recorder;
    {
        files::ScopedSystemCalls scope(recorder);
        SSaveLoad::save();
    }
    const auto steps = recorder.steps;
    // The temporary made afresh, written, on disk and closed before it replaces the file; then
    // the folder, so that the rename itself survives a power cut.
    ASSERT_EQ(steps, (std::vector<std::string>{"unlink", "open", "write", "fsync", "close",
                                               "rename", "open", "fsync", "close"}));
    // The index of the rename, 5 in the list above: the point where the new save takes the place
    // of the old.
    const auto renameStep = std::find(steps.begin(), steps.end(), "rename") - steps.begin();

    for (const bool crash : {false, true}) {
        for (int step = 0; step < static_cast<int>(steps.size()); ++step) {
            SCOPED_TRACE((crash ? "crash at " : "error at ") + steps[step] + " #" +
                         std::to_string(step));
            // Saved without faults first, so the file holds shapes[2] false and the interrupted
            // save tries to make it true. That one flag then tells the old save from the new.
            record->shapes[2] = false;
            SSaveLoad::save();
            record->shapes[2] = true;
            testsupport::FailingCalls faults;
            faults.failAtStep = step;
            faults.crash = crash;
            faults.error = EIO;
            // A crash comes out as an exception. Leaving the block ends the scope, so the load
            // that follows uses the normal system calls again.
            try {
                files::ScopedSystemCalls scope(faults);
                SSaveLoad::save();
            } catch (const testsupport::FailingCalls::Crashed&) {
            }
            const SGamePackageSave found = loadedAfterRestart();
            EXPECT_TRUE(found.shapes[1]) << "the previous save is whole";
            EXPECT_FALSE(files::exists(path() + ".bad")) << "nothing loaded was damaged";
            // Once the rename is done only the folder's sync is left: the new save is in place.
            EXPECT_EQ(found.shapes[2], step > renameStep);
            // After a crash no code is left to run the clean-up, so a leftover temporary is
            // checked for only after an error.
            if (!crash) {
                EXPECT_FALSE(files::exists(path() + ".tmp")) << "a failed save cleans up";
            }
            EXPECT_TRUE(record->shapes[2]) << "nothing is lost in memory";
        }
    }
}

TEST_F(SaveTest, FullDiskAndReadOnlyFolderLogClearlyAndTheGameGoesOn) {
    const struct {
        const char* kind;
        int error;
        const char* reason;
    } cases[] = {
        {"write", ENOSPC, "No space left on device"},
        {"open", EROFS, "Read-only file system"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // Each case begins with a good save holding tutorial true, so the failed save of false can
        // be told from it.
        record->tutorial = true;
        SSaveLoad::save();
        const auto before = files::readAll(path());
        record->tutorial = false;
        log.clear();
        {
            testsupport::FailingCalls faults;
            faults.failEvery = c.kind;
            faults.error = c.error;
            files::ScopedSystemCalls scope(faults);
            SSaveLoad::save();
            // The frames run while the calls still fail, to show that the game carries on under
            // the fault.
            frames(3);
        }
        EXPECT_TRUE(log.contains(LogLevel::Error, c.reason));
        EXPECT_TRUE(log.contains(LogLevel::Error, "Saving the progress failed"));
        EXPECT_EQ(files::readAll(path()), before);
        EXPECT_FALSE(record->tutorial) << "the change waits in memory";
        // The faults are gone with their scope; saving again, with no new change to the record,
        // must bring the file up to date.
        SSaveLoad::save();
        EXPECT_FALSE(loadedAfterRestart().tutorial) << "and reaches the file once there is room";
    }
}

TEST_F(SaveTest, ResetDetachesTheTargetOnlyWhenAFileExists) {
    SSaveLoad::resetSave(); // no file: nothing at all
    // This save still writes, which shows that the reset before it, finding no file, left the
    // target attached.
    SSaveLoad::save();
    EXPECT_TRUE(files::exists(path()));
    EXPECT_EQ(log.count("Save obj Failed"), 0);

    // Now there is a file: the reset deletes it and detaches the record, so later saves write
    // nothing and log at Info level, not as an error.
    SSaveLoad::resetSave();
    EXPECT_FALSE(files::exists(path()));
    SSaveLoad::save();
    EXPECT_FALSE(files::exists(path()));
    EXPECT_TRUE(log.contains(LogLevel::Info, "Save obj Failed"));
    SGamePackageSave::GetInstance();
    SSaveLoad::save();
    EXPECT_FALSE(files::exists(path())) << "GetInstance does not attach the record again";
}

TEST_F(SaveTest, NoSaveTargetNeitherCrashesNorWritesAndStillReports) {
    // Destroying the record leaves SSaveLoad without a target. load(true) must still call
    // loadFinish, so that whatever waits for it goes on.
    SGamePackageSave::DestroyInstance();
    SSaveLoad::save();
    SSaveLoad::load(true);
    EXPECT_FALSE(files::exists(path()));
    EXPECT_EQ(reports, 1);
}

} // namespace
