/*
 * Builds offers of a rewarded video from sprites and buttons, and brings them into view once a
 * video is ready. On first entry the base node adds the subclass's picture, a touch area and the
 * fall path, then parks itself above the window and calls the subclass's reload. That waits for a
 * video and lets the node fall or pop in. A tap on the falling offer asks through a panel first,
 * while the present requests its video at once.
 */
#include "Progress/Rewards/CodeBuiltOffers.h"

#include "AppShell/AppShell.h"
#include "AppShell/Popups/PictureButton.h"
#include "Engine/Engine.h"

using namespace engine;

namespace kb {
namespace {

constexpr int kContentTag = 1000;
constexpr int kConfirmationOrder = 1000;
constexpr float kWaitingMargin = 50;

struct DropLook {
    std::string folder;
    const char* frameName;
    int frameCount;
    float secondsPerFrame;
};

// Files are numbered from 1 to frameCount. Both loops last 0.6 seconds: 6 frames of 0.1 for the
// coin, 3 of 0.2 for the diamond.
DropLook lookOf(DropDiamondNode::DropType type) {
    if (type == DropDiamondNode::DropType::Coin) return {"extensions/adModule/dropCoin/", "ui_jbt_", 6, 0.1f};
    return {"extensions/adModule/dropDiamond/", "ui_zs_", 3, 0.2f};
}

}  // namespace

bool KBWarningPopLayer::init(const std::string& okPicture) {
    background_ = placeOnPanel(this, Sprite::create("extensions/commonui/ui_dbj_1.png"), {0.5f, 0.5f});
    if (!background_) return false;
    cancelButton_ = placeOnPanel(background_, createPictureButton("offerCancel", "extensions/commonui/ui_gb_3.png"),
                                 {0.93f, 0.93f}, 10);
    okButton_ = placeOnPanel(background_, createPictureButton("offerOK", okPicture), {0.5f, 0.2f});
    return true;
}

void KBWarningPopLayer::setContentNode(const Ref<Node>& content) {
    // The old content goes first, while the tag still means that node alone; the new one is tagged
    // after it has been placed.
    background_->removeChildByTag(kContentTag);
    if (placeOnPanel(background_, content, {0.5f, 0.57f}, 100)) content->setTag(kContentTag);
}

Ref<PictorDraw::CPPopLayer> KBWarningPopLayer::inPopLayer() {
    const auto popup = PictorDraw::CPPopUpPopLayer::create(windowSize().width, windowSize().height);
    popup->setSubNode(this);
    popup->setAnchor({0, 0});
    return popup;
}

void WaitingOffer::onEnter() {
    // exchange gives back the old flag, so a second entry stops here and neither adds another
    // picture nor drops the node again.
    if (std::exchange(isSetUp_, true)) return;
    if (Node* picture = addPicture()) {
        offer::addTouchArea(picture, "offerButton", picture->contentSize(), [this] { diamondButtonCallback(); });
    }
    // The path is taken from the node's present position and its parent, so it can't be made
    // before entry and must be ready before redropDiamond moves the node.
    fall_ = {this, kWaitingMargin * sizeScale};
    redropDiamond();
}

void WaitingOffer::redropDiamond() {
    fall_.moveToStart();
    reload();
}

void DropDiamondNode::onEnter() {
    // Subscribed on every entry, unlike the set-up in the base class, because onExit drops the
    // subscription.
    videoListener_ =
        director().notifications().subscribe("VIDEO_FINISHED_NEED_REFRESH_COINS", [this](auto&) { redropDiamond(); });
    WaitingOffer::onEnter();
}

Node* DropDiamondNode::addPicture() {
    const DropLook look = lookOf(type_);
    std::vector<std::string> frames;
    for (int n = 1; n <= look.frameCount; ++n) frames.push_back(look.folder + format("%s%d.png", look.frameName, n));
    Sprite* picture = addChild(Sprite::create(frames.front()));
    if (!picture) return nullptr;
    picture->setAnchor({0.5f, 0.4f});
    picture->run(act::forever(act::animateFiles(frames, look.secondsPerFrame)));
    return picture;
}

void DropDiamondNode::reload() {
    const auto* config = AppConfig::getInstance();
    // The screen's name is part of the setting's key: "Main" would read
    // "isShow_VideoBtn_MainScreen". Without a setting the offer is shown.
    if (!config->getGameFunctionSettingBool("isShow_VideoBtn_" + screen_ + "Screen", true)) return setVisible(false);
    const float interval = config->getGameFunctionSettingFloat("time_VideoBtnShow_" + screen_ + "Screen", 3);
    offer::awaitVideo(this, interval, [this] { fall_.drop(); });
}

void DropDiamondNode::diamondButtonCallback() {
    if (!QNSpread::isCBVideoReady()) {
        return platform::showMessageBox("The Free Apps have not been loaded. Please try again later!",
                                        "Loading More Free Apps...");
    }
    const auto question = KBWarningPopLayer::create();
    if (!question) return;
    question->setContentNode(Sprite::create(lookOf(type_).folder + "ui_tkwz_1.png"));
    // The pop-up hangs on the running scene and may outlast this node, so its buttons hold weak
    // references.
    question->getCancelButton()->setOnClick([self = WeakRef(this)] {
        if (self) self->cancelWatchVideo();
    });
    question->getOKButton()->setOnClick([self = WeakRef(this)] {
        // An empty confirmation_ means that the question was already answered, so a second tap
        // requests no second video.
        if (self && self->confirmation_) self->watchVideo();
    });
    confirmation_ = director().runningScene()->addChild(question->inPopLayer(), kConfirmationOrder);
    confirmation_->show(true);
}

void DropDiamondNode::cancelWatchVideo() {
    if (const auto confirmation = std::exchange(confirmation_, {})) confirmation->hide(true, true);
}

void DropDiamondNode::watchVideo() {
    cancelWatchVideo();
    // No reward is asked for here. If there is no video, the node goes back to waiting instead of
    // showing the apology.
    offer::requestVideo(offer::Reward::Nothing, "DropDiamond", {}, [this] { reload(); });
}

Node* KBAdGetBonusNode::addPicture() {
    Sprite* present = addChild(Sprite::create("extensions/adModule/adgetbonus/ui_getit_1.png"));
    if (!present) return nullptr;
    present->setAnchor({0.5f, 0});
    if (Node* sign =
            placeOnPanel(present, Sprite::create("extensions/adModule/adgetbonus/ui_getit.png"), {0.35f, 0.55f})) {
        sign->setAnchor({1, 0});
        sign->run(act::forever(act::sequence(act::scaleTo(1, 1.05f), act::scaleTo(1, 0.95f))));
    }
    return present;
}

void KBAdGetBonusNode::reload() {
    offer::awaitVideo(this, 1, [this] {
        // redropDiamond has left the node above the window, so it must return to its place before
        // it grows there.
        setPosition(fall_.target());
        offer::popIn(this, 0.5f);
    });
}

void KBAdGetBonusNode::diamondButtonCallback() {
    setVisible(false);
    offer::requestVideo(offer::Reward::Diamonds, "ADBonus");
}

}  // namespace kb
