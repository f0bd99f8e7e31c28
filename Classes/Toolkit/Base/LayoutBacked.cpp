/*
 * Keeps the handlers that constructors hand in, by callback name, and looks them up when a layout
 * asks.
 */
#include "Toolkit/Base/LayoutBacked.h"

using namespace engine;

namespace kb {

Widget::ClickHandler CallbackTable::onLocateClickCallback(const std::string& name) {
    // Tested first, because `[]` alone would enter an empty handler for an unknown name.
    return clicks_.contains(name) ? clicks_[name] : nullptr;
}

Widget::TouchHandler CallbackTable::onLocateTouchCallback(const std::string& name) {
    return touches_.contains(name) ? touches_[name] : nullptr;
}

void CallbackTable::answerClicks(std::initializer_list<Click> clicks) {
    // Binds the bare `this`, so a handler must not be called after its object is gone.
    for (const Click& click : clicks) clicks_[click.name] = std::bind_front(click.call, this);
}

void CallbackTable::answerTouches(std::initializer_list<TouchAnswer> touches) {
    for (const TouchAnswer& touch : touches) touches_[touch.name] = std::bind_front(touch.call, this);
}

bool detail::registerReader(std::string_view className, layout::Reader reader) {
    layout::registerReader(std::string(className) + "Reader", std::move(reader));
    return true;
}

}  // namespace kb
