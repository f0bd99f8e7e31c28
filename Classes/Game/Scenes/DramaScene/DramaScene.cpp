/*
 * Plays drama rows one after another, each step being started by the end of an animation or by a
 * tap. playDrama is the hub: it looks up dramaID_, stores the result in row_ and takes the
 * cut-scene or the talk path, and both return to it through playNextDrama until an id of -1 or -2
 * ends the chain. row_ stays on the last row found, so endChain can still read what that row asks
 * for. Skipping and closing the task intro enter the same hub with a dramaID_ of their own.
 */
#include "Game/Scenes/DramaScene/DramaScene.h"

#include <set>

#include "AppShell/AppShell.h"
#include "Game/Story.h"
#include "Game/UICommon/ChooseUserLayer/ChooseUserLayer.h"
#include "Game/UICommon/TaskIntroLayer/TaskIntroLayer.h"
#include "Toolkit/Base/SceneManager.h"

using namespace engine;

namespace kb {

KB_REGISTER_READER(DramaScene);
KB_REGISTER_SCENE(Drama, [](int dramaID) { return DramaScene::scene(dramaID); });
REGISTER_DEV_SCENE(DramaScene);

namespace {

using story::dramaRow;
using story::Stage;

constexpr char kSource[] = "Classes/Game/Scenes/DramaScene/DramaScene";
constexpr char kHomeMission[] = "GamePlay-DramaHome";
constexpr char kTalkSkeleton[] = "animation_talk";
constexpr char kFrameIn[] = "all_heikuang_in";
constexpr char kFrameOut[] = "all_heikuang_out";

// What a row may name as the next drama.
constexpr int kEndOfChain = -1;
// Where -1 opens a layer over this scene, -2 sets the saved drama back to the first one and leaves
// for the title.
constexpr int kEndOfStory = -2;

// Rows of this group play before the home picture, and a skip leads from them to the arrival or
// the saved drama instead of the chain's end.
constexpr int kHomeGroup = 1;
constexpr int kArrivalDrama = 6;
// Rows 9 to 61, both included, are skipped when the level dramas are switched off.
constexpr int kFirstLevelDrama = 9;
constexpr int kLastLevelDrama = 61;

constexpr int kCutSceneOrder = 1;
constexpr int kDialogueOrder = 2;
constexpr int kTextOrder = 99;
constexpr float kFadeSeconds = 0.5f;

// A row with any other skeleton name counts as a cut-scene.
bool isTalk(const DramaData& row) {
    return row.getSpineFileName() == kTalkSkeleton;
}

bool showsLevelDramas() {
    return story::isSwitchedOn(kIsShowDramaLevelEveryTime, true);
}

void showDramaBanner() {
    QNADManager::showBanner(true, true, QNAnalytics::getToken(TrackDramaBanner, -1));
}

void goToTitle() {
    SceneManager::getInstance()->replaceSceneByID(eSceneID::Start);
}

}  // namespace

Ref<Scene> DramaScene::scene(int dramaID) {
    const auto drama = loadLayout<DramaScene>(kLayout, windowSize());
    // The id has to be set before prepareChain, which starts its walk there. Playing begins later,
    // in onEnter.
    if (drama) drama->dramaID_ = dramaID;
    if (drama) drama->prepareChain();
    if (dramaID == UserInfo::kFirstDramaID) QNAnalytics::onMissionBegin(kHomeMission);
    return sceneAround(drama);
}

bool DramaScene::init() {
    log::info("init DramaScene!");
    return VXIAPScene::init();
}

void DramaScene::initWithCSFile() {
    background_ = find<Sprite>("SpriteBG");
    roleLabel_ = find<Label>("TextRole");
    contentLabel_ = find<Label>("TextContent");
    skipButton_ = find<Button>("ButtonSkip");
    homeButton_ = find("ButtonHome");
    clearText();
    roleLabel_->setZOrder(kTextOrder);
    contentLabel_->setZOrder(kTextOrder);
    story::setLocalizedPicture(skipButton_, "Images/ui/ui_xr_skip.png");
    homeButton_->setVisible(false);
    onClick("ButtonSkip", [this] { onClickButtonSkip(); });
    onClick("ButtonHome", [this] { onClickButtonHome(); });
    // A tap passes true and brings up the buttons; playUnderText calls the same method with false
    // to move on without them.
    onClick("MainPanel", [this] { onClickButtonNext(true); });
}

void DramaScene::onEnter() {
    VXIAPScene::onEnter();
    story::hideBanner();
    story::hideSticker();
    story::player().setInStory(true);
    playDrama(true);
}

void DramaScene::onExit() {
    VXIAPScene::onExit();
    // With row_ null, the next onEnter counts as a fresh start and playDrama saves its id again.
    row_ = nullptr;
    taskIntro_ = nullptr;
    animationIndex_ = 0;
}

// From row to row.

void DramaScene::playDrama(bool clearDialogue) {
    skipButton_->setVisible(true);
    if (dramaID_ == kEndOfChain) return endChain();
    if (dramaID_ == kEndOfStory) {
        story::player().setSavedDramaID(UserInfo::kFirstDramaID);
        return goToTitle();
    }
    // row_ is null only until the first row is found, so just the row that the scene starts with
    // is saved, and the later rows of the chain are not.
    if (!row_) story::player().saveDramaID(dramaID_);
    const DramaData* row = dramaRow(dramaID_);
    if (!row) return log::warning("DramaScene setDramaID Over!");
    // Set only after the check, so that a missing row leaves row_ on the one before.
    row_ = row;
    if (row_->getLevelID() != 0) story::beginMission(Stage::Drama, row_->getLevelID());
    // The skip needs row_, so it comes after the assignment. It walks to the end of the chain and
    // calls playDrama again with an end marker, which returns before this line.
    if (dramaID_ >= kFirstLevelDrama && dramaID_ <= kLastLevelDrama && !showsLevelDramas()) return onClickButtonSkip();

    showScenery();
    isAfterText_ = false;
    useSkeletons(clearDialogue);
    isTalk(*row_) ? playTalk() : playCutScene();
}

void DramaScene::playNextDrama() {
    dramaID_ = row_->getNextDramaID();
    playDrama(true);
}

void DramaScene::endChain() {
    // The role choice wins where a row names both a choice and a task intro.
    if (row_ && row_->getOpenChooseUserLayer() != 0) {
        showButtons(false);
        addChild(ChooseUserLayer::layerWithCSLoader(row_->getOpenChooseUserLayer()));
    } else if (row_ && row_->getNextTaskIntroID() != 0) {
        openTaskIntro();
    } else {
        story::logAssertion(kSource, "playDrama", "the chain ends in neither a role choice nor a task intro");
    }
}

void DramaScene::openTaskIntro() {
    const Ref<TaskIntroLayer> intro = TaskIntroLayer::layerWithCSLoader();
    if (!intro) return;
    if (taskIntro_) story::logAssertion(kSource, "playDrama", "a task intro is open already");
    taskIntro_ = addChild(intro);
    story::completeMission(Stage::Drama);
    intro->setID(row_->getNextTaskIntroID());
}

// The group plays again up to the same card; a tap shows the home button, which leaves the story.
void DramaScene::closeTaskIntroLayer() {
    const int first = firstOfGroup();
    // With no first row the task intro stays open, as nothing has been changed yet.
    if (first == 0) return;
    showDramaBanner();
    if (taskIntro_) taskIntro_->removeFromParent();
    taskIntro_ = nullptr;
    dramaID_ = first;
    showsLevelDramas() ? playDrama(true) : goToTitle();
}

int DramaScene::firstOfGroup() const {
    // Steps down through the ids until a row of another group turns up, so a group's ids must be
    // consecutive. If the current row is 12, rows 10 and 11 share its group and 9 does not, first
    // goes from 12 to 11 to 10, and 10 is returned.
    int first = row_->getDramaID();
    for (const DramaData* before = dramaRow(first - 1);; before = dramaRow(first - 1)) {
        if (!before) {
            log::error("m_pCurrentDramaData is NULL id:%d", first - 1);
            return 0;
        }
        if (before->getDramaGroupID() != row_->getDramaGroupID()) return first;
        --first;
    }
}

void DramaScene::showScenery() {
    if (row_->getDramaGroupID() == kHomeGroup) {
        background_->setTexture("Images/ui/ui_home_1.jpg");
        background_->setVisible(true);
        return;
    }
    // Hidden until playTalk shows it again, so that it does not stand in front of a cut-scene.
    if (dialogue_) dialogue_->setVisible(false);
    makeRoomForBanner();
    background_->run(act::fadeOut(kFadeSeconds));
}

void DramaScene::makeRoomForBanner() {
    Node* room = find("ADPanel");
    // The panel's visibility also records that the room has been made. Without this check the
    // buttons would slide down by another panel height with each row.
    if (!room || room->isVisible()) return;
    showDramaBanner();
    room->setVisible(true);
    for (Node* button : {static_cast<Node*>(skipButton_), homeButton_}) {
        button->setPositionY(button->position().y - room->contentSize().height);
    }
}

/// Makes, while the scene is built, the skeleton that the first row of each kind in the chain will ask for, and loads
/// the pictures of the layer that ends the chain, so that no frame of play has to read them or wait for their decoding.
void DramaScene::prepareChain() {
    // Ends the walk when a chain leads back to a row that it has already passed.
    std::set<int> seen;
    const DramaData* last = nullptr;
    for (const DramaData* row = dramaRow(dramaID_); row && seen.insert(row->getDramaID()).second;
         row = dramaRow(row->getNextDramaID())) {
        const std::string& name = row->getSpineFileName();
        // prepared_ therefore holds at most one talk skeleton and one cut-scene skeleton.
        const bool isFirstOfKind = std::ranges::none_of(
            prepared_, [&](const auto& each) { return (each.first == kTalkSkeleton) == isTalk(*row); });
        if (isFirstOfKind) prepared_.emplace(name, makeSkeleton(name));
        last = row;
    }
    // Only -1 ends in a layer. The two cases below keep the order of endChain, so that the
    // pictures loaded are those of the layer it will open.
    if (!last || last->getNextDramaID() != kEndOfChain) return;
    if (last->getOpenChooseUserLayer() != 0) {
        endOfChain_ = layout::loadPictures(ChooseUserLayer::kLayout);
    } else if (last->getNextTaskIntroID() != 0) {
        endOfChain_ = layout::loadPictures(TaskIntroLayer::kLayout);
    }
}

/// The first row of each kind decides which skeleton serves that kind for the rest of the scene.
void DramaScene::useSkeletons(bool clearDialogue) {
    if (!cutScene_ && !isTalk(*row_)) cutScene_ = addSkeleton(kCutSceneOrder);
    if (!dialogue_ && isTalk(*row_)) dialogue_ = addSkeleton(kDialogueOrder);
    if (cutScene_) cutScene_->clearTracks();
    // skipHomeIntroduction passes false here, because closeDialogue has just started the closing
    // animation and clearing the tracks would cut it off.
    if (dialogue_ && clearDialogue) dialogue_->clearTracks();
}

Ref<Skeleton> DramaScene::makeSkeleton(const std::string& name) {
    // For the talk skeleton this gives spine/animation_talk/animation_talk, to which the two
    // endings are added.
    const std::string stem = "spine/" + name + "/" + name;
    return Skeleton::create(stem + ".json", stem + ".atlas", kb::scale);
}

Skeleton* DramaScene::addSkeleton(int zOrder) {
    const auto prepared = prepared_.find(row_->getSpineFileName());
    // A skeleton that was not prepared is made on the spot.
    const Ref<Skeleton> skeleton =
        prepared != prepared_.end() ? prepared->second : makeSkeleton(row_->getSpineFileName());
    Node* panel = find("SpinePanel");
    if (!skeleton || !panel) return nullptr;
    skeleton->setPosition(panel->contentSize().center());
    // Fits the panel to the window's width: a panel 1000 wide in a window of 750 is scaled to
    // 0.75.
    panel->setScale(windowSize().width / panel->contentSize().width);
    return panel->addChild(skeleton, zOrder);
}

// Within a row.

TrackEntry* DramaScene::play(Skeleton* skeleton, const std::string& animation, bool loop) {
    // Track 0 carries the row's own animation; those named by events run on the tracks above it.
    if (TrackEntry* entry = skeleton ? skeleton->setAnimation(0, animation, loop) : nullptr) return entry;
    // A row may leave a list empty, but a name that it gives must exist.
    (animation.empty() ? log::warning : log::error)("missing animation name: %s", animation.c_str());
    // This may already have started a later row, so a caller that gets null has to return without
    // touching the state.
    playNextDrama();
    return nullptr;
}

void DramaScene::playCutScene() {
    // The arrival fades in from nothing and begins the mission of the undress level.
    if (cutScene_ && row_->getDramaID() == kArrivalDrama) {
        homeButton_->setVisible(false);
        cutScene_->setOpacity(0);
        cutScene_->run(act::fadeIn(kFadeSeconds));
        story::beginMission(Stage::Drama, story::kUndressLevel);
    } else if (cutScene_) {
        // A skip stops running actions and can leave the arrival's fade half done, so the other
        // rows set full opacity themselves.
        cutScene_->setOpacity(255);
        cutScene_->setVisible(true);
    }
    contentLabel_->setVisible(false);
    playBGSpine();
}

void DramaScene::playBGSpine() {
    const auto& names = row_->animationBeforeShowTextList;
    // Only the first name counts. An empty list passes an empty name, which play answers by going
    // on to the next row.
    TrackEntry* entry = play(cutScene_, names.empty() ? "" : names.front(), false);
    if (entry) entry->onComplete = [this](int, int) { playNextDrama(); };
}

void DramaScene::playTalk() {
    if (dialogue_) dialogue_->setVisible(true);
    contentLabel_->setVisible(true);
    animationIndex_ = 0;
    playNextAnimation();
}

void DramaScene::playNextAnimation() {
    allowsFrameEvents_ = false;
    // Event animations count up from track 1 again with each step.
    eventTrack_ = 1;
    isAfterText_ ? playAfterText() : playBeforeText();
}

void DramaScene::playBeforeText() {
    const auto& names = row_->animationBeforeShowTextList;
    const std::string name = animationIndex_ < names.size() ? names[animationIndex_++] : "";
    // With three names, the first two calls play a name and come back here. The third takes the
    // index to 3, shows the text along with the last animation, and goes on to playUnderText. An
    // empty list ends in play, which moves to the next row.
    if (names.empty() || animationIndex_ < names.size()) return playStep(name, [this] { playNextAnimation(); });
    showText(name.find("left") != std::string::npos);
    playStep(name, [this] { playUnderText(); });
}

void DramaScene::playUnderText() {
    // A row without an animation under its text goes straight to the next row, and its list for
    // after the text is not played.
    if (row_->getAnimationShowTextKeyName().empty()) return playNextDrama();
    TrackEntry* entry = play(dialogue_, row_->getAnimationShowTextKeyName(), true);
    if (!entry) return;
    entry->onComplete = [this](int, int loops) {
        // The animation keeps looping, but only its first full pass moves the talk on. A tap may
        // have done so earlier.
        if (loops == 1) onClickButtonNext(false);
    };
}

void DramaScene::playAfterText() {
    const auto& names = row_->animationAfterShowTextList;
    // Worked out before the index moves: of two names, index 0 is not the last and index 1 is. An
    // empty list has no last, and its empty name makes play go on to the next row.
    const bool isLast = animationIndex_ + 1 == names.size();
    if (isLast && row_->getNextDramaID() == kArrivalDrama) {
        // The home introduction ends by waiting for a button.
        showButtons(true);
        // Lets frame events through again while the scene waits, since no further step starts
        // here.
        allowsFrameEvents_ = true;
        return;
    }
    if (isLast) clearText();
    const std::string name = animationIndex_ < names.size() ? names[animationIndex_++] : "";
    playStep(name, [this, isLast] { isLast ? playNextDrama() : playNextAnimation(); });
}

void DramaScene::playStep(const std::string& animation, std::function<void()> then) {
    TrackEntry* entry = play(dialogue_, animation, false);
    if (!entry) return;
    hearEvents(*entry, false);
    entry->onComplete = [then = std::move(then)](int, int) { then(); };
}

void DramaScene::hearEvents(TrackEntry& entry, bool force) {
    entry.onEvent = [this, force](int, const std::string& event) { playAnimationEventCallBack(event, force); };
}

/// An event names an animation to play alongside. The frame around the talk comes in once, and then stays.
void DramaScene::playAnimationEventCallBack(const std::string& event, bool force) {
    log::info("Spine Event Name:%s", event.c_str());
    // The exchange runs only for a frame-in event, so other events leave the flag alone.
    const bool isFirstFrameIn = event == kFrameIn && !std::exchange(hasSeenFrameIn_, true);
    const bool movesFrame = event == kFrameIn || event == kFrameOut;
    // Drops frame-outs and repeated frame-ins, except during the wait at the end of the home
    // introduction and in the closing animation of a skip, which forces them.
    if (movesFrame && !isFirstFrameIn && !force && !allowsFrameEvents_) return;
    // Each event takes a track of its own, so it replaces neither the talk nor an earlier event.
    dialogue_->setAnimation(eventTrack_++, event, false);
}

void DramaScene::showText(bool speakerAtLeft) {
    // With the content label at x 400, the role's name goes to 280 for a speaker at the left and
    // to 520 otherwise.
    roleLabel_->setPositionX(contentLabel_->position().x * (speakerAtLeft ? 0.7f : 1.3f));
    roleLabel_->setText(row_->getRoleName());
    contentLabel_->setText(row_->getContent());
    log::info("dramaScene::%s", row_->getContent().c_str());
    isTextShown_ = true;
}

void DramaScene::clearText() {
    roleLabel_->setText("");
    contentLabel_->setText("");
}

// The player's part.

void DramaScene::showButtons(bool shown) {
    skipButton_->setVisible(shown);
    homeButton_->setVisible(shown);
}

void DramaScene::onClickButtonNext(bool tapped) {
    // Moves on at most once for each text shown; further taps only bring up the buttons.
    if (tapped) showButtons(true);
    // Cleared first: playing on may reach the next row's text at once.
    if (!std::exchange(isTextShown_, false)) return;
    isAfterText_ = true;
    animationIndex_ = 0;
    playNextAnimation();
}

void DramaScene::onClickButtonHome() {
    story::playButtonSound();
    goToTitle();
}

void DramaScene::onClickButtonSkip() {
    story::playButtonSound();
    if (!row_) return;
    homeButton_->setVisible(false);
    for (Skeleton* skeleton : {cutScene_, dialogue_}) {
        if (!skeleton) continue;
        skeleton->stopAllActions();
        // Clearing comes before closeDialogue, which starts a new animation on the same skeleton
        // that must survive.
        skeleton->clearTracks();
    }
    clearText();
    closeDialogue();
    if (row_->getDramaGroupID() != kHomeGroup) return skipToEndOfChain();
    if (dialogue_) skipHomeIntroduction();
}

/// Plays the row's closing animation unseen, so that the skeleton is tidy when it next shows.
void DramaScene::closeDialogue() {
    const auto& names = row_->animationAfterShowTextList;
    if (!dialogue_ || names.empty()) return;
    eventTrack_ = 1;
    dialogue_->setVisible(false);
    TrackEntry* entry = dialogue_->setAnimation(0, names.back(), false);
    if (!entry) return;
    // Forced, so that the frame can also move out during the closing animation.
    hearEvents(*entry, true);
    entry->onComplete = [this](int, int) { dialogue_->clearTracks(); };
}

void DramaScene::skipHomeIntroduction() {
    const int saved = story::player().getSavedDramaID();
    log::info("savedDramaID:%d", saved);
    // Never goes back before the arrival: a saved 3 becomes 6, while a saved 20 stays 20.
    dramaID_ = std::max(saved, kArrivalDrama);
    if (const DramaData* row = dramaRow(dramaID_)) row_ = row;
    QNAnalytics::onMissionCompleted(kHomeMission);
    playDrama(false);
}

void DramaScene::skipToEndOfChain() {
    // Holds the current row from the start, so a chain that leads back to it is caught as well.
    std::set<int> seen{row_->getDramaID()};
    for (dramaID_ = row_->getNextDramaID(); dramaID_ != kEndOfChain && dramaID_ != kEndOfStory;
         dramaID_ = row_->getNextDramaID()) {
        const DramaData* next = dramaRow(dramaID_);
        if (!next || !seen.insert(dramaID_).second) {
            story::logAssertion(kSource, "onClickButtonSkip", format("drama %d is missing or comes twice", dramaID_));
            return showButtons(true);
        }
        // Keeps row_ on the last real row, from which endChain reads which layer to open.
        row_ = next;
    }
    // dramaID_ is now -1 or -2, so this goes straight to the ending without playing a row.
    playDrama(true);
}

}  // namespace kb
