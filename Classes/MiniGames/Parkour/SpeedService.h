// How fast the road goes by, in units a second. The standard speed steps up along the road; an item takes the speed
// away from it for a while. There is one for the process, and each run restarts it.
#pragma once

#include <functional>

#include "Toolkit/Base/Singleton.h"

class SpeedService : public kb::Singleton<SpeedService> {
public:
    SpeedService();

    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    float getStandardSpeed() const { return standard_; }

    void restart();
    /// Raises the standard speed by one step, unless it is at its highest.
    void startAddSpeed();
    void startUpSpeed() { startBoost(+1); }
    void startDownSpeed() { startBoost(-1); }
    void stopAllSpeed();

private:
    void addSpeed(float seconds);
    void startBoost(int direction);
    /// Changes the speed in one direction until it is `offset` from the standard speed of that moment.
    void ramp(int direction, float offset, std::function<void()> then = {});
    void stopBoost();

    float speed_;
    float standard_;
    /// Whether an item's ramp is lowering the speed.
    bool braking_ = false;
};

inline SpeedService& raceSpeed() {
    return *SpeedService::getInstance();
}
