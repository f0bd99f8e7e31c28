/*
 * Advances the first entry of each track's queue, samples its channels into the shared pose, tells
 * listeners about events and completed passes, and starts queued entries when their turn comes.
 * Tracks are applied in ascending number, so a higher one overwrites what a lower one wrote. An
 * advance moves every clock and writes the pose before it calls a listener. Listeners may replace
 * or clear tracks, so the reporting code keeps checking that its entry is still the current one.
 */
#include "Engine/Skeleton/Tracks.h"

#include "Engine/Scene/Director.h"

namespace engine {
namespace {

/// Sums of frame times fall this little short of whole frames.
constexpr double kFrameTolerance = 0.01;

/// Takes a copy, since a listener may replace itself.
template <class Listener, class... Arguments>
void tell(Listener listener, const Arguments&... arguments) {
    // An unset listener is skipped, as calling an empty std::function throws.
    if (listener) listener(arguments...);
}

}  // namespace

std::shared_ptr<Tracks::Entry> Tracks::newEntry(const std::string& animation, bool loop) const {
    const formats::AnimationT* data = formats::findAnimation(data_->animations, animation);
    if (!data) return nullptr;
    auto entry = std::make_shared<Entry>();
    entry->animation = animation;
    // The public duration is in seconds, while the entry's own clock counts frames.
    entry->duration = data->length * kFrameSeconds;
    entry->loop = loop;
    // A plain pointer is enough, because data_ keeps the animations alive as long as the tracks.
    entry->data = data;
    return entry;
}

TrackEntry* Tracks::current(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : found->second.front().get();
}

TrackEntry* Tracks::set(int track, const std::string& animation, bool loop) {
    const auto entry = newEntry(animation, loop);
    if (!entry) return nullptr;
    // Begins before the queue is replaced, since the old entry's name selects the mix and
    // replacing the queue may free that entry.
    begin(*entry, current(track));
    tracks_[track] = {entry};
    apply();
    return entry.get();
}

TrackEntry* Tracks::add(int track, const std::string& animation, bool loop, float delay) {
    // With nothing to wait for, the animation starts at once and the delay is unused.
    if (!current(track)) return set(track, animation, loop);
    const auto entry = newEntry(animation, loop);
    if (!entry) return nullptr;
    // The entry gets its writers only when its turn comes, so that it blends from the pose of that
    // moment.
    entry->delay = delay * kFramesPerSecond;
    return tracks_[track].emplace_back(entry).get();
}

void Tracks::begin(Entry& entry, const TrackEntry* previous) {
    const auto mix = previous ? mixes_.find({previous->animation, entry.animation}) : mixes_.end();
    entry.mix = mix == mixes_.end() ? 0 : mix->second * kFramesPerSecond;
    for (const auto& channel : entry.data->channels) {
        // The pose's present value is stored as the start of the blend.
        entry.writers.push_back({channel.get(), pose_.value(channel->target, channel->property)});
        // A finished track holds its pose against what plays on, but yields to what begins later.
        for (auto& [track, queue] : tracks_) {
            if (!queue.front()->isFinished()) continue;
            std::erase_if(queue.front()->writers, [&](const Writer& held) {
                return held.channel->target == channel->target && held.channel->property == channel->property;
            });
        }
    }
}

void Tracks::apply() const {
    for (const auto& [track, queue] : tracks_) {
        const Entry& entry = *queue.front();
        // With a length of 20 and a time of 45, a loop samples frame 5 and a single run holds
        // frame 20.
        const double frame = entry.loop ? std::fmod(entry.time, entry.length()) : std::min(entry.time, entry.length());
        // At time 3 of a mix of 12 the weight is 0.25. Without a mix the comparison fails, so
        // nothing is divided by zero.
        const float weight = entry.time < entry.mix ? entry.time / entry.mix : 1;
        for (const auto& [channel, mixFrom] : entry.writers) {
            const auto value = formats::sample(*channel, frame);
            if (!value) continue;
            // Switch properties have no values in between, so they change at once even during a
            // mix.
            pose_.write(*channel, formats::isSwitch(channel->property) ? *value : std::lerp(mixFrom, *value, weight));
        }
    }
}

void Tracks::advance(float seconds) {
    // Listeners may change the map and drop entries, so this pass works on its own list, which
    // also keeps those entries alive.
    std::vector<std::pair<int, std::shared_ptr<Entry>>> playing;
    for (const auto& [track, queue] : tracks_) {
        double& time = playing.emplace_back(track, queue.front()).second->time;
        time += seconds * kFramesPerSecond;
        // A clock at 19.995 becomes 20, so a pass of 20 frames ends now and not one update later.
        if (std::abs(time - std::round(time)) < kFrameTolerance) time = std::round(time);
    }
    apply();
    for (const auto& [track, entry] : playing) {
        report(track, *entry);
        if (current(track) == entry.get()) moveOn(track, *entry);
    }
}

void Tracks::report(int track, Entry& entry) {
    // A long step can complete several passes: with length 10 and time 25, a loop with nothing
    // queued reports two and then the events up to frame 5 of the third.
    while (current(track) == &entry && !entry.isFinished()) {
        const double inPass = entry.time - entry.passes * entry.length();
        reportEvents(track, entry, std::min(inPass, entry.length()));
        if (inPass < entry.length() || current(track) != &entry) return;
        // Back to before frame 0, so that the next pass hears an event on that frame too.
        entry.heardUpTo = -1;
        ++entry.passes;
        // Decided before the listeners run: an entry queued by a loop's listener waits for a
        // further pass, while one queued by a single run's listener can start in this same
        // advance.
        if (!entry.handOver && (!entry.loop || tracks_[track].size() > 1)) entry.handOver = entry.time;
        tell(entry.onComplete, track, entry.passes);
        tell(onComplete, track, entry.passes);
        if (entry.handOver) return;
    }
}

void Tracks::reportEvents(int track, Entry& entry, double upTo) {
    const double after = std::exchange(entry.heardUpTo, upTo);
    for (const auto& event : entry.data->events) {
        // The window excludes its start and includes its end, so an event on the border of two
        // updates is heard once.
        if (event->frame <= after || event->frame > upTo || current(track) != &entry) continue;
        tell(entry.onEvent, track, event->name);
        tell(onEvent, track, event->name);
    }
}

void Tracks::moveOn(int track, const Entry& entry) {
    Queue& queue = tracks_[track];
    // With a hand-over at 20 and a delay of 6, the next entry begins once the clock reaches 26,
    // less the tolerance.
    if (queue.size() < 2 || !entry.handOver || entry.time + kFrameTolerance < *entry.handOver + queue[1]->delay) return;
    begin(*queue[1], &entry);
    queue.pop_front();
    // Shows the new entry's first frame, or the start of its mix, within this same update.
    apply();
}

}  // namespace engine
