/*
 * Lets the player pick a background from a grid whose cells depend on the segment chosen above it.
 * The menu keeps one choice record with a separate index for colours and for pictures, so each
 * kind remembers its own cell. A tap on a segment refills the grid and marks the remembered cell;
 * a tap on a cell stores its index, reports the change and closes the menu.
 */
#include "Coloring/Draw/DrawBackgroundsMenu.h"

#include "Coloring/Common/Pieces.h"
#include "Coloring/ResourcesLoader.h"

using namespace engine;
using namespace PictorDraw;

namespace {

constexpr float kTintScale = 0.65f;
constexpr int kTintColumns = 6;
constexpr int kImageColumns = 4;

}  // namespace

DrawBgTypeSegmentedControl::DrawBgTypeSegmentedControl() : ButtonGroup({266_s, 54_s}, "segment") {
    const auto place = [this](Node* button, float left) {
        button->setAnchor({0, 0.5f});
        button->setPosition(left, contentSize().height / 2);
    };
    const auto segment = [this](const char* normal, const char* selected, const char* icon) {
        return addButton(stack({picture(normal), scaled(picture(icon), 0.8f)}),
                         stack({picture(selected), picture(icon)}));
    };
    place(segment("draw_ui2z.png", "draw_ui2zd.png", "draw_xzic1.png"), 0);
    place(segment("draw_ui2zj.png", "draw_ui2zjd.png", "draw_xzic2.png"), 89_s);
    // Added as a plain button instead of through addButton, so it never becomes the group's
    // selected index and merely reports the tap.
    ControlButton* album = addAt(this, ControlButton::create(picture("draw_ui2y.png")), {}, "albumSegment");
    album->setZoomsOnTouch(false);
    album->setOnClick([this] { report(sysAlbumCallSelector_); });
    place(album, 177_s);
}

void DrawBackgroundListLayer::setBgType(int type) {
    removeButtons();
    if (type == kPureColorBackground) {
        for (const Color tint : resources().getPureColorBackgroundColors()) {
            addThumbnail(resources().getPureColorBackgroundFile().thumbnailFile, tint, kTintScale);
        }
    } else {
        for (const BackgroundFile& image : resources().getImageBackgroundFiles()) {
            addThumbnail(image.thumbnailFile, kWhite, 1);
        }
    }
    setLayout(type == kPureColorBackground ? kTintColumns : kImageColumns);
}

void DrawBackgroundListLayer::addThumbnail(const std::string& file, Color tint, float scale) {
    // Colour frames are shrunk to 0.65, which lets six fit in a row where pictures get four. The
    // bounding box includes that scale, unlike the content size, so the thumbnail is fitted to the
    // frame as shown.
    const Ref<Node> frame = scaled(picture("draw_xzk.png"), scale);
    const Size size = frame->boundingBox().size;
    // Builds a new node per call, since the normal and the selected look each need their own
    // child.
    const auto thumbnail = [&] { return fittedToWidth(picture(file, tint), size.width); };
    addButton(stack(size, {thumbnail()}), stack(size, {thumbnail(), frame}));
}

DrawBackgroundsMenu::DrawBackgroundsMenu()
    : DrawMenu({"DrawResources/ui/draw_uibg4.png", "Background", 35_s, 34_s, 16_s, {15_s, 15_s}}) {
    segments_ = addToPanel(make<DrawBgTypeSegmentedControl>(), panelHeight() - 68_s);
    segments_->setValueChangedSelector([this] { showKind(segments_->getSelectedIndex()); });
    grid_ = addToPanel(make<DrawBackgroundListLayer>(Size(244_s, 254_s)), panelHeight() / 2 - 16_s);
    grid_->setValueChangedSelector([this] { chooseCell(); });
}

void DrawBackgroundsMenu::setDataControl(const DataControl& choice) {
    choice_ = choice;
    segments_->setSelectedIndex(choice.bgType);
    showKind(choice.bgType);
}

void DrawBackgroundsMenu::showKind(int type) {
    // The kind must be set first, because currentIndex() picks its field by it. With colour 3 and
    // picture 1 remembered, switching to pictures marks cell 1 and leaves the 3 untouched.
    choice_.bgType = type;
    grid_->setBgType(type);
    grid_->setSelectedIndex(choice_.currentIndex());
}

void DrawBackgroundsMenu::chooseCell() {
    // Stored before the report, as the listener reads the choice back through getDataControl().
    choice_.currentIndex() = grid_->getSelectedIndex();
    report(bgStyleChangedSelector_);
    closeButtonPressedCallback();
}
