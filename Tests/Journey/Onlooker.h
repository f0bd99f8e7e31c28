// Watches a long playthrough. It has every scene drawn, so that what is missing there gets logged, and takes notes.
// The playthroughs' own screenshots are left out meanwhile: their areas' tests take those.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Scene/Scene.h"

namespace driver {

class Onlooker {
public:
    Onlooker();
    ~Onlooker();

    /// The class of each scene that has come to the top, in order.
    const std::vector<std::string>& route() const { return route_; }

    /// From now on counts how often the sight appears. It must last for half a second.
    void lookOutFor(const std::string& sight, std::function<bool()> isShown);
    int timesSeen(const std::string& sight) const { return sights_.at(sight).times; }

private:
    struct Sight {
        std::function<bool()> isShown;
        bool wasShown = false;
        int times = 0;
    };

    void look();

    engine::WeakRef<engine::Scene> scene_;
    int framesInScene_ = 0;
    std::vector<std::string> route_;
    std::map<std::string, Sight> sights_;
};

}  // namespace driver
