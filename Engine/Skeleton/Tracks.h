// Plays a skeleton's animations onto its pose, higher tracks over lower ones. Private to the engine's sources.
#pragma once

#include <deque>

#include "Engine/Skeleton/Pose.h"
#include "Engine/Skeleton/Skeleton.h"

namespace engine {

class Tracks {
public:
    Tracks(std::shared_ptr<const formats::SkeletonT> data, Pose& pose) : data_(std::move(data)), pose_(pose) {}

    TrackEntry* set(int track, const std::string& animation, bool loop);
    TrackEntry* add(int track, const std::string& animation, bool loop, float delay);
    TrackEntry* current(int track) const;
    void clear(int track) { tracks_.erase(track); }
    void clear() { tracks_.clear(); }
    void setMix(const std::string& from, const std::string& to, float seconds) { mixes_[{from, to}] = seconds; }
    void advance(float seconds);

    TrackEntry::CompleteListener onComplete;
    TrackEntry::EventListener onEvent;

private:
    struct Writer {
        const formats::ChannelT* channel;
        float mixFrom;
    };

    /// Times are in frames since the entry began.
    struct Entry : TrackEntry {
        const formats::AnimationT* data = nullptr;
        std::vector<Writer> writers;
        double time = 0;
        double heardUpTo = -1;
        double delay = 0;
        double mix = 0;
        int passes = 0;
        /// When it completed the pass that the next entry waits for.
        std::optional<double> handOver;

        double length() const { return std::max(data->length, 1); }
        bool isFinished() const { return !loop && passes > 0; }
    };

    using Queue = std::deque<std::shared_ptr<Entry>>;

    std::shared_ptr<Entry> newEntry(const std::string& animation, bool loop) const;
    void begin(Entry& entry, const TrackEntry* previous);
    void apply() const;
    void report(int track, Entry& entry);
    void reportEvents(int track, Entry& entry, double upTo);
    void moveOn(int track, const Entry& entry);

    std::shared_ptr<const formats::SkeletonT> data_;
    Pose& pose_;
    std::map<int, Queue> tracks_;  // No queue is empty; its first entry plays.
    std::map<std::pair<std::string, std::string>, float> mixes_;
};

}  // namespace engine
