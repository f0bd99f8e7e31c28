// A player of one layout file's animations. It is loaded apart from any tree, changes nothing until it is played, and
// moves the matching nodes under whichever node runs it.
#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Base/Standard.h"

namespace engine {

class Node;
namespace formats {
struct AnimationT;
struct LayoutT;
}  // namespace formats

class Timeline : public RefCounted {
public:
    using Callback = std::function<void()>;
    using EventCallback = std::function<void(const std::string& event)>;

    /// Null, and logged, when the file is missing or broken.
    static Ref<Timeline> load(const std::string& file);
    /// Another player of the same file: at rest, with no node and no callbacks.
    Ref<Timeline> clone() const;
    Timeline(std::string file, std::shared_ptr<const formats::LayoutT> layout);
    ~Timeline() override;

    /// Becomes one of the node's actions. The node keeps it, played or not, until its actions are stopped.
    void runOn(Node* node);

    bool has(const std::string& animation) const;
    /// In seconds at speed 1; 0 for an unknown animation.
    float duration(const std::string& animation) const;

    /// Replaces whatever is playing. False, and logged, for an unknown animation.
    bool play(const std::string& animation, bool loop = false);
    void playFrames(int first, int last, bool loop = false);
    /// Loops one of the motions that the layout plays by itself.
    void playMotion(const formats::AnimationT& motion);
    /// Leaves the nodes as they are; no callback fires.
    void stop();
    bool isPlaying() const { return playing_; }
    /// The name last given to play(); empty after playFrames().
    const std::string& animation() const { return name_; }

    int frame() const;
    /// Shows that frame, without its events.
    void setFrame(int frame);
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    /// Called each time that this animation ends, until another callback replaces it.
    void setEndCallback(const std::string& animation, Callback callback);
    /// Called at the last frame of whatever plays, on each pass of a loop.
    void setLastFrameCallback(Callback callback) { lastFrameCallback_ = std::move(callback); }
    /// Called each time that the animation passes this frame, counted from its own start.
    void setFrameCallback(const std::string& animation, int frame, Callback callback);
    void setEventCallback(EventCallback callback) { eventCallback_ = std::move(callback); }

    /// Moves on in time. The node that runs the timeline calls this.
    void advance(float seconds);

private:
    struct Binding;

    const formats::AnimationT* find(const std::string& animation) const;
    const formats::AnimationT* animationAt(float frame) const;
    void start(const formats::AnimationT* animation, float first, float last, bool loop);
    void rewind();
    void show();
    void bind(const formats::AnimationT* animation);
    void moveTo(float frame);
    std::vector<Callback> cuesUpTo(float frame) const;
    void finishPass();

    std::string file_;
    std::shared_ptr<const formats::LayoutT> layout_;
    WeakRef<Node> runner_;
    unsigned run_ = 0;  // Counts the calls of runOn: only the last one drives the timeline.
    const formats::AnimationT* bound_ = nullptr;
    std::vector<Binding> bindings_;

    std::string name_;
    const formats::AnimationT* named_ = nullptr;
    float first_ = 0;
    float last_ = 0;
    float frame_ = 0;
    float cuedUpTo_ = 0;
    float speed_ = 1;
    bool loop_ = false;
    bool playing_ = false;
    unsigned take_ = 0;  // Counts plays and stops, to tell when a callback has changed what is playing.

    std::map<std::string, Callback> endCallbacks_;
    std::map<int, Callback> frameCallbacks_;
    Callback lastFrameCallback_;
    EventCallback eventCallback_;
};

}  // namespace engine
