// Plays a chain of rows of the drama table, and ends in the role choice, a task intro or the title scene. A row is a
// cut-scene, which is one animation, or a talk: animations before its text, one under it, and animations after it.
#pragma once

#include "Common/Scenes/VXIAPScene.h"
#include "Engine/Layout/Layout.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Toolkit/Toolkit.h"

namespace kb {

class DramaData;

class DramaScene : public LayoutBacked<DramaScene, VXIAPScene> {
public:
    static constexpr char kLayout[] = "Ccs/DramaScene/DramaScene.csb";

    static engine::Ref<engine::Scene> scene(int dramaID = 1);

    bool init() override;
    void initWithCSFile() override;

    /// Null before the first row.
    const DramaData* currentDrama() const { return row_; }
    /// Takes the task intro away and plays the group of dramas that led to it again, or, where the remote settings
    /// skip the levels' dramas, leaves for the title.
    void closeTaskIntroLayer();

private:
    void onEnter() override;
    void onExit() override;

    // From row to row.
    void playDrama(bool clearDialogue);
    void playNextDrama();
    void endChain();
    void openTaskIntro();
    /// The id of the first row of the current row's group; 0, logged, where a row before it is missing.
    int firstOfGroup() const;
    void showScenery();
    void makeRoomForBanner();
    void prepareChain();
    void useSkeletons(bool clearDialogue);
    static engine::Ref<engine::Skeleton> makeSkeleton(const std::string& name);
    engine::Skeleton* addSkeleton(int zOrder);

    // Within a row.
    void playCutScene();
    void playBGSpine();
    void playTalk();
    void playNextAnimation();
    void playBeforeText();
    void playUnderText();
    void playAfterText();
    /// Null when the animation is missing, in which case the next row has begun.
    engine::TrackEntry* play(engine::Skeleton* skeleton, const std::string& animation, bool loop);
    void playStep(const std::string& animation, std::function<void()> then);
    void hearEvents(engine::TrackEntry& entry, bool force);
    void playAnimationEventCallBack(const std::string& event, bool force);
    void showText(bool speakerAtLeft);
    void clearText();

    // The player's part.
    void onClickButtonNext(bool tapped);
    void onClickButtonSkip();
    void onClickButtonHome();
    void closeDialogue();
    void skipHomeIntroduction();
    void skipToEndOfChain();
    void showButtons(bool shown);

    engine::Sprite* background_ = nullptr;
    engine::Label* roleLabel_ = nullptr;
    engine::Label* contentLabel_ = nullptr;
    engine::Button* skipButton_ = nullptr;
    Node* homeButton_ = nullptr;
    engine::Skeleton* dialogue_ = nullptr;
    engine::Skeleton* cutScene_ = nullptr;
    engine::WeakRef<Node> taskIntro_;
    /// By skeleton file name: those made with the scene, until a row adds them.
    std::map<std::string, engine::Ref<engine::Skeleton>> prepared_;
    engine::layout::Pictures endOfChain_;

    const DramaData* row_ = nullptr;
    /// The row to play next, or one of the two ends of a chain.
    int dramaID_ = 0;
    size_t animationIndex_ = 0;
    int eventTrack_ = 1;
    bool isAfterText_ = false;
    bool isTextShown_ = false;
    bool hasSeenFrameIn_ = false;
    bool allowsFrameEvents_ = false;
};

}  // namespace kb
