// The CSV reader, the story's tables and the story player's record.
#include "Tests/Driver/EngineTest.h"
#include "Toolkit/Data/DataManager.h"
#include "Toolkit/Data/LanguageDataTable.h"

using namespace driver;
using namespace engine;
using namespace kb;
using testing::ElementsAre;

namespace {

using Texts = std::vector<std::string>;

class TablesTest : public EngineTest {
protected:
    /// Tables written by the test are found before the packaged ones.
    TablesTest() {
        // The packaged folders are read before the list is cleared, then added again behind the
        // data folder in their old order. A table that the test does not write is still found in
        // its package.
        const Texts packaged = files::searchPaths();
        files::clearSearchPaths();
        files::addSearchPath(dataFolder());
        for (const std::string& folder : packaged) files::addSearchPath(folder);
    }

    /// The packaged table's header above the given rows.
    static void setRows(const std::string& table, const std::string& rows) {
        const std::string file = "GameData/" + table + ".csv";
        // The rows are matched to the real header by position, so they must follow its column
        // order. A second call for the same table finds the file written by the first, whose
        // header line is the same.
        files::write(dataFolder() + file, csv::StringSplit(*files::read(file)).front() + "\n" + rows);
    }
};

TEST(Csv, SplitsFieldsLinesAndLists) {
    const std::pair<const char*, Texts> fields[] = {
        {"", {}},
        {"a,b,", {"a", "b", ""}},
        {",a", {"", "a"}},
        {R"("a,b",c)", {"a,b", "c"}},
        {R"("say ""hi""")", {R"(say "hi")"}},
        {R"("ab"cd,e)", {"abcd", "e"}},
        {R"("open,end)", {"open,end"}},
        {R"(a"b,")", {R"(a"b)", ""}},
    };
    for (const auto& [line, expected] : fields) EXPECT_EQ(csv::split(line), expected) << line;
    // Lines of no characters are dropped, but one holding just a carriage return is kept as an
    // empty text. The return is removed only in front of a line feed, so the last "b" keeps its
    // own.
    EXPECT_THAT(csv::StringSplit("\na\r\n\n\r\nb\r"), ElementsAre("a", "", "b\r"));
    // The gap between two separators counts as an entry, but nothing is added after the last
    // separator. The CSV split above differs here: "a,b," has a third, empty field.
    EXPECT_THAT(csv::splitList("1//3/", '/'), ElementsAre("1", "", "3"));
    EXPECT_THAT(csv::splitList("", '/'), ElementsAre());
}

TEST_F(TablesTest, RowsHaveEveryColumnAndAnUnreadableFileIsRefused) {
    // The row "7" stops short of its columns and reads as empty there. Of two columns with the
    // same name the later one is read, hence "late".
    files::write(dataFolder() + "t.csv", "ID,Name,Name\n7\n8,early,late\n");
    HCSVFile file;
    ASSERT_TRUE(file.openFile("t.csv"));
    const std::vector<CsvRow> rows = file.getData();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].integer("ID"), 7);
    EXPECT_EQ(rows[0].text("Name"), "");
    EXPECT_EQ(rows[1].text("Name"), "late");
    // Indices below zero, past the end, or at a field that a short row lacks all give an empty
    // text. Joined together they stay empty only if each one is.
    EXPECT_EQ(file.getData(-1, 0) + file.getData(0, -1) + file.getData(1, 1) + file.getData(3, 0), "");

    expectError("absent.csv");
    EXPECT_FALSE(HCSVFile().openFile("absent.csv"));
}

TEST_F(TablesTest, ScriptTextsAreTranslatedAndFrenchReadsEnglish) {
    // The language is chosen before the tables load. French has no column among these texts and
    // gets the English one.
    platform::setLanguage(Language::French);
    setRows("Language",
            "DramaScene_Content_12,Hello,你好,こんにちは\nDramaScene_Content_12,Second,,\nMum,Mum,妈妈,ママ\n");
    setRows("DramaScene", "12,1,cast,\"in,wave\",talk,,0,13,0,Mum,,4\n,1,cast,,,,0,0,0,,,0\n");
    setRows("Mission", "5\n2\n9\n");
    LanguageDataTable::getInstance()->loadData();
    DataManager& data = *DataManager::getInstance();
    data.loadDataTable();

    const DramaData* drama = data.getDramaDataTable()->getDramaData(12);
    ASSERT_TRUE(drama);
    // Two rows carry this key, and the first one gives the text.
    EXPECT_EQ(drama->getContent(), "Hello");
    EXPECT_EQ(drama->getRoleName(), "Mum");
    EXPECT_THAT(drama->animationBeforeShowTextList, ElementsAre("in", "wave"));
    // The second row has no ID. It is not offered under 0 here, unlike in the FaceSpa table.
    EXPECT_FALSE(data.getDramaDataTable()->getDramaData(0));
    // The rows stand as 5, 2, 9 in the file, so the list is put in ascending order.
    EXPECT_THAT(data.getMissionDataTable()->getAllMissionIDList(), ElementsAre(2, 5, 9));
    data.loadDataTable();
    // A second load keeps the records already there, so pointers handed out earlier stay valid.
    EXPECT_EQ(data.getDramaDataTable()->getDramaData(12), drama);

    platform::setLanguage(Language::Japanese);
    // A fresh table is loaded after the change of language; the shared one was filled while French
    // was set.
    LanguageDataTable japanese;
    japanese.loadData();
    EXPECT_EQ(japanese.GetLanguage("Mum"), "ママ");
    EXPECT_EQ(japanese.GetLanguage("Dad"), "");
}

TEST_F(TablesTest, TheFirstRowOfAnIdWinsAndAMissingColumnEmptiesTheTable) {
    setRows("FaceSpa", "1,first,,,,4/5\n1,second\n,zero\n");
    FaceSpaDataTable steps;
    steps.loadData();
    // All three rows are kept, the repeated ID included, and only the lookup by ID settles on the
    // first. A row without an ID is found under 0.
    EXPECT_EQ(steps.rows().size(), 3u);
    EXPECT_EQ(steps.getFaceSpaData(1)->getSceneBG(), "first");
    EXPECT_THAT(steps.getFaceSpaData(1)->functionList, ElementsAre("4", "5"));
    EXPECT_EQ(steps.getFaceSpaData(0)->getSceneBG(), "zero");

    // The row for 2004 is complete for the columns that exist, but one missing column leaves the
    // whole table empty.
    files::write(dataFolder() + "GameData/Checkpoint.csv", "ID,GoToDramaID,LevelID\n2004,9,1\n");
    expectError("Checkpoint.csv has no column \"PreviewDramaID\"");
    CheckpointDataTable checkpoints;
    checkpoints.loadData();
    EXPECT_FALSE(checkpoints.getCheckpointData(2004));
}

TEST_F(TablesTest, TheStoryRecordOnlyGrowsAndSurvivesARestart) {
    UserInfo player;
    EXPECT_TRUE(player.getShowRatingLayer());
    EXPECT_EQ(player.getLastPassCheckpointID(), -1);
    player.setRoleType(UserInfo::eRoleType::Woman);
    player.passCheckpoint(eSceneID::FaceSpa);
    // Passing the same checkpoint again adds nothing to the record. FaceSpa as Woman is stored as
    // 2004, and BackSpa as Man below as 1005.
    player.passCheckpoint(eSceneID::FaceSpa);
    player.setRoleType(UserInfo::eRoleType::Man);
    player.passCheckpoint(eSceneID::BackSpa);
    player.saveDramaID(9);
    // Neither this 5 nor the 1 set next may lower the 9 already saved.
    player.saveDramaID(5);
    player.setSavedDramaID(1);
    player.setShowRatingLayer(false);
    player.setFinishMission(3);
    // Stands in for the restart: what the second UserInfo knows has to come from the stores.
    closeStores();

    const UserInfo again;
    EXPECT_EQ(settings().getString("FinishedCheckpoint"), ",2004,1005");
    EXPECT_TRUE(again.isPassedCheckpointID(1005));
    // 1005 was passed later, yet 2004 is reported, so the highest number counts and not the
    // latest.
    EXPECT_EQ(again.getLastPassCheckpointID(), 2004);
    EXPECT_EQ(again.getSavedDramaID(), 9);
    EXPECT_FALSE(again.getShowRatingLayer());
    EXPECT_THAT(again.getFinishMissionIDList(), testing::Contains(3));
}

}  // namespace
