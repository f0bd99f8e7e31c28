// The hospital's last room: the nurse hands each of four customers the two goods they ask for. What was handed out is
// missing from the shelves on the next visit, until diamonds, a video or the gift box bring it back.
#pragma once

#include "Common/Scenes/ActivityScene.h"
#include "Progress/Rewards/GiftBoxLayer.h"
#include "Toolkit/Guides/IdleGuide.h"
#include "Toolkit/Toolkit.h"
#include "Toolkit/Tools/DragToRectTool.h"

class CommonUILayer;
class ToolUnlockLayer;

class DrugStoreScene : public kb::LayoutBacked<DrugStoreScene, ActivityScene>,
                       public DragToRectToolDelegate,
                       public GiftBoxLayerDelegate {
public:
    static constexpr char kLayout[] = "Ccs/WorkPlace/DrugStoreScene/DrugStoreScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

private:
    ActivityInfo activityInfo() const override;
    void onFirstEntry() override;
    void bringInNurse();
    void initTools();
    void takeOrders();
    void addScars();
    void initGuide();
    void showMoveGuide();

    // Serving.
    void pickTool(int goods) override;
    void resetTool(int goods, float duration) override;
    void toolMatch(int goods) override;
    bool customerStarted(int customer) const;
    bool allServed() const;
    void handOver(int slot);
    void closeShop();
    void disableGoods();

    // The goods lock.
    void lockTools();
    void offerUnlock();
    void useDiamondCallback();
    void playGiftBox();
    void GiftBoxLayerComplete() override;
    void videoUnlockToolBegan() override { restock(); }
    void restock();
    void skipCallback();

    void nextCallback() override;

    DragToRectTool* toolOf(int goods) const { return goodsTools[goods - 1]; }
    Node* spriteOf(int goods) const { return toolOf(goods)->getBaseNode(); }
    bool isServed(int goods) const { return toolOf(goods)->bLocked; }
    Node* numbered(const char* prefix, int number) { return find(prefix + std::to_string(number)); }

    std::vector<DragToRectTool*> goodsTools;
    /// By slot: customer k asks for slot 2k, then for 2k + 1. After a skip, the goods that were locked.
    std::vector<int> neededGoods;
    std::map<int, int> needSlot;
    /// As found on entry.
    std::vector<int> lockedGoods;
    /// Those of them that are off the shelves.
    std::vector<int> hiddenGoods_;

    CommonUILayer* commonUI = nullptr;
    ToolUnlockLayer* buyLayer_ = nullptr;
    kb::IdleGuide idleGuide_;
};
