// What colours and stamps are picked from, along the bottom of the coloring page: a strip of the five most recent
// ones, and a board of all that slides up. Each reports the index, in the catalogue, of what was touched.
#pragma once

#include "Coloring/Canvas/ColorinFillCards.h"
#include "Coloring/Page/PDChangeColorMenuItem.h"

using ColoringChoiceHandler = std::function<void(int index)>;

class RecentStrip : public engine::Layer {
public:
    const std::vector<int>& recent() const { return recent_; }
    int getCurSelectedIndex() const { return position_; }
    int current() const { return recent_[position_]; }

protected:
    using Item = PDChangeColorMenuItem;
    using ImageMaker = std::function<engine::Ref<Node>(int value, bool selected)>;

    RecentStrip(std::vector<int> recent, ColoringChoiceHandler onChoice);
    /// Adds one item for each recent value; they are named after the row.
    engine::Menu* addRow(const std::string& name, const ImageMaker& image, float gap, engine::Vec2 position);
    /// Selects the value. One that is not among the recent ones comes in first, and pushes the last out.
    void makeCurrent(int value);
    /// Selects the current position, after drawing every position's value when `redraw` is set.
    void refresh(bool redraw = true);

private:
    virtual void showValue(Item& item, int value) const = 0;
    void choose(int position);

    std::vector<int> recent_;
    int position_ = 0;
    std::vector<std::vector<Item*>> rows_;
    ColoringChoiceHandler onChoice_;
};

/// Shows its colours as crayons or as paint cans.
class ColoringCommonColorBoard : public RecentStrip {
public:
    static constexpr int kFirstColor = 7;

    explicit ColoringCommonColorBoard(ColoringChoiceHandler onChoice);
    void setPenType(ColorinFillPenType type);
    void setCurColor(int index) { makeCurrent(index); }

private:
    void showValue(Item& item, int value) const override;
    engine::Vec2 rowPlace(bool shown) const;

    engine::Menu* crayons_;
    engine::Menu* cans_;
};

class ColoringComStampBoard : public RecentStrip {
public:
    explicit ColoringComStampBoard(ColoringChoiceHandler onChoice);
    void setCurStemp(int index) { makeCurrent(index); }

private:
    void showValue(Item& item, int value) const override { item.setStamp(value); }
};

enum class ColorSelectBoardType { Colors, Stamps };

/// It is open, hidden, or peeks over the strip with nothing but its tab.
class ColoringColorSelectBoard : public engine::Layer {
public:
    ColoringColorSelectBoard(ColoringChoiceHandler onChoice, ColorSelectBoardType type);

    /// Selects a cell without reporting it.
    void setCurColor(int index);
    void openWithAnim();
    void closeWithAnim();
    void showWithAnim() { slideTo(peekingY()); }
    void hideWithAnim() { slideTo(-contentSize().height); }

private:
    void addTab(engine::Menu* menu, bool forStamps);
    void addCells(engine::Menu* menu, bool forStamps);
    void choose(int index);
    void showCloseTab(bool shown);
    void slideTo(float y);
    float peekingY() const;

    ColoringChoiceHandler onChoice_;
    std::vector<PDChangeColorMenuItem*> cells_;
    engine::MenuItem* openItem_ = nullptr;
    engine::MenuItem* closeItem_ = nullptr;
};
