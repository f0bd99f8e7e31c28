// Shows the saved photos one at a time, from the oldest on.
#pragma once

#include "Common/Scenes/ActivityScene.h"
#include "RestPlace/Album/PhotoDataService.h"

class AlbumScene : public kb::LayoutBacked<AlbumScene, VXIAPScene> {
public:
    static constexpr char kLayout[] = "Ccs/RestPlace/PhotoStudio/AlbumScene.csb";
    /// The back button opens what the factory builds.
    static engine::Ref<engine::Scene> scene(activity::SceneFactory next);

    AlbumScene();

    const activity::SceneFactory& getNextSceneCreator() const { return nextSceneCreator_; }
    void setNextSceneCreator(activity::SceneFactory creator) { nextSceneCreator_ = std::move(creator); }

private:
    void onEnter() override;
    int pageCount() const { return static_cast<int>(photos_.size()); }
    engine::Sprite* showPageIn(const char* frame);
    void showPageNumber();
    /// 1 is forwards and -1 back.
    void turnPage(int direction);
    void slideOut(engine::Node* photo, int direction);
    void slideIn(engine::Node* photo, int direction);
    void setArrowsEnabled(bool enabled);

    void leftCallback() { turnPage(-1); }
    void rightCallback() { turnPage(1); }
    void backCallback();

    activity::SceneFactory nextSceneCreator_;
    /// The newest first.
    std::vector<Photo> photos_;
    int page_ = 0;
};
