// The playthroughs that the table of speed is gathered from: the real game with its Java side, in a real window.
// They are written as tests because the driver reports through them; none fails on a time.
#include "Tests/Benchmarks/FrameMeter.h"
#include "Tests/Driver/Stopwatch.h"
#include "Tests/Host/JvmTest.h"
#include "Tests/Hospital/TreatmentsPlay.h"
#include "Tests/MiniGames/ArcadePlay.h"
#include "Tests/Story/StoryPlay.h"
#include "Tests/Town/TownPlay.h"
#include "Hospital/Treatments/PreCureManScene.h"
#include "Hospital/Treatments/PreCureOldManScene.h"
#include "Hospital/Treatments/PreCureOldWomanScene.h"
#include "Hospital/Treatments/PreCureWomanScene.h"

using namespace engine;
using namespace driver;

extern const char* const kTestLabel = "bench";

namespace {

class Measured : public JvmTest {
protected:
    void SetUp() override { launchGame(); }

    FrameMeter meter_;
};

TEST_F(Measured, Day) {
    play::enterTown();
    play::goToDuePlace();
    play::admitPatients();
    wait(3);
    constexpr Ref<Scene> (*kScenes[])() = {PreCureWomanScene::scene, PreCureManScene::scene, PreCureOldWomanScene::scene,
                                       PreCureOldManScene::scene};
    for (int i = 0; i < 4; ++i) {
        gameStopwatch().time([&] { director().replaceScene(kScenes[i]()); });
        playTreatment(i);
    }
}

TEST_F(Measured, Arcade) {
    std::set<int> played;
    for (const MiniGameLevelData& row : miniGames().getMiniLevelInfo()) {
        if (!played.insert(row.gameId).second) continue;
        gameStopwatch().time([&] { miniGames().playMiniGameWithTargetMode(nullptr, row.level); });
        winTargetGame();
    }
}

}  // namespace
TEST_F(Measured, Short) {
    play::enterTown();
    play::goToDuePlace();
    wait(3);
    gameStopwatch().time([&] { director().replaceScene(PreCureManScene::scene()); });
    wait(4);
    for (int id : {kJumpGame, kBreakOutGame})
    for (const MiniGameLevelData& row : miniGames().getMiniLevelInfo()) {
        if (row.gameId != id) continue;
        miniGames().playMiniGameWithTargetMode(nullptr, row.level);
        startArcadeGame(); wait(3);
        break;
    }
}
