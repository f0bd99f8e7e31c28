// A queue's file that a disk or a crash damaged is set aside with one line, and the queue goes on in a fresh one.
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
    std::function<void(const std::string& name)> addEvent;
};

const Queue kQueues[] = {
    {"sta.db", "/sta/action",
     [](const std::string& name) {
         Sta::getInstance()->start("demo");
         Sta::getInstance()->onEventAction(name, false);
         advance(10);
     }},
    {"trackers.db", "/app/action",
     [](const std::string& name) {
         TrackManager::getInstance()->start();
         TracedItemShowSingle show;
         show.setTargetPackage(name);
         TrackManager::getInstance()->trackShow(show);
         advance(kUploadInterval);
     }},
};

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
            run([&] { queue.addEvent("before"); });
            server.forgetRules();
            const std::string spoilt = spoil(bytesOf(path));
            write(path, spoilt);
            run([&, damage = damage] {
                const auto lines = logLines("tollan: ", [&] { queue.addEvent(std::string("after ") + damage); });
                EXPECT_THAT(lines, ElementsAre(StartsWith("tollan: " + path + " is set aside: ")));
                EXPECT_THAT(takeErrors(), IsEmpty());
            });
            EXPECT_EQ(bytesOf(path + ".damaged"), spoilt);
            EXPECT_THAT(server.bodies(queue.path), Contains(HasSubstr(std::string("after ") + damage)));
            std::filesystem::remove(path);
        }
    }
}

}  // namespace
}  // namespace sdktest
