// Menus: a window-sized widget that takes the touches on its items, which show a node for each of their states.
#pragma once

#include <string>
#include <vector>

#include "Engine/Widgets/Widget.h"

namespace engine {

/// Anchored at its centre, and as large as its normal image.
class MenuItem : public Node {
public:
    using Handler = std::function<void(MenuItem* sender)>;

    /// The images lie with their lower left corner at their own position. One that is null falls back to the normal.
    static Ref<MenuItem> create(Ref<Node> normal, Ref<Node> selected, Handler handler = {});
    /// Each picture names a cached sprite frame or else a file; all but the first may be empty.
    static Ref<MenuItem> createFromPictures(const std::string& normal, const std::string& selected,
                                            Handler handler = {});
    MenuItem();

    void setPictures(const std::string& normal, const std::string& selected = {}, const std::string& disabled = {});
    void setNormalImage(Ref<Node> image);
    void setSelectedImage(Ref<Node> image) { replaceImage(selectedImage_, image); }
    void setDisabledImage(Ref<Node> image) { replaceImage(disabledImage_, image); }
    Node* normalImage() const { return normalImage_; }
    Node* selectedImage() const { return selectedImage_; }
    Node* disabledImage() const { return disabledImage_; }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// The pressed look.
    virtual void setSelected(bool selected);
    bool isSelected() const { return selected_; }

    void setHandler(Handler handler) { handler_ = std::move(handler); }
    /// Calls the handler, if the item is enabled.
    void activate();

private:
    void replaceImage(Node*& slot, const Ref<Node>& image);
    void showImage();

    Node* normalImage_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabledImage_ = nullptr;
    Handler handler_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// Starts at (0, 0). It is placed by its corner, but scales and turns about its centre.
/// The finger may slide from item to item; the one that it leaves from is unselected and then activated.
class Menu : public Widget {
public:
    static Ref<Menu> create(const std::vector<Ref<MenuItem>>& items = {});
    Menu();

    /// The first visible, enabled item under the point, or null.
    MenuItem* itemAt(Vec2 world) const;
    /// Lines the children up about the menu's origin.
    void arrangeInRow(float gap);

protected:
    bool isHit(Vec2 world) const override { return itemAt(world) != nullptr; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void select(MenuItem* item);

    WeakRef<MenuItem> selected_;
};

}  // namespace engine
