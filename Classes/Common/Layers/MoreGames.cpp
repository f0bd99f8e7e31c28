/*
 * Logs the click before it chooses, so clicks that end in the message box are reported too.
 */
#include "Common/Layers/MoreGames.h"

#include "Engine/Platform/Platform.h"
#include "Platform/Facades/QNSpread.h"

namespace kb {

void showMoreGames(const std::string& message, const std::string& title) {
    QNSpread::flurryLogEventForApp("click_cb_more_game", false);
    if (QNSpread::isCBHasMoreGames()) return QNSpread::showCBMoreGames();
    engine::platform::showMessageBox(message, title);
}

}  // namespace kb
