// A room of the shopping street, in which the girl walks in and tries things on, type by type, until Done brings the
// result overlay. The dress-up room and the makeup room are this with their own catalogue.
#pragma once

#include "Common/Scenes/ActivityScene.h"
#include "RestPlace/Room/GuidedPicker.h"

class FittingRoom : public ActivityScene {
protected:
    struct Bindings {
        std::string title;
        const char* background;
        /// See ItemBar.
        float itemHeight;
        bool doneMakesSound;
        activity::SceneFactory restart;
        /// Where the exit dialog leads. Without one the room stays.
        activity::SceneFactory street;
    };

    FittingRoom();

    virtual Bindings bindings() const = 0;
    /// Adds the girl to the panel and starts her entrance.
    virtual void bringGirlIn(engine::Node& panel) = 0;
    virtual std::vector<Shelf> stockShelves() = 0;

    void typeSelected(engine::Widget* button) { picker_->selectType(button); }

private:
    ActivityInfo activityInfo() const override;
    void onFirstEntry() override;
    void offerDone();
    void showDisplayLayer();

    void leftCallback() { picker_->step(-1); }
    void rightCallback() { picker_->step(1); }
    void doneCallback();

    std::optional<ItemBar> bar_;
    std::optional<GuidedPicker> picker_;
};
