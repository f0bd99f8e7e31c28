#include "Sdk/Config/Replies.h"

#include <algorithm>
#include <climits>

#include "Sdk/Network/JsonUtil.h"

namespace tollan {
namespace {

int minutesToSeconds(int minutes) {
    return std::clamp(minutes, INT_MIN / 60, INT_MAX / 60) * 60;
}

double millisecondsToSeconds(double milliseconds) {
    return milliseconds / 1000;
}

}  // namespace

void GroupValues::describeMember(Fields& fields, Member member) {
    switch (member) {
        case Time:
            return fields.member("time", time_);
        case Method:
            return fields.member("method", method_);
        case Frame:
            return fields.member("frame", frame_);
        case Cache:
            return fields.member("cache", cache_);
        case SwitchTime:
            return fields.member("stickee_time", switchTime_);
        case ShowClose:
            return fields.converted("stickee_close", showClose_, int(), std::identity());
        case RestartInterval:
            return fields.converted("time_interval", restartInterval_, int(), minutesToSeconds);
        case TrackInterval:
            return fields.member("merge_interval", trackInterval_);
        case Delay:
            return fields.converted("full_delay_time", startFullDelayTime_, double(), millisecondsToSeconds);
        case Jump:
            return fields.member("ios_jump_mode", storeJumpAction_);
        case ShowMode:
            return fields.member("full_show_mode", startFullShowMode_);
    }
}

void GroupValues::handDown(AppScreenItem& app) const {
    app.setStoreJumpAction(storeJumpAction_);
    app.setFrame(frame_);
    app.setStartFullDelayTime(startFullDelayTime_);
}

void GroupValues::handDown(AppStickeeItem& app) const {
    app.setStoreJumpAction(storeJumpAction_);
    app.setShowClose(showClose_);
}

bool RespondItemAppConfig::deserialize(const std::string& text) {
    appConfigItem_ = {};
    const bool parsed = appConfigItem_.deserialize(text);
    // A body that is a bare number, text or list holds no configuration. Taken as one, it replaced a good saved copy
    // and every switch fell back to its default, so it is a failed request and the configuration held stands.
    return parsed && JsonUtil::parse(text).IsObject();
}

void RespondItemLocalCB::describe(Fields& fields) {
    fields.list(Fields::kRoot, localCBItems_);
    int place = 0;
    for (LocalCBItem& item : localCBItems_) item.setSafeIndex(++place);
}

}  // namespace tollan
