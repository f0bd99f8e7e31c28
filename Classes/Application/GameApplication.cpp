#include "Application/GameApplication.h"

#include "AppShell/AppShell.h"
#include "MiniGames/MiniGameData.h"
#include "Toolkit/Base/SceneManager.h"
#include "Toolkit/Base/Utilities.h"

using namespace engine;

namespace {

constexpr int kMiniGameLevel = 25;

struct DeviceClass {
    Size size;
    float scale;
    std::string folder;
    /// Whether the design's height follows the shape of the screen.
    bool fillsScreen = true;
};

DeviceClass deviceClass() {
    switch (platform::target()) {
        case TargetPlatform::IPad:
            return {{768, 1024}, 2, "hd", false};
        case TargetPlatform::IPhone:
            return {{640, 960}, 2, "hd"};
        default:
            return {{320, 480}, 1, "sd"};
    }
}

// The design fills the screen without borders: where its height follows the screen's shape it fits the screen whole,
// and nothing is cropped. A window given another shape later is letterboxed by the engine rather than cropped, which
// would cut off every screen's top bar and trays (Engine/Backend/Window.cpp).
void setUpScreen(const DeviceClass& device) {
    files::addSearchPath(device.folder);
    files::addSearchPath(device.folder + "/Extensions");
    const Size frame = director().frameSize();
    const float height = device.fillsScreen ? device.size.width * frame.height / frame.width : device.size.height;
    director().setDesignSize({device.size.width, height});
    kSizeDevice = kMiniGameSizeDevice = kb::size = device.size;
    sizeScale = CRConstant::s_scale = device.scale;
    kb::scale = device.scale * 0.5f;
}

void loadMiniGames() {
    MiniGameData* games = MiniGameData::getInstance();
    games->initGame("GameData/MiniGameInfo.csv", {.calculationType = CalculationType::Diamonds});
    games->setCurrentLevel(kMiniGameLevel);
}

}  // namespace

bool GameApplication::launch() {
    kb::Utilities::createStorage();
    willEnter_ = true;
    QNAD::loadAD();
    // The window is open by now, so no view is made here: the launcher's is portrait (see Options.java).
    setUpScreen(deviceClass());
    QNAD::cacheInterstritial();
    kb::SceneManager::getInstance()->replaceSceneByID(kb::eSceneID::Start, 0);
    CustomCBData::setInstalledChecker(WeakListener::checkAppIsInstall);
    checkShortcutIfSwitchedOn();
    loadMiniGames();
    GameAnalyticsService::getInstance()->refreshUserInfo();
    return true;
}

void GameApplication::enterBackground() {
    willEnter_ = false;
    director().stopAnimation();
    audio::pauseMusic();
    audio::pauseAllEffects();
}

void GameApplication::enterForeground() {
    director().startAnimation();
    audio::resumeMusic();
    audio::resumeAllEffects();
    listener_.refreshSoon();
    if (!std::exchange(willEnter_, true)) checkShortcutIfSwitchedOn();
}

void GameApplication::checkShortcutIfSwitchedOn() {
    if (AppConfig::getInstance()->getGameFunctionSettingBool("ShortcutButton", false)) {
        listener_.checkAndShowAddToShortcut();
    }
}
