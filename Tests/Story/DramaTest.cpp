/*
 * Checks how the story's dramas follow one another and what skip, back and home do on the way,
 * then whether the texts fit their places in three languages. Most tests launch the game, jump to
 * a drama by its id and compare the current id after a tap or a wait. Some rewrite rows of the
 * loaded drama table first, to build chains that the game's data does not have. Such changes come
 * after the launch and before the drama that uses them is opened. Remote settings, in contrast,
 * are given before the launch.
 */
#include "Game/Scenes/DramaScene/DramaScene.h"
#include "Game/UICommon/ChooseUserLayer/ChooseUserLayer.h"
#include "Game/UICommon/MissionLayer/MissionLayer.h"
#include "Game/UICommon/TaskIntroLayer/TaskIntroLayer.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Story/StoryPlay.h"
#include "Toolkit/Base/SceneManager.h"
#include "Town/Title/StartScene.h"

using namespace driver;
using namespace engine;
using namespace play;
using kb::Role;

namespace {

// Waits for the old scene to be destroyed before looking for the new one, since a search made too
// early could find the drama that is about to close. The weak reference does not keep that scene
// alive. With no drama open it is empty from the start, and the first wait ends at once.
void openDrama(int id) {
    const WeakRef<Node> before = find<kb::DramaScene>();
    kb::SceneManager::getInstance()->replaceSceneByID(kb::eSceneID::Drama, id);
    waitUntil([&] { return !before; }, "the drama before to close");
    waitFor<kb::DramaScene>();
}

// Gives the table's own row and not a copy, so a test that writes to it changes what the game
// plays next. The id must exist, as the pointer is dereferenced unchecked.
kb::DramaData& row(int id) {
    return *kb::DataManager::getInstance()->getDramaDataTable()->getDramaData(id);
}

// Empty until a line is shown, which is what the tests wait on before they press skip.
const std::string& line() {
    return node<Label>("TextContent").text();
}

/// A text fits its bubble when it has letters, lies inside the bubble and keeps clear of the other things on it.
void expectFits(const Label& text, const Node& bubble, const std::vector<const Node*>& neighbours = {}) {
    SCOPED_TRACE(text.name() + " \"" + text.text() + "\"");
    EXPECT_NE(text.text(), "");
    const Rect box = text.worldBoundingBox();
    const Rect room = bubble.worldBoundingBox();
    // Two opposite corners are enough, as both boxes are upright rectangles.
    EXPECT_TRUE(room.contains(box.origin) && room.contains({box.maxX(), box.maxY()}));
    for (const Node* neighbour : neighbours) {
        EXPECT_FALSE(box.intersects(neighbour->worldBoundingBox())) << "it runs into " << neighbour->name();
    }
}

/// The role choice, every task intro and the list of missions, with every mission played.
void expectPagesFit() {
    // The layer is put on the running scene only for the measurement and taken off again, so that
    // the next page is not searched or covered together with it.
    const Ref<kb::ChooseUserLayer> choice = kb::ChooseUserLayer::layerWithCSLoader(1);
    director().runningScene()->addChild(choice);
    const auto& question = *kb::find<Label>(choice.get(), "Text");
    expectFits(question, *question.parent());
    choice->removeFromParent();

    for (const kb::TaskIntroData& task : kb::DataManager::getInstance()->getTaskIntroDataTable()->rows()) {
        const Ref<kb::TaskIntroLayer> intro = kb::TaskIntroLayer::layerWithCSLoader();
        // The id picks the task whose text is shown, so it is set before the text is measured.
        director().runningScene()->addChild(intro)->setID(task.getTaskIntroID());
        expectFits(node<Label>("SpriteTopPanel/Text"), node("SpriteTopPanel"));
        intro->removeFromParent();
    }

    // This button is on the title, so the caller has to be there already.
    tap("ButtonMission");
    expectFits(node<Label>("BMTextTitle"), *node("BMTextTitle").parent());
    for (const Ref<Node>& row : node("ListViewMissions").children()) {
        const auto& who = *kb::find<Label>(row.get(), "BMTextRole");
        const auto& what = *kb::find<Label>(row.get(), "BMTextMissionName");
        const auto& state = *kb::find<Label>(row.get(), "BMTextState");
        // The state and the two pictures share the row with the texts, so a long translation could
        // lie inside the row and still run into them.
        const Node& icon = *kb::find(row.get(), "ImageIcon");
        const Node& face = *kb::find(row.get(), "ImageIconBG");
        expectFits(who, *row, {&state, &icon, &face});
        expectFits(what, *row, {&state, &icon, &face});
        expectFits(state, *row, {&icon});
    }
}

}  // namespace

TEST_F(GameTest, AFreshStorySkipsHomeAndComesToTheFirstTreatment) {
    launchGame();
    tap("ButtonStory");
    waitFor<kb::DramaScene>();
    EXPECT_EQ(currentDrama(), 1);
    tap("ButtonSkip");
    EXPECT_EQ(currentDrama(), 6);
    watchDramas();
    ASSERT_TRUE(find<kb::ChooseUserLayer>());

    tap("Next_Button");
    wait(1);  // Time enough for the choice to go, had it taken the tap.
    ASSERT_TRUE(find<kb::ChooseUserLayer>()) << "nobody has been chosen yet";
    // The Girl is tapped first so that the choice of the Boy has a mark to take away: only one
    // role stays marked.
    tap("Girl_Button");
    chooseRole(Role::Boy);
    EXPECT_FALSE(isOnScreen("Girl_Button/mark"));
    EXPECT_TRUE(isOnScreen("Boy_Button/mark"));
    playLevel();
    EXPECT_EQ(currentDrama(), 9);
    EXPECT_EQ(settings().getInt("SavedDramaID"), 9);
}

TEST_F(GameTest, LeftAloneTheHomeIntroductionWaitsAndSkipResumesTheStory) {
    setRemoteSettings(R"("isShow_DramaHome_EveryTime": true)");
    // The saved drama lies beyond the home, yet the home is played first because of the setting
    // above. Skip then goes to 13 and not to the drama that follows the home.
    settings().setInt("SavedDramaID", 13);
    launchGame();
    tap("ButtonStory");
    waitUntil([] { return currentDrama() == 5; }, "the last line at home", 30);
    wait(15);  // Left alone.
    EXPECT_EQ(currentDrama(), 5);
    EXPECT_TRUE(isOnScreen("ButtonHome"));
    tap("ButtonSkip");
    EXPECT_EQ(currentDrama(), 13);
    // The home button is brought up by a tap on the picture before it can be pressed.
    tap(underPictures("MainPanel"));
    tap("ButtonHome");
    waitFor<StartScene>();
}

TEST_F(GameTest, BackFromATaskIntroPlaysItsGroupAgainAndATapShowsTheWayHome) {
    launchGame();
    openDrama(14);
    waitUntil([] { return !line().empty(); });
    tap("ButtonSkip");
    ASSERT_TRUE(find<kb::TaskIntroLayer>());
    EXPECT_EQ(node<Label>("SpriteTopPanel/Text").text(), "Mia - Face Spa");
    screenshot("task-intro-back");
    java().forgetCalls();
    tap("Button_Back");
    EXPECT_FALSE(find<kb::TaskIntroLayer>());
    EXPECT_EQ(currentDrama(), 13) << "the first of the group, though the chain began at its second";
    // The calls were forgotten just before the tap on back, so this one banner belongs to the way
    // back.
    ASSERT_EQ(java().count("showBanner"), 1);
    EXPECT_TRUE(std::get<bool>(java().calls("showBanner").at(0).arguments.at(1)));
    wait(1);  // Into its film.
    screenshot("task-intro-left");
    EXPECT_FALSE(isOnScreen("ButtonHome"));
    tap(underPictures("MainPanel"));
    EXPECT_TRUE(isOnScreen("ButtonHome"));

    watchDramas();
    ASSERT_TRUE(find<kb::TaskIntroLayer>()) << "the same card again";
    EXPECT_EQ(node<Label>("SpriteTopPanel/Text").text(), "Mia - Face Spa");
    tap("Button_Back");
    EXPECT_EQ(currentDrama(), 13);
    tap("ButtonHome");
    waitFor<StartScene>();
}

TEST_F(GameTest, BackFromATaskIntroLeavesForTheTitleWhereTheLevelsDramasAreSkipped) {
    setRemoteSettings(R"("isShow_DramaLevel_EveryTime": false)");
    launchGame();
    openDrama(13);
    // No wait or skip is needed: with the level's dramas switched off, opening 13 comes straight
    // to the card. Back then has no drama to return to and goes to the title.
    ASSERT_TRUE(find<kb::TaskIntroLayer>());
    tap("Button_Back");
    waitFor<StartScene>();
}

TEST_F(GameTest, TheButtonsMakeWayForTheBannersPanelOnce) {
    launchGame();
    openDrama(1);
    // Measured in a drama without the panel, to compare with the height after the panel has come.
    const float atHome = node("ButtonSkip").position().y;
    EXPECT_FALSE(isOnScreen("ADPanel"));
    openDrama(9);
    const float room = node("ADPanel").contentSize().height;
    EXPECT_GT(room, 0);
    EXPECT_NEAR(node("ButtonSkip").position().y, atHome - room, 0.1f);
    EXPECT_NEAR(node("ButtonHome").position().y, node("ButtonSkip").position().y, 0.1f);
    waitUntil([] { return currentDrama() == 10; }, "the next drama");
    // Were the buttons moved down once for every drama, they would now be two panel heights below
    // their first place.
    EXPECT_NEAR(node("ButtonSkip").position().y, atHome - room, 0.1f) << "the panel stays, and so do the buttons";
}

TEST_F(GameTest, ANativeAdCoversNothingOfTheTaskIntro) {
    setRemoteSettings(R"("isShow_NativeAD": true)");
    java().answer("hasNativeAD", true);
    launchGame();
    openDrama(9);
    tap("ButtonSkip");
    waitUntilStill("Button_Play");
    screenshot("task-intro-with-ad");
    const float adTop = std::get<float>(java().calls("showNativeAD").at(0).arguments.at(2));
    // The ad's top is counted downwards in frame pixels, while the window's y grows upwards. An ad
    // that starts at 750 in a frame 1000 high gives 1 - 0.75, so its top is at a quarter of the
    // window's height, and the nodes must stay above that.
    const float adTopInWindow = windowSize().height * (1 - adTop / director().frameSize().height);
    for (const char* name : {"Button_Play", "SpriteImage", "SpriteRole", "SpriteTask"}) {
        EXPECT_GE(node(name).worldBoundingBox().minY(), adTopInWindow) << name;
        EXPECT_LE(node(name).worldBoundingBox().maxY(), windowSize().height) << name;
    }
    java().forgetCalls();
    tap("Button_Back");
    EXPECT_EQ(java().count("hideNativeAD"), 1);
}

TEST_F(GameTest, TheLastDramasEndOnTheTitle) {
    launchGame();
    openDrama(64);
    waitUntil([] { return currentDrama() == 67; });
    wait(3);  // Into its film, which has no line and moves no node to wait for.
    screenshot("drama-67");
    waitFor<StartScene>();
    // The player is back at the first drama, while the stored setting still holds 64.
    EXPECT_EQ(kb::story::player().getSavedDramaID(), 1);
    EXPECT_EQ(settings().getInt("SavedDramaID"), 64);
}

TEST_F(GameTest, ALineWithoutAClosingAnimationNeitherHangsTheNextNorBreaksSkip) {
    launchGame();
    // Rows 1 and 2 lose their closing animation, and rows 2 and 3 get an opening one. Each of the
    // two changes of line then goes from a row with nothing to close to a row that has to open.
    for (const int id : {1, 2}) {
        row(id).animationAfterShowTextList.clear();
        row(id + 1).animationBeforeShowTextList = {"left_in"};
    }
    openDrama(1);
    tap(underPictures("MainPanel"));
    EXPECT_EQ(currentDrama(), 2);
    tap(underPictures("MainPanel"));
    EXPECT_EQ(currentDrama(), 3);
    openDrama(1);
    tap("ButtonSkip");
    EXPECT_EQ(currentDrama(), 6);
}

TEST_F(GameTest, SkipAtHomeWaitsForTheTalkToBegin) {
    launchGame();
    // The home begins with the film of the arrival, so that no talk has been heard when skip is pressed.
    const kb::DramaData& film = row(6);
    const kb::CsvRow cells("a test", {{"DramaID", "1"},
                                      {"DramaGroupID", "1"},
                                      {"SpineFileName", film.getSpineFileName()},
                                      {"AnimationBeforeShowText", film.animationBeforeShowTextList.at(0)},
                                      {"NextDramaID", "2"}});
    // The row has only a few of the table's columns, and reading the others reports errors that
    // would otherwise count against the test.
    allowErrors("column");
    row(1) = kb::DramaData(cells);
    openDrama(1);
    tap("ButtonSkip");
    EXPECT_EQ(currentDrama(), 1) << "the home's skip goes on from a talk";
}

TEST_F(GameTest, ATapAfterSkippingAWaitingLineAtHomeTakesItAsRead) {
    launchGame();
    openDrama(1);
    waitUntil([] { return !line().empty(); }, "a line to wait for the player");
    tap("ButtonSkip");
    ASSERT_EQ(currentDrama(), 6);
    // The line that skip took away still counts as waiting, and the tap on it goes past the arrival.
    tap(underPictures("MainPanel"));
    EXPECT_EQ(currentDrama(), 7);
}

TEST_F(GameTest, ACutSceneWithoutAnAnimationGoesOnToTheNextDrama) {
    launchGame();
    // With the list empty there is no animation whose end could lead on to drama 7.
    row(6).animationBeforeShowTextList.clear();
    openDrama(6);
    EXPECT_EQ(currentDrama(), 7);
}

TEST_F(GameTest, SkipStopsAtAChainThatLoopsOrBreaks) {
    launchGame();
    // Row 11 is reached from 9. Sent back to 9 it closes a loop, and sent to 500 it points at a
    // row that does not exist. Skip must end in both cases, with the drama's buttons still there.
    for (const char* next : {"9", "500"}) {
        const kb::CsvRow cells("a test", {{"DramaID", "11"}, {"NextDramaID", next}});
        allowErrors("column");
        row(11) = kb::DramaData(cells);
        expectError(format("drama %s is missing or comes twice", next));
        openDrama(9);
        tap("ButtonSkip");
        EXPECT_TRUE(isOnScreen("ButtonHome"));
    }
}

// The parameter is the language, which is set before the launch so that the game starts in it.
class StoryLanguage : public GameTest, public testing::WithParamInterface<Language> {};

TEST_P(StoryLanguage, EveryLineIsThereAndFitsItsBox) {
    platform::setLanguage(GetParam());
    // Four checkpoints for each of the four roles, 16 in all, so that the list of missions shows
    // every one as played. The thousands stand for the role, as in 1007 for the Man and 4007 for
    // the Girl.
    settings().setString("FinishedCheckpoint",
                         ",2004,4004,1004,3004,1005,3005,2005,4005,3006,2006,4006,1006,4007,1007,"
                         "3007,2007");
    launchGame();
    for (const kb::CsvRow& text : kb::HCSVFile::rowsOf("GameData/Language.csv")) {
        EXPECT_NE(kb::story::text(text.text("LanguageKey")), "") << text.text("LanguageKey");
    }
    for (const kb::DramaData& drama : kb::DataManager::getInstance()->getDramaDataTable()->rows()) {
        // The other rows are films without a line of text to measure.
        if (drama.getSpineFileName() != "animation_talk") continue;
        SCOPED_TRACE(drama.getDramaID());
        openDrama(drama.getDramaID());
        const auto& content = node<Label>("TextContent");
        EXPECT_NE(content.text(), "");
        // The text is measured against the label's own box, so a line that wraps once too often
        // fails on its height.
        EXPECT_LE(content.textSize().width, content.box().width);
        EXPECT_LE(content.textSize().height, content.box().height);
        EXPECT_THAT(node<Label>("TextRole").textSize().width, testing::AllOf(testing::Gt(0), testing::Lt(56)));
    }
    openDrama(1);
    screenshot(format("language-%d-drama", static_cast<int>(GetParam())));
    openDrama(14);  // Two lines, whose second once held only "吗？".
    screenshot(format("language-%d-drama-two-lines", static_cast<int>(GetParam())));
    openDrama(58);
    tap("ButtonSkip");
    screenshot(format("language-%d-intro", static_cast<int>(GetParam())));
    openDrama(62);
    waitUntil([] { return !line().empty(); });
    tap("ButtonSkip");
    screenshot(format("language-%d-choice", static_cast<int>(GetParam())));

    // The pages are checked from the title, where the button for the missions is.
    kb::SceneManager::getInstance()->replaceSceneByID(kb::eSceneID::Start);
    waitFor<StartScene>();
    expectPagesFit();
    screenshot(format("language-%d-missions", static_cast<int>(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(All, StoryLanguage, testing::Values(Language::English, Language::Chinese, Language::Japanese));

// Follows the data through the whole story: a drama leads to a task intro, the intro to a
// checkpoint and the checkpoint to the next drama. Starting at 9, the 16 rounds for levels 2 to 17
// must end at 62, which asks for a role again. A wrong link anywhere shows up as a wrong level in
// that round or the next.
TEST_F(GameTest, EveryCheckpointHasADramaBeforeAndAfterIt) {
    launchGame();
    int drama = 9;
    for (int level = 2; level <= 17; ++level) {
        openDrama(drama);
        watchDramas();
        screenshot(format("task-intro-%02d", level));
        EXPECT_EQ(kb::story::currentLevel(), level);
        const int checkpoint = kb::story::taskIntroRow(row(currentDrama()).getNextTaskIntroID())->getCheckpointID();
        drama = kb::story::checkpointRow(checkpoint)->getNextDramaID();
    }
    EXPECT_EQ(drama, 62);
    openDrama(drama);
    watchDramas();
    EXPECT_TRUE(find<kb::ChooseUserLayer>());
}
