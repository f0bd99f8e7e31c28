/*
 * Plays the foot test for the four patients: tickling fills a bar, a full enough bar brings the
 * socks, and a sock on the foot brings the next button. Tests enter through begin, which stores
 * the patient and the level before the scene is launched, and then read the bar and the face off
 * the live nodes. The ways out by next, restart and back are checked by the scene that follows and
 * by the level left in the settings.
 */
#include "Common/Scenes/HandBookScene.h"
#include "Hospital/FootTest/FootTestScene.h"
#include "Hospital/Patients/Patients.h"
#include "Hospital/Treatments/PreCureManScene.h"
#include "Progress/GameDataService.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Hospital/ClinicPlay.h"
#include "Town/WorkPlace/WorkPlaceMapScene.h"

using namespace driver;
using namespace engine;

namespace {

class FootTest : public GameTest {
protected:
    // Stores the level at which this patient's test is due: patient 0 stands at 1, and next takes
    // it to 2. The tools must be at rest before a test presses one.
    static void begin(int patient) {
        progress().patientIndex = patient;
        progress().setSubLevel(GameDataService::kHospital, patient + 1);
        launchGameAt(FootTestScene::scene);
        waitFor("tool1");
        waitUntilStill("tool1");
    }

    static float bar() { return find<ProgressTimer>()->percentage(); }
    static std::string expression() { return find<BasePatientNode>()->expression(); }
    /// In one move, so that times count from here.
    static void jumpTo(const Place& place) { moveTo(place, 1000); }
};

TEST_F(FootTest, TicklingFillsTheBarAndPainOrRestDrainIt) {
    begin(kOldManPatient);
    EXPECT_EQ(bar(), 0);
    press("tool2");
    jumpTo("sockRect");
    wait(2);
    // Tickling brings 25 a second. Further down, resting takes 5 a second and the wrong tool 15.
    EXPECT_NEAR(bar(), 50, 1);
    screenshot("foot-test-tickling");
    wait(0.1f);
    EXPECT_EQ(audio::timesPlayed("sound/oldManLaugh.mp3"), 2);

    const float tickled = bar();
    jumpTo({30, 300});
    wait(2);
    EXPECT_NEAR(bar(), tickled - 10, 1);
    EXPECT_EQ(expression(), "veryHappy");
    release();
    EXPECT_EQ(expression(), "happy");

    press("tool3");
    jumpTo("sockRect");
    EXPECT_EQ(expression(), "sad");
    EXPECT_EQ(audio::timesPlayed("sound/oldManPain.mp3"), 1);
    const float rested = bar();
    wait(1);
    EXPECT_NEAR(bar(), rested - 15, 1);
    // About 27 is left here, and three more seconds would take 45, so this also shows that the bar
    // stops at 0.
    wait(3);
    EXPECT_EQ(bar(), 0);
    EXPECT_FALSE(isOnScreen("sock1"));
}

class EachFootTest : public FootTest, public testing::WithParamInterface<int> {};

TEST_P(EachFootTest, ASockEndsItAndNextOpensTheWay) {
    const int patient = GetParam();
    begin(patient);
    play::tickleUntilSocks();
    // The socks come at 85, and the bar stays there instead of running on to 100.
    EXPECT_EQ(bar(), 85);
    for (int sock = 1; sock <= 6; ++sock) EXPECT_TRUE(isOnScreen(format("sock%d", sock)));
    screenshot(format("foot-test-socks-%d", patient));

    // Gives each patient another sock, 3 to 6, so that the picture on the foot is checked for four
    // different ones.
    const int sock = patient + 3;
    drag(format("sock%d", sock), "sockRect");
    waitUntilSettled("Button_next");
    EXPECT_TRUE(isOnScreen("sockOnTarget"));
    EXPECT_THAT(node<Sprite>("sockOnTarget").file(), testing::EndsWith(format("hwz_wz_%d.png", sock)));
    screenshot(format("foot-test-done-%d", patient));

    play::leaveByNext();
    waitFor<WorkPlaceMapScene>();
    EXPECT_EQ(settings().getInt("1SubLevel"), patient + 2);
    // Just one of these entries may open: patient 2 opens entry 5 and leaves 3, 4 and 6 shut.
    for (int entry = 3; entry <= 6; ++entry) {
        EXPECT_EQ(settings().getBool(format("%dHandBookNodeUnlock", entry)), entry == patient + 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Patients, EachFootTest, testing::Range(0, 4));

TEST_F(FootTest, FromTheHandbookItUnlocksNothing) {
    progress().setEnterFromHandBook(true);
    begin(kWomanPatient);
    play::passFootTest();
    waitFor<HandBookScene>();
    // Still the 1 that begin stored for her; here the handbook way does not raise the level.
    EXPECT_EQ(settings().getInt("1SubLevel"), 1);
    EXPECT_FALSE(settings().getBool("3HandBookNodeUnlock"));
}

TEST_F(FootTest, RestartGoesBackToTheTreatment) {
    begin(kManPatient);
    play::tickleUntilSocks();
    drag("sock2", "sockRect");
    tap("Button_restart");
    waitFor<PreCureManScene>();
}

TEST_F(FootTest, BackLeavesAtOnce) {
    begin(kManPatient);
    tap("backButton");
    waitFor<WorkPlaceMapScene>();
    // The man is patient 1, so 2 is what begin stored, and leaving early has passed nothing.
    EXPECT_EQ(settings().getInt("1SubLevel"), 2);
}

}  // namespace
