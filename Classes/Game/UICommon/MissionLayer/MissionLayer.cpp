/*
 * Fills the mission list with a row for each id in the mission table and opens the task intro of a
 * played mission on top of the list. One test of the player's passed checkpoints decides how a row
 * looks, and the same test runs again when the row is clicked. The click handlers keep pointers
 * into the table, so its rows have to outlive this layer.
 */
#include "Game/UICommon/MissionLayer/MissionLayer.h"

#include "AppShell/AppShell.h"
#include "Engine/Widgets/ListView.h"
#include "Game/Story.h"
#include "Game/UICommon/TaskIntroLayer/TaskIntroLayer.h"

using namespace engine;

namespace kb {

KB_REGISTER_READER(MissionLayer);

namespace {

constexpr char kSource[] = "Classes/Game/UICommon/MissionLayer/MissionLayer";
constexpr int kStickerCorner = 2;

struct RowLook {
    const char* background;
    Color number;
    const char* stateFont;
    const char* stateKey;
};

constexpr RowLook kPlayed{"Images/renwu/ui_sdikuang.png", {110, 34, 30}, "Fonts/GreenStroke.fnt", "StaticText_9"};
constexpr RowLook kNotPlayed{
    "Images/renwu/RWLB_ui_hdikuang.png", {128, 128, 128}, "Fonts/GrayStroke.fnt", "StaticText_11"};

// The link goes from mission to task intro row to checkpoint. A mission whose task intro row is
// not found counts as not played, so it is drawn locked and a click on it opens nothing.
bool isPlayed(const MissionData& mission) {
    const TaskIntroData* intro = story::taskIntroRow(mission.getLinkTaskID());
    return intro && story::player().isPassedCheckpointID(intro->getCheckpointID());
}

/// The bitmap fonts are drawn for the largest screens.
void scaleToScreen(Node* label) {
    label->setScale(label->scale() * kb::scale);
}

void showState(Widget& row, const RowLook& look) {
    auto* state = find<Label>(&row, "BMTextState");
    state->setFont(look.stateFont);
    state->setText(story::text(look.stateKey));
}

}  // namespace

void MissionLayer::initAndOpen() {
    find<Label>("BMTextTitle")->setText(story::text("Mission_Title"));
    // This comes before the rows are made, so that the clones start from labels already scaled.
    // The factor multiplies the present scale, so a second call would enlarge them again.
    for (const char* name : {"BMTextTitle", "BMTextRole", "BMTextMissionName", "BMTextState"})
        scaleToScreen(find(name));
    onClick("ButtonClose", [this] { onClickButtonClose(); });
    addRows(*find<Widget>("ImageOneMission"));
}

/// The pattern itself is the first row.
void MissionLayer::addRows(Widget& pattern) {
    // The pattern's visibility doubles as the mark that it has been used. With ids 1, 2 and 3, the
    // hidden pattern becomes row 1 and is shown, which makes rows 2 and 3 clones. Without a table,
    // or with an empty one, it stays hidden.
    pattern.setVisible(false);
    MissionDataTable* table = DataManager::getInstance()->getMissionDataTable();
    if (!table) return story::logAssertion(kSource, "initAndOpen", "the mission table is not loaded");
    for (const int id : table->getAllMissionIDList()) {
        const MissionData* mission = table->getMissionData(id);
        const Ref<Widget> row = pattern.isVisible() ? pattern.clone() : Ref<Widget>(&pattern);
        setChildData(*row, *mission);
        row->setTag(id);
        row->setVisible(true);
        row->setOnClick([this, mission] { onClickListViewItem(*mission); });
        // The pattern already has its parent from the layout; only a fresh clone still has to join
        // the list.
        if (!row->parent()) find<ListView>("ListViewMissions")->addItem(row);
    }
}

void MissionLayer::setChildData(Widget& row, const MissionData& mission) {
    const bool played = isPlayed(mission);
    const RowLook& look = played ? kPlayed : kNotPlayed;
    showState(row, look);
    if (!story::taskIntroRow(mission.getLinkTaskID())) return;

    const auto label = [&row](const char* name) { return kb::find<Label>(&row, name); };
    const auto image = [&row](const char* name) { return kb::find<ImageView>(&row, name); };
    expect<ImageView>(&row)->setPicture(look.background);
    image("ImageIconBG")->setPicture(played ? mission.getIconBG() : "Images/renwu/RWLB_ui_huidikuang.png");
    image("ImageIcon")->setPicture(played ? mission.getIcon() : "Images/renwu/RWLB_ui_lock.png");
    image("ImageWenHao")->setVisible(!played);
    label("TextID")->setText(std::to_string(mission.getMissionID()));
    label("TextID")->setColor(look.number);
    label("BMTextRole")->setText(played ? mission.getRoleName() : "");
    label("BMTextMissionName")->setText(played ? mission.getMissionName() : "");
}

void MissionLayer::onEnter() {
    story::hideSticker();
    story::hideBanner();
}

void MissionLayer::onClickListViewItem(const MissionData& mission) {
    story::playButtonSound();
    log::info("Click List View Item %d", mission.getMissionID());
    const Ref<TaskIntroLayer> intro = isPlayed(mission) ? TaskIntroLayer::layerWithCSLoader() : nullptr;
    if (!intro) return;
    // The id is set before the page is added, because the page's onEnter builds its ad token from
    // the current level, which setID chooses. If setID fails, the page is never added and goes
    // when the reference does.
    if (intro->setID(mission.getLinkTaskID())) addChild(intro);
}

void MissionLayer::onClickButtonClose() {
    log::info("Mission Layer onClickButtonClose!");
    story::playButtonSound();
    removeFromParent();
    // The layer may be gone after its removal, so this last step uses no member.
    QNADManager::showMCAdStickee(true, kStikeezLocationStartScene, kStickerCorner);
}

}  // namespace kb
