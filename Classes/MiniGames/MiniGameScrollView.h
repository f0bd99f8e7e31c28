// A grid of menu items that scrolls up and down over the whole window.
#pragma once

#include "Engine/Engine.h"

class MiniGameScrollView;

class MiniGameScrollViewDelegate {
public:
    virtual ~MiniGameScrollViewDelegate() = default;
    virtual int numberOfCellInScrollView(MiniGameScrollView* view) = 0;
    virtual int numberOfCellInARow(MiniGameScrollView* view) = 0;
    virtual engine::Size sizeOfCellInScrollView(MiniGameScrollView* view) = 0;
    virtual engine::Ref<engine::MenuItem> itemInScrollViewAtIndex(MiniGameScrollView* view, int index) = 0;
};

class MiniGameScrollView : public engine::ScrollView {
public:
    using ScrollView::ScrollView;

    /// Adds a layer with the delegate's grid to the parent. The delegate must outlive it.
    static engine::Layer* showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* delegate, engine::Node* parent);
    void reloadData();

protected:
    bool watchMoved(const engine::Touch& touch) override;

private:
    MiniGameScrollViewDelegate* delegate_ = nullptr;
};
