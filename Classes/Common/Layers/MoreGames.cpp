#include "Common/Layers/MoreGames.h"

#include "AppShell/Facades/QNSpread.h"
#include "Engine/Platform/Platform.h"

namespace kb {

void showMoreGames(const std::string& message, const std::string& title) {
    QNSpread::flurryLogEventForApp("click_cb_more_game", false);
    if (QNSpread::isCBHasMoreGames()) return QNSpread::showCBMoreGames();
    engine::platform::showMessageBox(message, title);
}

}  // namespace kb
