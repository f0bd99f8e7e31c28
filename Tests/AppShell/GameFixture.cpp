#include "Application/GameApplication.h"
#include "Platform/Bridge/JSBCommonFunctions.h"
#include "Progress/Overlays/RatingBarService.h"
#include "Sdk/Network/AdaptersAndroid.h"
#include "Tests/AppShell/GameTest.h"
#include "Toolkit/Base/Screen.h"
#include "Town/WakeUp/WakeUpScene.h"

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

/// What the game keeps in variables of its own rather than in its singletons, as the library starts with it.
struct LooseState {
    float sizeScale = ::sizeScale, scale = kb::scale, coloringScale = CRConstant::s_scale;
    Size device = kSizeDevice, miniGameDevice = kMiniGameSizeDevice, size = kb::size;
    bool juiceComplete = WakeUpScene::m_bJuiceComplete, keyComplete = WakeUpScene::m_bKeyComplete;
    int ratingTag = kb::RatingBarService::raingTag;

    void restore() const {
        ::sizeScale = sizeScale, kb::scale = scale, CRConstant::s_scale = coloringScale;
        kSizeDevice = device, kMiniGameSizeDevice = miniGameDevice, kb::size = size;
        WakeUpScene::m_bJuiceComplete = juiceComplete, WakeUpScene::m_bKeyComplete = keyComplete;
        kb::RatingBarService::raingTag = ratingTag;
    }
};

const LooseState atLoad;

}  // namespace

GameTest::GameTest() {
    game.emplace();
    tollan::FileManagerAndroid::setAssetManager(files::assetRoot() +
                                                "sd");  // The game gets its packaged configuration.
    platform::setMessageBoxPresenter([](auto& text, auto&) { game->messageBoxes.push_back(text); });
}

GameTest::~GameTest() {
    platform::setMessageBoxPresenter(nullptr);
    // The end of a video is scheduled under this address, which is the same in every test, so one
    // still pending is cancelled here.
    director().scheduler().unscheduleAll(&game);
    director().shutDown();
    game.reset();
    // Comes last, so that whatever the shutdown writes to these variables does not reach the next
    // test.
    atLoad.restore();
}

void launchGame() {
    if (!application().launch()) fail("the game did not launch");
    step();
}

// Takes a function rather than a scene, because the scene is built only after the launch has
// succeeded.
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
    // The comma belongs to the switches: "a":1 gives {"a":1,"game_function_setting":{...}}, and
    // without switches the root must not begin with a comma.
    const std::string root = switches.empty() ? "{" : "{" + switches + ",";
    files::write(dataFolder() + "appconfig.json", root + R"("game_function_setting":{)" + gameFunctionSettings + "}}");
    java().answer("getWritablePath", dataFolder());
}

void setVideos(Videos videos) {
    const auto play = [videos](const jni::Call&) -> jni::Value {
        if (videos == Videos::None) return {};
        const int kind =
            videos == Videos::Finish ? JSBCommonFunctions::kVideoFinished : JSBCommonFunctions::kVideoSkipped;
        // The dismissal arrives from a later step, not from inside the request, so a test has to
        // let time pass before it sees the result.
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
