// The town's request to have a game played to a target score.
#pragma once

#include <functional>
#include <string>

#include "Engine/Base/Ref.h"

class MiniGamePropInfo : public engine::RefCounted {
public:
    using Callback = std::function<void(MiniGamePropInfo* request, bool reached)>;

    static engine::Ref<MiniGamePropInfo> create() { return engine::make<MiniGamePropInfo>(); }

    /// Hears how the play ended, when the player leaves the result page. It should clear the service's request.
    Callback getCallbackEvent() const { return callback_; }
    void setCallbackEvent(Callback callback) { callback_ = std::move(callback); }
    void TargerEnvenCallback(bool reached) {
        const engine::Ref<MiniGamePropInfo> keepAlive = this;
        if (const Callback callback = callback_) callback(this, reached);
    }

    // The prize of the choose-a-box scene: its picture, the stored flag that it sets, and the number of boxes.
    const std::string& getPicName() const { return picName_; }
    void setPicName(std::string name) { picName_ = std::move(name); }
    const std::string& getKeyName() const { return keyName_; }
    void setKeyName(std::string name) { keyName_ = std::move(name); }
    int getBoxNum() const { return boxNum_; }
    void setBoxNum(int count) { boxNum_ = count; }

private:
    std::string picName_;
    std::string keyName_;
    int boxNum_ = 1;
    Callback callback_;
};
