#include <thread>

#include "Application/GameApplication.h"
#include "Platform/Bridge/JSBCommonFunctions.h"
#include "Sdk/Network/AdaptersAndroid.h"
#include "Sdk/Network/AsyncTask.h"
#include "Sdk/Network/HttpClient.h"
#include "Sdk/Network/Singleton.h"
#include "Tests/AppShell/GameTest.h"

using namespace engine;

namespace driver {
namespace {

constexpr float kVideoSeconds = 1;

struct Game {
    jni::StandIn java;
    GameApplication application;
    std::vector<std::string> messageBoxes;
};

std::optional<Game> game;

/// Waits for the SDK's worker to finish what it was given, and for its transfers to end. What they hand back to the
/// main thread is dropped with the SDK's loop.
bool bringSdkToRest() {
    constexpr auto kSdkPatience = std::chrono::seconds(10);
    const auto reached = std::make_shared<std::atomic<bool>>(false);
    tollan::addAsyncTask([reached] { return *reached = true; }, {});
    const auto deadline = std::chrono::steady_clock::now() + kSdkPatience;
    while (!*reached || !tollan::network::HttpClient::getInstance()->isIdle()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Everything that the game and the SDK keep for the process goes back to how a new process finds it.
void forgetTheProcess() {
    if (!bringSdkToRest()) return ADD_FAILURE() << "the SDK's threads were still at work";
    tollan::forgetSingletons();
}

}  // namespace

GameTest::GameTest() {
    game.emplace();
    tollan::FileManagerAndroid::setAssetManager(files::assetRoot() +
                                                "sd");  // The game gets its packaged configuration.
    platform::setMessageBoxPresenter([](auto& text, auto&) { game->messageBoxes.push_back(text); });
}

GameTest::~GameTest() {
    platform::setMessageBoxPresenter(nullptr);
    director().scheduler().unscheduleAll(&game);
    director().shutDown();
    game.reset();
    forgetTheProcess();
}

void launchGame() {
    if (!application().launch()) fail("the game did not launch");
    step();
}

void launchGameAt(const std::function<Ref<Scene>()>& makeScene) {
    if (!application().launch()) fail("the game did not launch");
    director().pushScene(makeScene());
    step();
}

GameApplication& application() {
    return game.value().application;
}

jni::StandIn& java() {
    return game.value().java;
}

void setRemoteSettings(const std::string& gameFunctionSettings, const std::string& switches) {
    const std::string root = switches.empty() ? "{" : "{" + switches + ",";
    files::write(dataFolder() + "appconfig.json", root + R"("game_function_setting":{)" + gameFunctionSettings + "}}");
    java().answer("getWritablePath", dataFolder());
}

void setVideos(Videos videos) {
    const auto play = [videos](const jni::Call&) -> jni::Value {
        if (videos == Videos::None) return {};
        const int kind =
            videos == Videos::Finish ? JSBCommonFunctions::kVideoFinished : JSBCommonFunctions::kVideoSkipped;
        director().scheduler().scheduleOnce(&game, "video", kVideoSeconds,
                                            [kind] { JSBCommonFunctions::getInstance()->videoDismiss(kind); });
        return {};
    };
    for (const char* query : {"isRewardedVideoReady", "isVideoOnlyReady"}) java().answer(query, videos != Videos::None);
    for (const char* request : {"showRewardedVideo", "showVideoOnly"}) java().handle(request, play);
}

const std::vector<std::string>& messageBoxes() {
    return game.value().messageBoxes;
}

}  // namespace driver
