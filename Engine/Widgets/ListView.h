// Scroll views that line their children up by themselves: on entry, on a new size and when an item is added.
#pragma once

#include "Engine/Widgets/ScrollView.h"

namespace engine {

/// Stacks its children from the top down, centred; or, when horizontal, from the left.
class ListView : public ScrollView {
public:
    static Ref<ListView> create(Size viewSize = {}, ScrollDirection direction = ScrollDirection::Vertical);
    using ScrollView::ScrollView;

    void addItem(Ref<Node> item);
    void setItemGap(float gap);
    void setContentSize(Size size) override;

protected:
    void onEnter() override { arrange(); }
    void arrange();
    /// The room that an item takes.
    virtual Size slotSize(const Node& item) const { return item.boundingBox().size; }

private:
    float gap_ = 0;
};

/// Shows its children side by side, one to a page of the view's size, and always comes to rest on a page.
class PageView : public ListView {
public:
    static Ref<PageView> create(Size viewSize = {});
    explicit PageView(Size viewSize = {}) : ListView(viewSize, ScrollDirection::Horizontal) {}

    int pageCount() const { return childCount(); }
    /// The page that fills most of the view.
    int currentPage() const { return pageAt(innerPosition()); }
    void setCurrentPage(int page);
    void scrollToPage(int page);

protected:
    Size slotSize(const Node&) const override { return contentSize(); }
    Vec2 restingPosition(Vec2 thrownTo) const override;
    void watchBegan(const Touch& touch) override;

private:
    int pageAt(Vec2 innerPosition) const;
    Vec2 positionOf(int page) const;

    int grabbedPage_ = 0;
};

}  // namespace engine
