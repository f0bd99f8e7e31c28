// Draws a view of the desktop's Java side inside the game's window, above everything, and reports its taps back.
// The Java class View says what the values mean.
#pragma once

#include "Engine/Scene/Node.h"

class HostView : public engine::Node {
public:
    enum class Kind { Panel, Picture, Text, Button, Countdown, Film, Name };

    struct Item {
        Kind kind;
        std::string name;
        std::string content;
        /// In design units from the view's top left.
        engine::Vec2 center;
        engine::Size size;
        float amount;
        /// A text's colour, or a film's count of frames.
        int number;
    };

    struct Description {
        int id;
        bool modal;
        /// Hidden, and taking no touch, while a modal view is open.
        bool yields;
        engine::Size size;
        engine::Vec2 pin;
        std::vector<Item> items;
    };

    static void show(const Description& description);
    static void close(int id);

    explicit HostView(const Description& description);

private:
    engine::Ref<Node> createItem(const Item& item, int index) const;
    static void hideYieldingViews();

    int id_;
    bool modal_;
    bool yields_;
};
