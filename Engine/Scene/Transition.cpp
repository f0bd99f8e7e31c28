/*
 * Plays the change from one scene to another in one of three ways. The functions at the end build
 * a transition through a shared helper; on entering, it queues actions that last for its duration,
 * and the last of them calls finish. Since both scenes are drawn every frame, each kind works by
 * hiding, covering or moving them.
 */
#include "Engine/Scene/Transition.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/ColorLayer.h"
#include "Engine/Graphics/RenderTexture.h"
#include "Engine/Scene/Director.h"

namespace engine {

void Transition::draw(Renderer& renderer, const Affine& transform) {
    outgoing_->visit(renderer, transform);
    // Visited second, so the incoming scene lies over the outgoing one.
    incoming_->visit(renderer, transform);
}

namespace {

class Fade : public Transition {
public:
    Fade(float seconds, Ref<Scene> scene, Color color) : Transition(seconds, std::move(scene)), color_(color) {}

private:
    void onEnter() override {
        incoming()->setVisible(false);
        const Action swap = act::call([this] {
            outgoing()->setVisible(false);
            incoming()->setVisible(true);
        });
        // The swap happens when the layer covers everything: for 2 seconds, it fades in for 1, the
        // scenes change places, and it fades out for 1.
        const float half = duration() / 2;
        addChild(ColorLayer::create(color_.withAlpha(0)))
            ->run(act::sequence(act::fadeIn(half), swap, act::fadeOut(half), act::call([this] { finish(); })));
    }

    Color color_;
};

/// Lays a still picture of the old scene over the new one, and fades it away.
class CrossFade : public Transition {
public:
    using Transition::Transition;

private:
    void onEnter() override {
        // Rounded up, so that a fractional window is covered whole: 480.5 becomes 481.
        const Size size(std::ceil(windowSize().width), std::ceil(windowSize().height));
        // Without a texture the new scene simply shows at once, and the transition still lasts its
        // full time.
        if (const Ref<RenderTexture> still = RenderTexture::create(size)) {
            still->begin(kBlack);
            still->capture(outgoing());
            still->end();
            still->setPosition(size.center());
            addChild(still)->run(act::fadeOut(duration()));
        }
        // Comes after the capture, as the still now stands in for the old scene.
        outgoing()->setVisible(false);
        run(act::after(duration(), [this] { finish(); }));
    }
};

class Slide : public Transition {
public:
    Slide(float seconds, Ref<Scene> scene, Vec2 start) : Transition(seconds, std::move(scene)), start_(start) {}

private:
    void onEnter() override {
        incoming()->setPosition(start_);
        // One relative move serves both scenes. Starting at (480, 0), the incoming one ends at the
        // origin while the outgoing one goes from there to (-480, 0).
        const Action shift = act::eased(ease::out(2), act::moveBy(duration(), -start_));
        run(act::sequence(act::together(act::on(incoming(), shift), act::on(outgoing(), shift)),
                          act::call([this] { finish(); })));
    }

    Vec2 start_;
};

template <class Kind, class... Arguments>
Ref<Scene> leadingTo(Ref<Scene> scene, float seconds, Arguments... arguments) {
    if (!scene) return nullptr;
    return make<Kind>(seconds, std::move(scene), arguments...);
}

}  // namespace

Ref<Scene> transition::fade(float seconds, Ref<Scene> scene, Color color) {
    return leadingTo<Fade>(std::move(scene), seconds, color);
}

Ref<Scene> transition::crossFade(float seconds, Ref<Scene> scene) {
    return leadingTo<CrossFade>(std::move(scene), seconds);
}

Ref<Scene> transition::slide(float seconds, Ref<Scene> scene, Side from) {
    // Indexed by Side, so the order must match Left, Right, Top, Bottom.
    constexpr Vec2 kDirections[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    return leadingTo<Slide>(std::move(scene), seconds, windowSize().at(kDirections[static_cast<int>(from)]));
}

}  // namespace engine
