// A grid of cells that scrolls up and down, filled by a data source.
#pragma once

#include "Engine/Widgets/ScrollView.h"
#include "Toolkit/Layers/BaseLayer.h"

namespace kb {

class ListScrollView;

class ListScrollViewInterface {
public:
    struct Margins {
        float top = 0;
        float bottom = 0;
    };

    virtual ~ListScrollViewInterface() = default;
    virtual int numberOfCells(ListScrollView* list) = 0;
    virtual int numberOfColumns(ListScrollView* list) = 0;
    virtual Margins listMargins(ListScrollView* list) = 0;
    /// The size of one slot of the grid.
    virtual engine::Size cellSize(ListScrollView* list) = 0;
    /// Null leaves the slot empty.
    virtual engine::Ref<engine::Node> cellAtIndex(ListScrollView* list, int index) = 0;
};

class ListScrollView : public engine::ScrollView {
public:
    /// A layer that holds a filled list. The source outlives it.
    static engine::Ref<UILayer> showListScrollView(ListScrollViewInterface* source, engine::Size size);
    ListScrollView(ListScrollViewInterface* source, engine::Size size);

    void reloadData();

private:
    ListScrollViewInterface* source_;
};

}  // namespace kb
