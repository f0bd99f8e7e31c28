// The hospital's six rooms along one path. A gate closes the way to each room after the first patient's, until the
// player wins its key from the gift box or the chest.
#pragma once

#include "Common/Rewards/ChestBonusScene.h"
#include "Common/Scenes/VXIAPScene.h"
#include "Progress/Rewards/GiftBoxLayer.h"
#include "Toolkit/Base/LayoutBacked.h"
#include "Town/Map/MapPlayerNode.h"

class WorkPlaceMapScene : public kb::LayoutBacked<WorkPlaceMapScene, VXIAPScene>,
                          public MapPlayerNodeDelegate,
                          public GiftBoxLayerDelegate,
                          public ChestBonusSceneDelegate {
public:
    static constexpr char kLayout[] = "Ccs/WorkPlace/WorkPlaceMapScene/WorkPlaceMapScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

    WorkPlaceMapScene();

    /// A third way to a gate's key, which no button leads to: winning the game opens the next room.
    void playMiniGameWithTargetMode(int gameId, int target);

private:
    void onEnter() override;
    void moveIsFinished(int wayPoint) override;
    void GiftBoxLayerComplete() override;
    void ChestBonusSceneComplete(int prize) override;
    void videoUnlockToolBegan() override;

    void setUp();
    void addFigure();
    void placeFigure();
    void standAt(int wayPoint);
    void setPlayerDirection(int wayPoint);
    void scrollToNextRoom();

    void refreshNodeColor();
    void refreshRoom(int room);
    void refreshGate(int room);
    void downUpAnimation(Node* roomButton);
    void setRoomsTouchable(bool touchable);

    void showUpgradeLayer();
    void walkToGate();
    void walkThroughGate();
    void openBoxHint();
    void openGiftBox();
    void unlockNextRoom();
    void grantUnlock();

    void onNodeButtonClick(engine::Widget* button);
    void onMiniGameButtonClick();
    void replaceWorkPlaceScene(int room);
    void backCallback();
    void miniGameCallback();

    engine::Button* roomButton(int room);
    engine::Button* playButton(int room);
    GiftBoxLayer* giftBox();

    MapPlayerNode* figure_ = nullptr;
    /// How the figure is to stand when it stops.
    MapPlayerNode::EndFaceDirection facing_{};
    /// False while the end of the figure's walk is to offer the gate's key.
    bool plainWalk_ = true;
    bool unlockGranted_ = false;
    bool keyFound_ = false;
};
