/*
 * Both play functions get their player from attachTimeline, so a null node or a failed load ends
 * in null and nothing plays.
 */
#include "Toolkit/Base/Timelines.h"

#include "Engine/Scene/Node.h"

using namespace engine;

namespace kb {

Ref<Timeline> attachTimeline(Node* node, const std::string& file) {
    const Ref<Timeline> timeline = node ? Timeline::load(file) : nullptr;
    if (timeline) timeline->runOn(node);
    return timeline;
}

Timeline* playTimeline(Node* node, const std::string& file, const std::string& animation, std::function<void()> then) {
    const Ref<Timeline> timeline = attachTimeline(node, file);
    if (!timeline) return nullptr;
    // The callback is in place before play, so the animation cannot end unheard.
    if (then) timeline->setEndCallback(animation, std::move(then));
    timeline->play(animation);
    // The local reference ends here; the node's hold keeps the returned player alive.
    return timeline;
}

Timeline* loopTimeline(Node* node, const std::string& file, const std::string& animation) {
    const Ref<Timeline> timeline = attachTimeline(node, file);
    if (timeline) timeline->play(animation, true);
    return timeline;
}

}  // namespace kb
