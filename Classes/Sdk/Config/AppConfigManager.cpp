#include "Sdk/Config/AppConfigManager.h"

#include "Sdk/Network/Requests.h"
#include "Sdk/Network/Schedule.h"
#include "Sdk/Network/TimeManager.h"
#include "Sdk/Network/WebManager.h"
#include "Sdk/Promotion/LocalCBManager.h"

namespace tollan {

constexpr int kAppConfigRetryTimes = 3;
constexpr float kAppConfigRetryInterval = 30;
constexpr float kAppConfigRestartInterval = 90;

AppConfigManager::AppConfigManager()
    : file_(kAppConfigFile, network::kConfigurationLimit,
            {"requestAppConfig", kAppConfigRetryTimes, kAppConfigRetryInterval}) {
    const auto stored = std::make_shared<AppConfigItem>();
    if (const auto text = file_.storedText()) stored->deserialize(*text);
    current_.set(stored);
}

void AppConfigManager::startAppConfig() {
    Schedule::getInstance()->performFunctionInMainThread([this] {
        requestAppConfig();
        TimeManager::getInstance()->setRestartCallback("AppConfig", kAppConfigRestartInterval, [this] {
            Schedule::getInstance()->performFunctionInMainThread([this] { requestAppConfig(); });
        });
    });
}

void AppConfigManager::requestAppConfig() {
    file_.fetch([this](const RemoteFile::Outcome& tell) {
        WebManager::getInstance()->sendAppConfigRequest(
            [this, tell](const RespondItemAppConfig& reply, const std::string&) {
                tell(reply.getSuccess());
                if (!reply.getSuccess()) return;
                if (!reply.getUseCache()) current_.set(std::make_shared<AppConfigItem>(reply.getAppConfigItem()));
                LocalCBManager::getInstance()->startLocalCB(getAppConfigItem()->getLocalCbVersion());
            });
    });
}

}  // namespace tollan
