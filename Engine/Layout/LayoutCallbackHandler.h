// Turns the callback names in a layout file into code. The loader asks the nearest class at or above a widget
// that is a handler; an empty answer leaves the widget without that callback.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Widget;
enum class TouchPhase;

class LayoutCallbackHandler {
public:
    using TouchCallback = std::function<void(Widget* sender, TouchPhase phase)>;
    using ClickCallback = std::function<void(Widget* sender)>;
    using EventCallback = std::function<void(Widget* sender, int event)>;

    virtual ~LayoutCallbackHandler() = default;

    virtual TouchCallback onLocateTouchCallback(const std::string& /*name*/) { return {}; }
    virtual ClickCallback onLocateClickCallback(const std::string& /*name*/) { return {}; }
    virtual EventCallback onLocateEventCallback(const std::string& /*name*/) { return {}; }
};

}  // namespace engine
