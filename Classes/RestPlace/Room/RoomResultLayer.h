// The overlay that celebrates a finished room. Its next button records the day's progress and leaves the room; what
// its share button does is up to the room.
#pragma once

#include "Common/Layers/CelebrationLayer.h"
#include "Common/Scenes/ActivityScene.h"

class RoomResultLayer : public kb::CelebrationLayer {
public:
    /// Brings the overlay on screen. Next ignores taps for its first second and a half.
    void showDisplayLayer();

protected:
    struct Ending {
        std::string title;
        activity::SceneFactory restart;
        std::function<void()> advanceDay;
        /// Without one the room stays.
        activity::SceneFactory place;
    };

    RoomResultLayer();
    virtual Ending ending() const = 0;

private:
    void unlockNext();
    void nextCallback();
    void restartCallback();
};

class DressupDisplayUILayer : public kb::LayoutBacked<DressupDisplayUILayer, RoomResultLayer> {
public:
    static constexpr char kLayout[] = "Ccs/RestPlace/Dressup/DressupDisplayUILayer.csb";

private:
    Ending ending() const override;
};

class MakeupDisplayUILayer : public kb::LayoutBacked<MakeupDisplayUILayer, RoomResultLayer> {
public:
    static constexpr char kLayout[] = "Ccs/RestPlace/Makeup/MakeupDisplayUILayer.csb";

private:
    Ending ending() const override;
};

class PhotoDisplayUILayer : public kb::LayoutBacked<PhotoDisplayUILayer, RoomResultLayer> {
public:
    static constexpr char kLayout[] = "Ccs/RestPlace/PhotoStudio/PhotoDisplayUILayer.csb";

private:
    Ending ending() const override;
};
