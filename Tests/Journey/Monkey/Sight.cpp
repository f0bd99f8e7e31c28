/*
 * Finds the points on the current screen where a touch may do something. controls() and tools()
 * both start from openSpots(), which goes through the listening widgets from the topmost down and
 * leaves out what is covered. pictures() goes by sprites instead and does not ask whether they are
 * covered or take touches. Nothing is remembered between calls, so callers ask again after the
 * screen has changed.
 */
#include "Tests/Journey/Monkey/Sight.h"

#include "Engine/Widgets/Menu.h"
#include "Game/Story.h"
#include "Tests/Driver/Driver.h"
#include "Toolkit/Tools/KBDragToRectToolHelper.h"

using namespace driver;
using namespace engine;

namespace monkey {
namespace {

// Holds a plain pointer, so it must not outlive the call that collected it.
struct Spot {
    Widget* widget;
    Thing thing;
};

Rect window() {
    return {{}, windowSize()};
}

// The overlay is walked after the scene, so that the reversal puts its widgets first. During a
// change of scenes the overlay's are the only ones.
std::vector<Widget*> widgetsFromTheTop() {
    std::vector<Widget*> widgets;
    const auto collect = [&widgets](Node& node) {
        auto* widget = dynamic_cast<Widget*>(&node);
        if (widget && widget->isTouchEnabled() && widget->isListening()) widgets.push_back(widget);
    };
    if (!director().isChangingScene()) director().runningScene()->walk(collect);
    if (director().overlay()) director().overlay()->walk(collect);
    std::ranges::reverse(widgets);
    return widgets;
}

// A menu is a single widget that takes the touches for its items, so it yields one thing per
// child.
std::vector<Thing> thingsOf(const Widget& widget) {
    if (!dynamic_cast<const Menu*>(&widget)) return {{widget.name(), centerOf(widget)}};
    std::vector<Thing> items;
    for (const Ref<Node>& item : widget.children()) items.push_back({item->name(), centerOf(*item)});
    return items;
}

bool isHeldFast(const Widget* widget) {
    const auto* tool = dynamic_cast<const kb::DragTool*>(widget);
    return tool && (tool->bLocked || !tool->getBEnable());
}

// A hidden widget or a tool held fast is skipped altogether: it is not offered, and it covers
// nothing either.
std::vector<Spot> openSpots() {
    std::vector<Spot> spots;
    std::vector<Widget*> above;
    for (Widget* widget : widgetsFromTheTop()) {
        if (!widget->isShown() || isHeldFast(widget)) continue;
        for (const Thing& thing : thingsOf(*widget)) {
            const auto takesIt = [&thing](const Widget* taker) { return taker->takesTouchAt(thing.point); };
            // The centre alone decides. A button half under a popup still counts if its centre is
            // free, and is left out if the popup swallows touches at that point.
            if (window().contains(thing.point) && takesIt(widget) && std::ranges::none_of(above, takesIt))
                spots.push_back({widget, thing});
        }
        // Added after its own things have been judged, or the widget would count as covering
        // itself.
        if (widget->swallowsTouches()) above.push_back(widget);
    }
    return spots;
}

// May return nothing, one goal or several: the tool's own end rectangle if it has a width, then
// the target nodes named in its row of the story's table.
std::vector<Vec2> goalsOf(const kb::DragTool& tool) {
    std::vector<Vec2> goals;
    if (tool.getEndRect().size.width > 0) goals.push_back(tool.getEndRect().center());
    const auto* row = dynamic_cast<const KBDragToRectToolHelper*>(&tool) ? kb::story::toolRow(tool.getNo()) : nullptr;
    if (!row) return goals;
    const auto isTarget = [row](Node& node) { return std::ranges::count(row->endNodeList, node.name()) > 0; };
    for (const Node* target : nodesWhere(isTarget)) {
        // Asks the parent, so a target that is itself hidden still counts as a goal.
        if (target->parent()->isShown()) goals.push_back(centerOf(*target));
    }
    return goals;
}

}  // namespace

std::vector<Thing> controls() {
    std::vector<Thing> things;
    for (const Spot& spot : openSpots()) things.push_back(spot.thing);
    return things;
}

std::vector<Tool> tools() {
    std::vector<Tool> found;
    for (const auto& [widget, thing] : openSpots()) {
        if (!dynamic_cast<kb::MovableGameTool*>(widget)) continue;
        // A movable tool that is no DragTool is still reported, with no goals.
        const auto* aimed = dynamic_cast<kb::DragTool*>(widget);
        found.push_back({thing, aimed ? goalsOf(*aimed) : std::vector<Vec2>()});
    }
    return found;
}

std::vector<Vec2> pictures() {
    std::vector<Vec2> points;
    for (const Node* node : nodesWhere([](Node& node) { return dynamic_cast<Sprite*>(&node) && node.isShown(); })) {
        if (window().contains(centerOf(*node))) points.push_back(centerOf(*node));
    }
    return points;
}

}  // namespace monkey
