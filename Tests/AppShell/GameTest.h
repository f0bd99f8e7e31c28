// The fixture under every test that plays the real game. There is no virtual machine: a stand-in sees the game's Java
// calls, and answers false, 0 or "" until the test scripts something else.
//     TEST_F(GameTest, Example) {
//         setVideos(Videos::Finish);
//         launchGameAt(MapScene::scene);
//         tap("videoButton");
//         EXPECT_EQ(java().count("showRewardedVideo"), 1);
//     }
#pragma once

#include "Jni/StandIn.h"
#include "Tests/Driver/EngineTest.h"

class GameApplication;

namespace driver {

class GameTest : public EngineTest {
public:
    GameTest();
    ~GameTest() override;
};

/// Launches the application, and steps until its title scene runs. Set the language and stored progress first.
void launchGame();
/// Launches it with the given scene on top of the title, as `--scene` does, and steps until that runs.
void launchGameAt(const std::function<engine::Ref<engine::Scene>()>& makeScene);
/// For `enterBackground` and `enterForeground`.
GameApplication& application();

/// Sees the calls (`calls`, `count`) and scripts the answers (`answer`, `handle`).
jni::StandIn& java();

/// Stores a configuration as if an earlier run had downloaded it: setRemoteSettings(R"("ShortcutButton": true)").
/// `switches` are further members of its root. It is read on first use, so this comes first in its test.
void setRemoteSettings(const std::string& gameFunctionSettings, const std::string& switches = "");

enum class Videos { None, Finish, Skip };
/// Whether rewarded and video-only ads are ready, and how each ends, a second after it is shown. None at first.
void setVideos(Videos videos);

/// The texts of the message boxes so far. They cover nothing and need no tap.
const std::vector<std::string>& messageBoxes();

}  // namespace driver
