// A developer's list of treatment mini-scenes, to play them on their own: `kelbra --scene TestMenu`.
#pragma once

#include "Common/Scenes/VXIAPScene.h"
#include "Engine/Widgets/TableView.h"

class TestMenu : public VXIAPScene, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static engine::Ref<engine::Scene> scene();
    static engine::Ref<TestMenu> create() { return engine::build<TestMenu>(); }
    bool init() override;

    int numberOfCellsInTableView(engine::TableView*) override;
    engine::Size cellSizeForTable(engine::TableView*) override { return {480, 80}; }
    engine::Ref<engine::TableViewCell> tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;
};
