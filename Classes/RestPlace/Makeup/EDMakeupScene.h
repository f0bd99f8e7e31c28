// A second, smaller makeup editor, built on a table view. The game does not lead here: `--scene EDMakeupScene` does.
#pragma once

#include "Common/Scenes/VXIAPScene.h"
#include "Engine/Widgets/TableView.h"
#include "RestPlace/Girl/CharactorInterfaces.h"
#include "Toolkit/Base/LayoutBacked.h"

class EDMakeupNode;

class EDMakeupNodeDelegate {
public:
    virtual ~EDMakeupNodeDelegate() = default;
    virtual void onButtonTouched(EDMakeupNode* cell) = 0;
};

/// One cell of the table.
class EDMakeupNode : public kb::LayoutBacked<EDMakeupNode, engine::TableViewCell> {
public:
    static constexpr char kLayout[] = "Ccs/RestPlace/Makeup/EDMakeupNode.csb";

    EDMakeupNode() { answerClicks({{"ToolButton", &EDMakeupNode::toolButtonTouched}}); }

    EDMakeupNodeDelegate* getDelegate() const { return delegate_; }
    void setDelegate(EDMakeupNodeDelegate* delegate) { delegate_ = delegate; }
    bool getEnable() const { return enabled_; }
    void setEnable(bool enabled);

private:
    void toolButtonTouched();

    EDMakeupNodeDelegate* delegate_ = nullptr;
    bool enabled_ = false;
};

class EDMakeupScene : public kb::LayoutBacked<EDMakeupScene, VXIAPScene>,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate,
                      public EDMakeupNodeDelegate {
public:
    static constexpr char kLayout[] = "Ccs/RestPlace/Makeup/EDMakeupScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }
    /// The same, with a girl to try the makeup on.
    static engine::Ref<engine::Scene> sceneWithGirl();

    MakeupCharactorInterface* getMakeupCharactor() const { return girl_; }
    void setMakeupCharactor(MakeupCharactorInterface* girl) { girl_ = girl; }

    // The table always shows the first type.
    int numberOfCellsInTableView(engine::TableView*) override;
    engine::Size cellSizeForTable(engine::TableView*) override;
    engine::Ref<engine::TableViewCell> tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void onButtonTouched(EDMakeupNode*) override {}

private:
    void onEnter() override;
    /// Only once touch has been enabled on the layer: its tag then selects the type.
    bool onTouchBegan(const engine::Touch&) override;
    void makeTable();
    void makeItemButtons();
    void reloadBottomBarItem();
    void reloadPeople(engine::Widget* sender);

    MakeupCharactorInterface* girl_ = nullptr;
    std::vector<engine::Button*> itemButtons_;
    int selectedType_ = 0;
};
