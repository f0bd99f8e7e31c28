// What every more-games button does.
#pragma once

#include <string>

namespace kb {

/// Reports the click and opens the list of other games; without one, shows the message.
void showMoreGames(const std::string& message = "Sorry! No free offers at this time, check back later!",
                   const std::string& title = "Loading...");

}  // namespace kb
