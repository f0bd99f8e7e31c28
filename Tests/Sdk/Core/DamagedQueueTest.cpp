// A queue's file that a disk or a crash damaged is set aside with one line, and the queue goes on in a fresh one.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "Sdk/Analytics/Sta.h"
#include "Sdk/Analytics/TrackManager.h"
#include "Tests/Sdk/Harness/SdkTest.h"

namespace sdktest {
namespace {

constexpr float kUploadInterval = 60;

struct Queue {
    const char* file;
    const char* path;  ///< Where its events go.
    std::function<void(const std::string& name)> raise;
    float wait;  ///< Until its events go up.
};

const Queue kQueues[] = {
    {"sta.db", "/sta/action",
     [](const std::string& name) {
         Sta::getInstance()->start("demo");
         Sta::getInstance()->onEventAction(name, false);
     },
     10},
    {"trackers.db", "/app/action",
     [](const std::string& name) {
         TrackManager::getInstance()->start();
         TracedItemShowSingle show;
         show.setTargetPackage(name);
         TrackManager::getInstance()->trackShow(show);
     },
     kUploadInterval},
};

void addEvent(const Queue& queue, const std::string& name) {
    queue.raise(name);
    advance(queue.wait);
}

std::string bytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string randomBytes(size_t size) {
    std::mt19937 chance(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(chance());
    return bytes;
}

const std::pair<const char*, std::function<std::string(const std::string&)>> kDamages[] = {
    {"cut in half", [](const std::string& sound) { return sound.substr(0, sound.size() / 2); }},
    {"zeros", [](const std::string& sound) { return std::string(sound.size(), '\0'); }},
    {"random bytes", [](const std::string& sound) { return randomBytes(sound.size()); }},
    {"empty", [](const std::string&) { return std::string(); }},
};

using DamagedQueue = SdkTest;

TEST_F(DamagedQueue, IsSetAsideWithOneLineAndNewEventsReachTheServer) {
    for (const Queue& queue : kQueues) {
        for (const auto& [damage, spoil] : kDamages) {
            SCOPED_TRACE(std::string(queue.file) + ", " + damage);
            const std::string path = data + queue.file;
            std::filesystem::remove(path + ".damaged");
            server.on(queue.path, R"("status":500)");  // So that the file keeps rows.
            run([&] { addEvent(queue, "before"); });
            server.forgetRules();
            const std::string spoilt = spoil(bytesOf(path));
            write(path, spoilt);
            run([&, damage = damage] {
                const auto lines = logLines("tollan: ", [&] { addEvent(queue, std::string("after ") + damage); });
                EXPECT_THAT(lines, ElementsAre(StartsWith("tollan: " + path + " is set aside: ")));
                EXPECT_THAT(takeErrors(), IsEmpty());
            });
            EXPECT_EQ(bytesOf(path + ".damaged"), spoilt);
            EXPECT_THAT(server.bodies(queue.path), Contains(HasSubstr(std::string("after ") + damage)));
            std::filesystem::remove(path);
        }
    }
}

struct Outside {
    std::string bytes;
    std::uintmax_t node;
    bool operator==(const Outside&) const = default;
};

Outside outsideFile(const std::string& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return {bytesOf(path), status.st_ino};
}

/// What may lie where a queue's file should be, put there by another program or a hostile hand.
const std::pair<const char*, void (*)(const std::string& path, const std::string& outside)> kOtherKinds[] = {
    {"it is a folder", [](const std::string& path, const std::string&) { std::filesystem::create_directory(path); }},
    {"it is a symbolic link",
     [](const std::string& path, const std::string& outside) { std::filesystem::create_symlink(outside, path); }},
};

// SQLite fails on a folder without a word, and follows a link into the file that it points to.
TEST_F(DamagedQueue, AFolderOrALinkInItsPlaceIsSetAsideWithOneLineAndALinksTargetIsNeverWritten) {
    sql("another program.db", "CREATE TABLE notes(text); INSERT INTO notes VALUES ('its own');");
    const std::string outside = data + "another program.db";
    const Outside before = outsideFile(outside);
    for (const Queue& queue : kQueues) {
        for (const auto& [fault, place] : kOtherKinds) {
            SCOPED_TRACE(std::string(queue.file) + ", " + fault);
            const std::string path = data + queue.file;
            for (const std::string& gone : {path, path + ".damaged"}) std::filesystem::remove_all(gone);
            place(path, outside);
            run([&, fault = fault] {
                const auto lines = logLines("tollan: ", [&] { addEvent(queue, std::string("after ") + fault); });
                EXPECT_THAT(lines, ElementsAre("tollan: " + path + " is set aside: " + fault));
                EXPECT_THAT(takeErrors(), IsEmpty());
            });
            EXPECT_EQ(FileManager::kindFault(path + ".damaged"), fault) << "set aside as it was";
            EXPECT_EQ(FileManager::kindFault(path), "") << "a fresh file";
            EXPECT_TRUE(outsideFile(outside) == before) << "the link's target untouched";
            EXPECT_THAT(server.bodies(queue.path), Contains(HasSubstr(std::string("after ") + fault)));
        }
    }
}

TEST_F(DamagedQueue, ThatCannotWriteSaysSoOnceAndOnceMoreWhenItCanAgain) {
    for (const Queue& queue : kQueues) {
        SCOPED_TRACE(queue.file);
        const std::string path = data + queue.file;
        run([&] {
            addEvent(queue, "before");
            const auto lines = logLines("tollan: ", [&] {
                onFullDisk([&] {
                    for (int event = 0; event < 5; ++event) queue.raise("lost " + std::to_string(event));
                    waitForWorker();
                });
                addEvent(queue, "after");
            });
            EXPECT_THAT(lines, ElementsAre(StartsWith("tollan: cannot write " + path + ": "),
                                           "tollan: " + path + " can be written again"));
        });
        EXPECT_THAT(server.bodies(queue.path), Contains(HasSubstr("after")));
    }
}

// The queue's file is damaged while an event of it is on its way: the queue goes on in a fresh file with one line,
// and the keys of the fresh file go on from the old ones, so that the answer to the old event deletes no new one.
// Each case has a server of its own, since a held answer, once let go, lets all go.
struct DamagedRunningQueue : SdkTest, WithParamInterface<std::tuple<size_t, size_t>> {};

TEST_P(DamagedRunningQueue, CostsOneLineAndNoEventThatComesAfter) {
    const Queue& queue = kQueues[std::get<0>(GetParam())];
    const auto& [damage, spoil] = kDamages[std::get<1>(GetParam())];
    SCOPED_TRACE(std::string(queue.file) + ", " + damage);
    const std::string path = data + queue.file;
    const std::vector<std::string> later = {"after 1", "after 2", "after 3"};
    server.on(queue.path, R"("hold":true)");
    run([&, spoil = spoil] {
        queue.raise("before");
        tickUntil([&] { return server.count(queue.path, "before") == 1; });
        waitForWorker();
        const std::string spoilt = spoil(bytesOf(path));
        write(path, spoilt);
        const auto lines = logLines("tollan: ", [&] {
            for (const std::string& name : later) queue.raise(name);
            waitForWorker();
        });
        EXPECT_THAT(lines, ElementsAre(StartsWith("tollan: " + path + " is set aside: ")));
        EXPECT_EQ(bytesOf(path + ".damaged"), spoilt);
        server.forgetRules();
        server.releaseHeld();
        advance(queue.wait);
        EXPECT_THAT(takeErrors(), IsEmpty());
    });
    for (const std::string& name : later) EXPECT_THAT(server.bodies(queue.path), Contains(HasSubstr(name)));
}

INSTANTIATE_TEST_SUITE_P(EachQueueAndDamage, DamagedRunningQueue,
                         Combine(Range<size_t>(0, std::size(kQueues)), Range<size_t>(0, std::size(kDamages))));

}  // namespace
}  // namespace sdktest
