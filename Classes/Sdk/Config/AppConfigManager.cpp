#include "Sdk/Config/AppConfigManager.h"

#include "Sdk/Network/Schedule.h"
#include "Sdk/Network/TimeManager.h"
#include "Sdk/Network/WebManager.h"
#include "Sdk/Promotion/LocalCBManager.h"

namespace tollan {

constexpr float kAppConfigRestartInterval = 90;

AppConfigManager::AppConfigManager() : file_(kAppConfigFile, "requestAppConfig") {
    const auto stored = std::make_shared<AppConfigItem>();
    if (const auto text = file_.storedText()) stored->deserialize(*text);
    current_.set(stored);
}

void AppConfigManager::startAppConfig() {
    Schedule::getInstance()->performFunctionInMainThread([this] {
        requestAppConfig();
        TimeManager::getInstance()->setRestartCallback("AppConfig", kAppConfigRestartInterval,
                                                       [this] { requestAppConfig(); });
    });
}

void AppConfigManager::requestAppConfig() {
    file_.fetch([this](const RemoteFile::Outcome& tell) {
        WebManager::getInstance()->sendAppConfigRequest(
            [this, tell](const RespondItemAppConfig& reply, const std::string&) {
                tell(reply.success);
                if (!reply.success) return;
                if (!reply.useCache) current_.set(std::make_shared<AppConfigItem>(reply.appConfigItem));
                LocalCBManager::getInstance()->startLocalCB(getAppConfigItem()->localCbVersion);
            });
    });
}

}  // namespace tollan
