#include "Tests/Coloring/ColoringPlay.h"

#include <map>

#include "Coloring/Books/ColorinBooksScene.h"
#include "Coloring/Display/DisplayScenes.h"
#include "Coloring/Draw/DrawScene.h"
#include "Coloring/Page/ColorinFillScene.h"
#include "Tests/Driver/Driver.h"
#include "Toolkit/Popups/CPPopLayer.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

/// Once the pages rest, turns to the item's page if it lies beyond this one, and taps the item when it rests too.
void tapOnItsPage(const std::string& pager, const std::string& item) {
    const std::string arrow = pager + "/rightArrow";
    waitUntilStill(arrow);
    if (centerOf(node(item)).x > windowSize().width) tap(arrow);
    waitUntilStill(item);
    tap(item);
}

/// What a tap on the button brought in: a drop-down's menu, a book's cards, a board that its tab pulls up, or the
/// strip of stamps that the page's stamp button slides up.
Target menuOpenedBy(const std::string& button) {
    static const std::map<std::string, std::string> kSlidUp = {
        {"colorBoard/openTab", "colorBoard"}, {"stampBoard/openTab", "stampBoard"}, {"stampButton", "stampStrip"}};
    if (const auto* dropDown = find<PictorDraw::CPPopLayer>()) return dropDown->getSubNode();
    if (find("cards")) return "cards/closeButton";
    if (kSlidUp.contains(button)) return kSlidUp.at(button);
    fail('"' + button + "\" opened no menu");
}

void saveAndGoOn() {
    tap("saveButton");
    waitFor<PictureDisplayScene>();
    tap("Button_next");
}

}  // namespace

void openCard(const std::string& bookTitle, int number) {
    waitFor<ColorinBooksScene>();
    tapOnItsPage("shelf", bookTitle);
    tapOnItsPage("cards", format("card%d", number));
    waitFor<ColorinFillScene>();
    // The strip of stamps slides down, out of the window, and leaves the crayons in view.
    waitUntil([] { return node("stampStrip").worldBoundingBox().maxY() <= 0; }, "the stamps to slide away");
}

Vec2 onCanvas(float x, float y) {
    const Node& canvas = node("canvas");
    return canvas.toWorld(canvas.contentSize().at({x, y}));
}

Target canvasAt(Vec2 point) {
    return pointOn("canvas", point);
}

Target canvasAt(float x, float y) {
    return canvasAt(onCanvas(x, y));
}

void openMenu(const std::string& button) {
    tap(button);
    waitUntilStill(menuOpenedBy(button));
}

void chooseAndClose(const std::string& button) {
    tap(button);
    waitUntil([] { return !find<PictorDraw::CPPopLayer>(); }, "the menu to close");
}

void colorACard() {
    openCard("Dinosaurs", 1);
    for (const auto& [crayon, place] :
         {std::pair{"crayon4", Vec2(0.7f, 0.78f)}, {"crayon3", Vec2(0.08f, 0.7f)}, {"crayon1", Vec2(0.15f, 0.45f)}}) {
        tap(crayon);
        tap(canvasAt(place.x, place.y));
    }
    saveAndGoOn();
}

void doodle() {
    waitFor<PictorDraw::DrawScene>();
    drag(canvasAt(0.2f, 0.3f), onCanvas(0.8f, 0.6f));
    openMenu("stampButton");
    chooseAndClose("cell2");
    tap(canvasAt(0.3f, 0.7f));
    saveAndGoOn();
}

}  // namespace play
