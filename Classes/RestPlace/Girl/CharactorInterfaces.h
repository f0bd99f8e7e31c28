// What the dress-up and makeup rooms see of the girl. The node tree owns her; these only observe.
#pragma once

#include "RestPlace/Catalogue/DressUpDataService.h"
#include "RestPlace/Catalogue/MakeupDataService.h"

class GirlCharactor;

class DressUpCharactorInterface {
public:
    /// In the "Dressup" outfit and the chosen makeup, half a window right of the screen.
    static engine::Ref<GirlCharactor> createDressUpcharactor(float scale);

    virtual void changeDressUpItem(const DressUpItem& item) = 0;
    virtual void loadDefaultDressUpItems(const Outfit& outfit) = 0;
    virtual void playDressUpWaitAnimation() = 0;
    /// Plays what belongs to an outfit type, or to "HomeBrush", "HomeKey", "HomeDrink" or "HomeHair"; then she idles.
    virtual void playDressUpAnimation(const std::string& key) = 0;
    /// She slides left by one window width.
    virtual void playDressUpIntoAnimation() = 0;

    /// How many seconds the last of those animations takes.
    float getEndTime() const { return endTime_; }
    void setEndTime(float seconds) { endTime_ = seconds; }

protected:
    ~DressUpCharactorInterface() = default;

private:
    float endTime_ = 0;
};

class MakeupCharactorInterface {
public:
    /// In the "Dressup" outfit and the chosen makeup, low down and half a window right of the screen.
    static engine::Ref<GirlCharactor> createMakeupcharactor(float scale);

    virtual void changeMakeupItem(const MakeupItem& item) = 0;
    virtual void loadDefaultMakeupItems(const Makeup& makeup) = 0;
    virtual void playMakeupWaitAnimation() = 0;
    virtual void playMakeupAnimation(const std::string& type) = 0;
    virtual void playMakeupIntoAnimation() = 0;

protected:
    ~MakeupCharactorInterface() = default;
};
