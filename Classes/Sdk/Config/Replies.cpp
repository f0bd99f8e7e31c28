#include "Sdk/Config/Replies.h"

#include <algorithm>
#include <climits>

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
            return fields.member("time", time);
        case Method:
            return fields.member("method", method);
        case Frame:
            return fields.member("frame", frame);
        case Cache:
            return fields.member("cache", cache);
        case SwitchTime:
            return fields.member("stickee_time", switchTime);
        case ShowClose:
            return fields.converted("stickee_close", showClose, int(), std::identity());
        case RestartInterval:
            return fields.converted("time_interval", restartInterval, int(), minutesToSeconds);
        case TrackInterval:
            return fields.member("merge_interval", trackInterval);
        case Delay:
            return fields.converted("full_delay_time", startFullDelayTime, double(), millisecondsToSeconds);
        case Jump:
            return fields.member("ios_jump_mode", storeJumpAction);
        case ShowMode:
            return fields.member("full_show_mode", startFullShowMode);
    }
}

void GroupValues::handDown(AppScreenItem& app) const {
    app.storeJumpAction = storeJumpAction;
    app.frame = frame;
    app.startFullDelayTime = startFullDelayTime;
}

void GroupValues::handDown(AppStickeeItem& app) const {
    app.storeJumpAction = storeJumpAction;
    app.showClose = showClose;
}

bool RespondItemAppConfig::deserialize(const std::string& text) {
    appConfigItem = {};
    return appConfigItem.deserialize(text);
}

void RespondItemLocalCB::describe(Fields& fields) {
    fields.list(Fields::kRoot, localCBItems);
    int place = 0;
    for (LocalCBItem& item : localCBItems) item.safeIndex = ++place;
}

}  // namespace tollan
