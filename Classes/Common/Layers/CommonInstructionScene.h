// The page before an activity: a card with its title and picture, a close button and a play button.
#pragma once

#include "Common/Scenes/VXIAPScene.h"
#include "Toolkit/Base/LayoutBacked.h"

class CommonInstructionScene : public kb::LayoutBacked<CommonInstructionScene, VXIAPScene> {
public:
    using SceneCreator = std::function<engine::Ref<engine::Scene>()>;

    static constexpr char kLayout[] = "Ccs/UICommon/CommonInstructionScene/CommonInstructionScene.csb";

    /// The opener pushes this scene. Play pops it, and then pushes the activity over the opener or replaces the opener.
    /// The card is shown at its own size: the frame has room for 220 x 220.
    static engine::Ref<engine::Scene> scene(const std::string& title, const engine::Ref<Node>& card,
                                            SceneCreator nextSceneCreator, bool push);

    CommonInstructionScene();

    // The page reads its title and card once, when it first shows.
    const std::string& getTitle() const { return title_; }
    void setTitle(const std::string& title) { title_ = title; }
    Node* getCard() const { return card_; }
    void setCard(const engine::Ref<Node>& card) { card_ = card; }
    const SceneCreator& getNextSceneCreator() const { return nextSceneCreator_; }
    void setNextSceneCreator(SceneCreator creator) { nextSceneCreator_ = std::move(creator); }
    bool getBPush() const { return push_; }
    void setBPush(bool push) { push_ = push; }

private:
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

    void fillCard();
    void makeRoomForNativeAd();
    void showButtons();
    void launchFireworks();
    void openActivity();

    void closeCallback();
    void playCallback();

    std::string title_;
    engine::Ref<Node> card_;
    SceneCreator nextSceneCreator_;
    bool push_ = false;
};
