// Plays the hospital's rooms other than the treatments. Each playthrough starts when its scene is about to show, and
// ends having left by the next button.
#pragma once

#include <memory>
#include <string>

namespace play {

/// What the next button had done when it reported the mission completed, and when it then raised the player's level.
struct NextsOrder {
    int touchSoundsAtReport = -1;
    int hospitalLevelAtReport = -1;
    int touchSoundsAtLevelUp = -1;
};
/// Listens from now on.
std::shared_ptr<NextsOrder> hearNextsOrder();

/// The dress and the cap are 1 to 4.
void dressNurse(int dress = 2, int cap = 3);
/// The sock is 1 to 6.
void passFootTest(int sock = 1);
/// Wins the goods that the last visit handed out back with the gift box first; fails when the offer to unlock them does
/// not come, or comes though no goods are locked.
void servePharmacy();

// Parts of these.

/// Combs her, and puts the dress and the cap on.
void putOnUniform(int dress, int cap);

void tickleUntilSocks();
/// The number of the goods in the bubble of a slot, 0 to 7.
int goodsAskedIn(int slot);
std::string goodsName(int goods);
/// Hands out what is still asked for, in order.
void serveCustomers();
/// Taps next once the display is up, and waits for the scene that follows.
void leaveByNext();

}  // namespace play
