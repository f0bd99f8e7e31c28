// The base of every class that a layout file names. Docs/adding-a-screen.md has an example.
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string>

#include "Engine/Layout/Layout.h"
#include "Engine/Layout/LayoutCallbackHandler.h"
#include "Engine/Widgets/Button.h"
#include "Toolkit/Base/KBCSLoader.h"
#include "Toolkit/Base/KBCcsFileInit.h"
#include "Toolkit/Base/KBUIHelper.h"
#include "Toolkit/Base/Timelines.h"

namespace kb {

/// Answers the callback names of a layout file from tables of member functions, which a constructor hands in.
class CallbackTable : public engine::LayoutCallbackHandler {
public:
    engine::Widget::ClickHandler onLocateClickCallback(const std::string& name) override;
    engine::Widget::TouchHandler onLocateTouchCallback(const std::string& name) override;

protected:
    /// A name and its member, which takes either the sender or nothing.
    struct Click {
        template <class Owner, class... Sender>
        Click(const char* name, void (Owner::*member)(Sender*...))
            : name(name), call([member](CallbackTable* self, [[maybe_unused]] engine::Widget* sender) {
                  (static_cast<Owner*>(self)->*member)(static_cast<Sender*>(sender)...);
              }) {}

        const char* name;
        std::function<void(CallbackTable*, engine::Widget*)> call;
    };

    /// A name and its member, which takes the sender and the phase.
    struct TouchAnswer {
        template <class Owner>
        TouchAnswer(const char* name, void (Owner::*member)(engine::Widget*, engine::TouchPhase))
            : name(name), call([member](CallbackTable* self, engine::Widget* sender, engine::TouchPhase phase) {
                  (static_cast<Owner*>(self)->*member)(sender, phase);
              }) {}

        const char* name;
        std::function<void(CallbackTable*, engine::Widget*, engine::TouchPhase)> call;
    };

    // Each adds to what base classes answer, and replaces their answer to the same name.
    void answerClicks(std::initializer_list<Click> clicks);
    void answerTouches(std::initializer_list<TouchAnswer> touches);

private:
    std::map<std::string, engine::Widget::ClickHandler> clicks_;
    std::map<std::string, engine::Widget::TouchHandler> touches_;
};

/// A node of any kind, with the means to reach its layout. Derive from it directly only for a base that layouts do not
/// name.
template <class Base>
class LayoutNode : public CallbackTable, public KBCcsFileInit, public Base {
public:
    /// This node or the first below it of that name; see Find.h.
    template <class T = engine::Node>
    T* find(std::string_view name) {
        return kb::find<T>(this, name);
    }

    /// Gives the widget of that name its click handler.
    engine::Widget* onClick(std::string_view name, std::function<void()> handler) {
        auto* widget = find<engine::Widget>(name);
        if (widget) widget->setOnClick(std::move(handler));
        return widget;
    }

    /// Shows or hides the node of that name.
    void setShown(std::string_view name, bool shown) {
        if (engine::Node* node = find(name)) node->setVisible(shown);
    }

    /// Scales the picture of that name to cover this node.
    void fitBackground(std::string_view name) {
        KBUIHelper::fixNodeWithContentMode(find(name), this, KBUIHelper::ContentMode::AspectFill);
    }

    // An animation of this node's own layout, beside any other that is playing; see Timelines.h.
    engine::Timeline* playAnimation(const std::string& animation, std::function<void()> then = {}) {
        return playTimeline(this, layoutFile(), animation, std::move(then));
    }
    engine::Timeline* loopAnimation(const std::string& animation) {
        return loopTimeline(this, layoutFile(), animation);
    }
};

/// Gives Self its `create`. Base is an engine node, a `VXIAPScene`, or a class that is layout-backed already.
/// Self may name its file as `kLayout`, and must when it is embedded in other layouts and plays its own animations.
template <class Self, class Base>
class LayoutBacked : public std::conditional_t<std::derived_from<Base, KBCcsFileInit>, Base, LayoutNode<Base>> {
public:
    /// The bare object, as its reader makes it; null when its `init` fails.
    static engine::Ref<Self> create() {
        const engine::Ref<Self> self = engine::make<Self>();
        if constexpr (requires { Self::kLayout; }) self->setLayoutFile(Self::kLayout);
        return static_cast<engine::Node&>(*self).init() ? self : nullptr;
    }
};

namespace detail {
bool registerReader(std::string_view className, engine::layout::Reader reader);
}

}  // namespace kb

/// Lets layout files name the class. Write it once, in the class's source file and namespace.
#define KB_REGISTER_READER(Class)                         \
    [[maybe_unused]] static const bool k##Class##Reader = \
        ::kb::detail::registerReader(#Class, []() -> ::engine::Ref<::engine::Node> { return Class::create(); })
