/*
 * Tries the file functions, values, value lists and the key-value store, above all when things go
 * wrong: a full disk, a link or pipe in a file's place, damaged bytes, or a kill in the middle of
 * a write. The tests work in the data folder. Where a failure should be reported, they name its
 * text first and then count its lines with timesLogged(). Kills are done to a forked child, whose
 * leftovers the parent then reads. A store saves its changes on flush() or when it is destroyed,
 * so many tests open a second store to see what is in the file.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>

#include "Tests/Driver/EngineTest.h"
#include "Tests/Driver/FullDisk.h"

using namespace engine;
using namespace driver;

namespace {

using Storage = EngineTest;

/// Runs the work while no file can grow.
bool onFullDisk(const std::function<bool()>& work) {
    // The disk is full only while this object lives, so the work must do its writing before it
    // returns.
    const driver::FullDisk full(0);
    return work();
}

std::string storePath() {
    return dataFolder() + "store.db";
}

Value photoList() {
    // The date needs a double: near 1780000000 a float has steps of 128 and would lose the .25.
    // The name has characters that are markup in XML, and others beyond ASCII.
    const ValueMap photo{{"no", 7}, {"date", 1780000000.25}, {"name", "<a & b> 照片"}, {"shared", true}};
    return ValueVector{photo, ValueMap{{"tags", ValueVector{false, "", -3}}}};
}

TEST_F(Storage, EarlierSearchPathsWinAndTheRootComesLast) {
    // Each file holds its own name, so what is read tells which one was found.
    for (const char* name : {"a/both", "b/both", "b/second", "both", "root"}) files::write(dataFolder() + name, name);
    const std::string assets = files::assetRoot();
    files::setAssetRoot(dataFolder());
    files::addSearchPath("a");
    files::addSearchPath("b");
    EXPECT_EQ(files::read("both"), "a/both");
    EXPECT_EQ(files::read("second"), "b/second");
    EXPECT_EQ(files::read("root"), "root");
    // A folder does not count as a file, though "a" is there under the root.
    EXPECT_FALSE(files::exists("a"));
    expectError("nowhere.txt");
    EXPECT_FALSE(files::read("nowhere.txt"));
    // The root is not part of the fixture's own members, so the test puts it back itself.
    files::setAssetRoot(assets);
}

// Each kept file costs one line when it cannot be written, however often it fails, and one when it can be again.
TEST_F(Storage, AFailedWriteLeavesTheOldFileAndNoDraftAndCostsOneLineUntilItIsWrittenAgain) {
    const std::string list = dataFolder() + "photoData", drawing = dataFolder() + "screen.png";
    ASSERT_TRUE(files::write(list, "old"));
    expectError("cannot write");
    for (int attempt = 0; attempt < 3; ++attempt) {
        for (const std::string& path : {list, drawing})
            EXPECT_FALSE(onFullDisk([&] { return files::write(path, "new"); }));
    }
    // Two files that fail three times each give two lines, not six.
    EXPECT_EQ(timesLogged("cannot be saved"), 2);
    EXPECT_EQ(files::read(list), "old");
    EXPECT_FALSE(files::versionOf(drawing));
    for (const std::string& path : {list, drawing}) EXPECT_FALSE(files::versionOf(path + ".part")) << path;
    EXPECT_TRUE(files::write(list, "new"));
    EXPECT_TRUE(files::write(list, "newer"));
    EXPECT_EQ(timesLogged("can be written again"), 1);
    EXPECT_FALSE(onFullDisk([&] { return files::write(list, "lost"); }));
    // The successful writes in between ended the silence for this file, so its new failure is
    // reported again.
    EXPECT_EQ(timesLogged("cannot be saved"), 3);
    EXPECT_EQ(files::read(list), "newer");
}

/// What may lie where a kept file should be, put there by another program or a hostile hand.
struct OtherKind {
    const char* fault;
    // Gives 0 when it worked, like the system calls it uses. Only the link needs the outside path.
    int (*place)(const std::string& path, const std::string& outside);
};

const OtherKind kOtherKinds[] = {
    {"it is a folder", [](const std::string& path, const std::string&) { return mkdir(path.c_str(), 0755); }},
    {"it is a symbolic link",
     [](const std::string& path, const std::string& outside) { return symlink(outside.c_str(), path.c_str()); }},
    {"it is a pipe", [](const std::string& path, const std::string&) { return mkfifo(path.c_str(), 0600); }},
};

/// Each kind of kept file, used once in a fresh folder: it gives what it then holds.
const std::pair<const char*, std::string (*)(const std::string& path)> kKeptFiles[] = {
    {"photoData",
     [](const std::string& path) {
         files::write(path, "fresh");
         return files::read(path).value_or("");
     }},
    {"settings.db",
     [](const std::string& path) {
         // The first store is destroyed at the end of this statement and saves then, so the second
         // one reads the file and not the memory of the first.
         KeyValueStore(path).setString("day", "fresh");
         return KeyValueStore(path).getString("day");
     }},
};

TEST_F(Storage, AnythingButAFileInAKeptFilesPlaceIsSetAsideWithOneLineAndALinkIsNeverFollowed) {
    const std::string outside = dataFolder() + "another program/its.db";
    ASSERT_TRUE(files::write(outside, "another program's own file"));
    // Compared again after each case, besides the bytes themselves.
    const auto outsideBefore = files::versionOf(outside);
    allowErrors("damaged");
    for (const auto& [name, use] : kKeptFiles) {
        for (const OtherKind& kind : kOtherKinds) {
            SCOPED_TRACE(std::string(name) + ", " + kind.fault);
            // The folder is named after both the file and the kind, so that each of the 2 * 3
            // cases has a path of its own and timesLogged(path) counts only its own line.
            const std::string folder = dataFolder() + name + "/" + kind.fault + "/", path = folder + name;
            ASSERT_TRUE(std::filesystem::create_directories(folder));
            ASSERT_EQ(kind.place(path, outside), 0);
            EXPECT_EQ(use(path), "fresh");
            EXPECT_EQ(timesLogged(path), 1);
            EXPECT_EQ(timesLogged("\"" + path + "\" (" + kind.fault + ")"), 1) << "the one line says what it is";
            EXPECT_EQ(files::kindFault(path), "");
            EXPECT_EQ(files::kindFault(path + ".damaged"), kind.fault) << "set aside as it was";
            EXPECT_EQ(files::read(outside), "another program's own file");
            EXPECT_TRUE(files::versionOf(outside) == outsideBefore) << "the link's target untouched";
        }
    }
}

TEST_F(Storage, ADraftThatIsALinkIsSetAsideAndNeverWrittenThrough) {
    const std::string outside = dataFolder() + "another program/its.db", path = dataFolder() + "photoData";
    ASSERT_TRUE(files::write(outside, "another program's own file"));
    // A write goes to the ".part" file first, so a link in that place would lead the new bytes
    // into the other program's file.
    ASSERT_EQ(symlink(outside.c_str(), (path + ".part").c_str()), 0);
    expectError("it is a symbolic link");
    EXPECT_TRUE(files::write(path, "fresh"));
    EXPECT_EQ(files::read(path), "fresh");
    EXPECT_EQ(files::read(outside), "another program's own file");
    EXPECT_EQ(files::kindFault(path + ".part.damaged"), "it is a symbolic link");
}

TEST_F(Storage, TextsReadAsNumbersAndFlags) {
    const std::tuple<const char*, int, float, bool> cases[] = {
        {"", 0, 0, false},   {"0", 0, 0, false},       {"false", 0, 0, false},          {"-2.75", -2, -2.75f, true},
        {"nan", 0, 0, true}, {" 12abc", 12, 12, true}, {"1e10", INT32_MAX, 1e10, true},
    };
    // A number is read as far as it goes, so " 12abc" gives 12, and -2.75 loses its fraction
    // toward zero. 1e10 is held at the largest int. "nan" counts as 0 but is still a true flag,
    // since it is none of the empty text, "0" and "false".
    for (const auto& [text, integer, real, flag] : cases) {
        const Value value(text);
        EXPECT_EQ(std::tuple(value.asInt(), value.asFloat(), value.asBool()), std::tuple(integer, real, flag)) << text;
    }
    // Looking up a key in something that is no map gives a null value, which can be looked into
    // again.
    EXPECT_TRUE(Value(3)["no"]["map"].isNull());
}

TEST_F(Storage, AValueListComesBackAsItWasWritten) {
    ASSERT_TRUE(writeValueList(dataFolder() + "list", photoList()));
    EXPECT_TRUE(readValueList(dataFolder() + "list") == photoList());
}

TEST_F(Storage, ADamagedValueListIsNullWithOneLine) {
    std::string deep = "<plist>";
    // So deep a nesting could exhaust the stack of a reader that calls itself for each level; it
    // must be refused like any other fault.
    for (int i = 0; i < 50'000; ++i) deep += "<array>";
    for (int i = 0; i < 50'000; ++i) deep += "</array>";
    expectError("bad.plist");
    int lines = 0;
    // Besides the deep one: a key without a value, a text that is cut off, and an empty file.
    for (const std::string& text : {deep + "</plist>", std::string("<plist><dict><key>a</key></dict></plist>"),
                                    std::string("<plist><array><string>cut"), std::string()}) {
        files::write(dataFolder() + "bad.plist", text);
        EXPECT_TRUE(readValueList(dataFolder() + "bad.plist").isNull());
        EXPECT_EQ(timesLogged("bad.plist"), ++lines);
    }
    writeValueList(dataFolder() + "good.plist", photoList());
    // The results do not matter here, as a damaged copy may still be readable; the reader only has
    // to survive.
    forDamagedCopies(dataFolder() + "good.plist", "copy.plist", readValueList);
}

TEST_F(Storage, TheStoreKeepsEveryKindAndForgetsWhatWasRemoved) {
    {
        KeyValueStore store(storePath());
        store.setBool("flag", true);
        store.setInt("gone", 1);
        // The quote in the key would break a statement that is put together from plain text, and
        // "007" must not come back as the number 7.
        store.setString("it's", "007");
        // Puts "gone" into the file, so that remove() has to delete it there and not just drop a
        // change that waits.
        store.flush();
        store.remove("gone");
        store.setFloat("best", 0.1f);
    }
    const KeyValueStore store(storePath());
    EXPECT_TRUE(store.getBool("flag"));
    EXPECT_EQ(store.getInt("gone", 20), 20);
    EXPECT_EQ(store.getString("it's"), "007");
    EXPECT_EQ(store.getFloat("best"), 0.1f);
}

constexpr int kKeysPerFlush = 40;

/// Flushes one generation of values after another, and says through the pipe when the first is saved.
[[noreturn]] void flushForEver(int pipe) {
    KeyValueStore store(storePath());
    // Goes on from the last saved generation. The value begins with the number and then has only
    // dots, so getInt() still reads it.
    for (int generation = store.getInt("0") + 1;; ++generation) {
        for (int key = 0; key < kKeysPerFlush; ++key) {
            // The 500 dots bring a flush to more than 20,000 bytes, which gives the kill more time
            // to strike within one.
            store.setString(std::to_string(key), std::to_string(generation) + std::string(500, '.'));
        }
        if (!store.flush()) _exit(1);
        // Closing the pipe is the message: the parent's read() then ends. It happens once, because
        // the exchange leaves -1 behind.
        if (pipe >= 0) close(std::exchange(pipe, -1));
    }
}

void killWhileFlushing(int microseconds) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) flushForEver(ends[1]);
    // The parent has to close its own copy of the writing end, or its read() would never see the
    // end of the pipe.
    close(ends[1]);
    char none;
    // Nothing is ever written, so 0 means that the child closed its end: the first generation is
    // saved, or the child has ended, which the check of the status below would show.
    EXPECT_EQ(read(ends[0], &none, 1), 0);
    close(ends[0]);
    usleep(microseconds);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
}

TEST_F(Storage, AKillDuringFlushesLeavesTheOldValuesOrTheNew) {
    int earlier = 0;
    for (int round = 0; round < 25; ++round) {
        // The kill comes from 0 to 24 * 700 = 16,800 microseconds after the first save, to hit
        // different moments of a flush.
        killWhileFlushing(round * 700);
        const KeyValueStore store(storePath());
        const int generation = store.getInt("0");
        // Each child saves at least one generation before it is killed, so the number must grow in
        // every round.
        EXPECT_GT(generation, std::exchange(earlier, generation));
        // A flush counts as a whole or not at all, so no key may be of another generation than key
        // "0".
        for (int key = 1; key < kKeysPerFlush; ++key) ASSERT_EQ(store.getInt(std::to_string(key)), generation);
    }
}

// Every file that the game writes whole (the list of photos, each photo, the drawing and the picture to share) is
// written by this one function. Here its draft is a pipe, so that the writer waits in the middle until it is killed.
TEST_F(Storage, AKillInTheMiddleOfWritingAFileLeavesTheOldOne) {
    const std::string path = dataFolder() + "photoData", draft = path + ".part";
    // This is 1 MiB, far more than a pipe holds by default on Linux, so the writer is still
    // waiting when half of it has been read.
    const std::string bytes(1 << 20, 'n');
    files::write(path, "the old list");
    ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0);
    const pid_t child = fork();
    if (child == 0) _exit(files::write(path, bytes) ? 0 : 1);
    // Opening a pipe waits for the other side, so this returns only once the child has begun to
    // write the draft.
    const int reader = open(draft.c_str(), O_RDONLY);
    std::string half(bytes.size() / 2, '\0');
    for (size_t done = 0; done < half.size();) {
        // A pipe gives only what is in it at the moment, so the half is gathered in many reads.
        const ssize_t got = read(reader, half.data() + done, half.size() - done);
        ASSERT_GT(got, 0);
        done += got;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // The reading end stays open until the child is dead; closed earlier, it would end the child's
    // write in another way than by this kill.
    close(reader);
    EXPECT_TRUE(WIFSIGNALED(status)) << "killed while it waited to write the rest";
    EXPECT_EQ(files::read(path), "the old list");
    // The pipe must go first, since nobody would read from it during the next write.
    files::remove(draft);
    EXPECT_TRUE(files::write(path, bytes));
    EXPECT_EQ(files::read(path), bytes);
}

TEST_F(Storage, ADamagedStoreIsMovedAsideAndNeverOverAnEarlierOne) {
    expectError("damaged settings");
    for (const char* garbage : {"the first file that is no database", "the second file that is no database"}) {
        files::write(storePath(), garbage);
        // Finds the garbage, moves it aside and saves into a new file when the temporary store is
        // destroyed.
        KeyValueStore(storePath()).setInt("day", 2);
        EXPECT_EQ(KeyValueStore(storePath()).getInt("day"), 2);
    }
    EXPECT_EQ(files::read(storePath() + ".damaged"), "the first file that is no database");
    // The name ".damaged" is taken by the first file, so the second gets a number.
    EXPECT_EQ(files::read(storePath() + ".damaged2"), "the second file that is no database");
}

TEST_F(Storage, AnEmptyFileIsADamagedStoreButAStoreThatWasNeverChangedIsNot) {
    { const KeyValueStore opened(storePath()); }
    // The store opened and closed above was never changed, and whatever it left behind must not
    // pass for damage.
    EXPECT_TRUE(KeyValueStore(storePath()).values().empty());
    EXPECT_EQ(timesLogged("damaged settings"), 0);
    // A file that is there but empty is another matter: it is set aside and reported.
    files::write(storePath(), "");
    expectError("damaged settings");
    KeyValueStore(storePath()).setInt("day", 2);
    EXPECT_EQ(timesLogged("(it is empty)"), 1);
    EXPECT_EQ(files::read(storePath() + ".damaged"), "");
    EXPECT_EQ(KeyValueStore(storePath()).getInt("day"), 2);
}

TEST_F(Storage, AStoreSavesAgainWhateverWasDoneToItsFile) {
    {
        KeyValueStore store(storePath());
        // Gives the file enough content for the damage to strike in different places.
        for (int key = 0; key < 200; ++key) store.setString(std::to_string(key), std::string(30, 'x'));
    }
    forDamagedCopies(storePath(), "copy.db", [](const std::string& path) {
        KeyValueStore(path).setInt("day", 3);
        EXPECT_EQ(KeyValueStore(path).getInt("day"), 3);
    });
}

TEST_F(Storage, AFullDiskIsReportedOnceAndTheChangesAreSavedLater) {
    KeyValueStore store(storePath());
    expectError("cannot be saved");
    for (int day : {1, 2, 3}) {
        // A failed flush keeps the change waiting, so the store still has the last day, 3, to save
        // once there is room.
        store.setInt("day", day);
        EXPECT_FALSE(onFullDisk([&] { return store.flush(); }));
    }
    EXPECT_EQ(timesLogged("cannot be saved"), 1);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(timesLogged("can be written again"), 1);
    // Read by another store, so the value comes from the file.
    EXPECT_EQ(KeyValueStore(storePath()).getInt("day"), 3);
}

TEST_F(Storage, OnAFullDiskAStoreIsStillReadWithTheLogThatAKillLeft) {
    KeyValueStore running(storePath());
    running.setInt("day", 4);
    // The store stays open after the flush, so that its latest values may still be in the
    // write-ahead log, the "-wal" file. Copying both files now gives what a kill would leave.
    running.flush();
    // A question mark would begin the query if the path were taken for a URI, and the name would
    // be cut there.
    const std::string left = dataFolder() + "left?.db";
    for (const char* part : {"", "-wal"}) files::write(left + part, files::read(storePath() + part).value());
    EXPECT_TRUE(onFullDisk([&] { return KeyValueStore(left).getInt("day") == 4; }));
}

TEST_F(Storage, WithNoFolderToWriteInTheValuesLastInMemory) {
    // No folder can be made under /proc, so there is no place at all for the file of the settings.
    files::setWritablePath("/proc/kelbra");
    expectError("cannot be saved");
    for (int day : {1, 2}) {
        settings().setInt("day", day);
        EXPECT_FALSE(settings().flush());
        EXPECT_EQ(settings().getInt("day"), day);
    }
    // Both flushes failed, but the same fault is told only once.
    EXPECT_EQ(timesLogged("cannot be saved"), 1);
}

}  // namespace
