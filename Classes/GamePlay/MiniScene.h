// A short task that a scene pushes over itself, and that pops itself when it is done. To open one:
//     openMiniScene<NoseLaserScene>(this);
#pragma once

#include "AppShell/Scenes/SceneRegistry.h"
#include "Common/Scenes/VXIAPScene.h"
#include "GamePlay/MiniSceneDelegates.h"
#include "Toolkit/Base/LayoutBacked.h"
#include "Toolkit/Guides/IdleGuide.h"
#include "Toolkit/Transitions/TransitionFadeWithWhite.h"

class MiniScene : public kb::LayoutNode<VXIAPScene> {
public:
    using Report = std::function<void()>;

protected:
    /// How often the timers of a task tick.
    static constexpr float kTickSeconds = 0.02f;

    MiniScene();

    void onEnter() override;
    /// On every entry. Unless overridden, the plain banner.
    virtual void showAds();
    void showBannerAndSticker(const std::string& placement);
    /// On the first entry only.
    virtual void setUp() = 0;

    enum class BackSound { Silent, Touch };
    /// Back leaves, and there is no next.
    void wireTopBar(BackSound sound);
    /// From now on back does not answer.
    void deafenTopBar();

    GameGuideLayer* guides();
    void hideGuide();
    /// A finger that moves from one node to the other.
    void showDragGuide(const Node* from, const Node* to, const std::string& key);
    /// Has `showMoveGuide` called whenever the armed guide has waited long enough. It starts armed.
    void startIdleGuide(float delay = 1, kb::IdleGuide::Ends ends = kb::IdleGuide::Ends::BelowZero);
    /// All fingers are hidden by then.
    virtual void showMoveGuide() {}

    /// Stars at the node's centre, or at the centre of another node's size.
    static void playParticle(Node* node, const Node* sizedBy = nullptr);
    /// Stars and the fanfare.
    static void celebrate(Node* node, const Node* sizedBy = nullptr);

    // The two ways to end: both pop a second later.
    void reportThenLeave(const Report& report);
    void leaveThenReport(Report report);
    /// Pops the scene, however often it is asked, and gives a report that waits for the pop.
    void leave();
    /// The back button: it pops the scene and reports nothing, even when the task is done.
    void leaveEarly();
    bool isLeaving() const { return leaving_; }
    /// The layout callback "backToMenu" of the scenes that the developer's menu gives way to.
    void showTestMenu();

    kb::IdleGuide idleGuide_;

private:
    void delayPop();

    Report reportOnLeaving_;
    bool leaving_ = false;
};

/// The delegate of a mini-scene or of one of its widgets. It is not owned, and may be null.
template <class Delegate>
class Delegating {
public:
    Delegate* getDelegate() const { return delegate_; }
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }

protected:
    /// A call of that operation, which does nothing while there is no delegate.
    std::function<void()> telling(void (Delegate::*operation)()) {
        return [this, operation] { tell(operation); };
    }
    void tell(void (Delegate::*operation)()) {
        if (delegate_) (delegate_->*operation)();
    }

private:
    Delegate* delegate_ = nullptr;
};

/// A new scene around the layout, at the window's size, whose root has no tag. For the mini-scenes that report
/// through flags, and so are never taken out of their scene to be given a delegate.
engine::Ref<engine::Scene> loadUntaggedScene(const std::string& file);

/// Builds the mini-scene, gives it its delegate and pushes it behind the white fade.
template <class Mini, class Delegate>
void openMiniScene(Delegate* delegate) {
    const engine::Ref<engine::Scene> scene = Mini::scene();
    Mini* root = kb::rootOf<Mini>(scene);
    if (!root) return;
    root->setDelegate(delegate);
    TransitionFadeWithWhite::getInstance()->pushOrPopScene(scene);
}

/// Lets layouts name the class, and `--scene` open it over the developer's menu.
#define REGISTER_MINI_SCENE(Class) \
    KB_REGISTER_READER(Class);     \
    [[maybe_unused]] static const bool is##Class##InSceneRegistry = SceneRegistry::add(#Class, Class::scene, "TestMenu")
