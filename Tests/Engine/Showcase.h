// The classes behind "Sample/Showcase.csb", the fixture that holds one of everything that a layout can.
#pragma once

#include <filesystem>

#include "Engine/Engine.h"

namespace sample {

/// Finds the baked fixtures, which lie beside the folder of the test programs.
inline void useFixtures() {
    engine::files::addSearchPath(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
                                 "fixtures/sd");
}

/// Counts the clicks on "playButton".
struct Showcase : engine::LayoutCallbackHandler, engine::Layer {
    int plays = 0;

    ClickCallback onLocateClickCallback(const std::string& name) override {
        if (name != "play") return nullptr;
        return [this](engine::Widget*) { ++plays; };
    }
};

/// The root of the nested file; notes the touches on "badgeButton".
struct Badge : engine::LayoutCallbackHandler, engine::Node {
    std::vector<engine::TouchPhase> pokes;

    TouchCallback onLocateTouchCallback(const std::string& name) override {
        if (name != "poke") return nullptr;
        return [this](engine::Widget*, engine::TouchPhase phase) { pokes.push_back(phase); };
    }
};

inline void registerReaders() {
    engine::layout::registerReader("ShowcaseReader", [] { return engine::build<Showcase>(); });
    engine::layout::registerReader("BadgeReader", [] { return engine::build<Badge>(); });
}

}  // namespace sample
