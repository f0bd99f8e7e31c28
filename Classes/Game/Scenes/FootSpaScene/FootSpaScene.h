// The foot spa: a bath of herbs and petals that has to cool down, then a close-up for the nails.
#pragma once

#include "Game/Scenes/Level/CareLevel.h"
#include "GamePlay/MiniSceneDelegates.h"

namespace kb {

class FootSpaScene : public LayoutBacked<FootSpaScene, CareLevel>, public MakeMedicineSceneDelegate {
public:
    static constexpr char kLayout[] = "Ccs/FootSpa/FootSpaScene.csb";
    static engine::Ref<engine::Scene> scene();

    enum eFootSpaStatus {
        kLayingTowel = 1,
        kChoosingBucket,
        kPouring,
        kColoring = 5,
        kStrewing,
        kCooling,
        kWiping,
        kOiling,
        kChoosingTable,
        kClipping,
        kFiling,
        kPowdering,
    };

    enum Tool {
        kTowel = 1,
        kFirstBucket,
        kKettle = 5,
        kMedicine,
        kPetals,
        kThermometer,
        kCloth,
        kOil,
        kFirstTable,
        kClipper = 14,
        kFile,
        kPowder,
    };

    // Neither advances the step: the player takes the bottle again.
    void makeMedicineComplete() override { hasMedicine_ = true; }
    void makeMedicineSkip() override { hasMedicine_ = true; }

private:
    const LevelPlan& plan() const override;
    LevelEnding ending() const override { return {.ratingBegins = LevelEnding::RatingBegins::BeforePlayEnds}; }
    void resetData();
    void initUIElements() override;
    /// For developers: the layout hides its button. The level begins anew, but the medicine that was made and a
    /// cooling under way stay.
    void testReset();
    void onPick(const LevelTool& tool) override;
    void onMatch(const LevelTool& tool, Node& target) override;

    /// The pictures of the water, which depend on the bucket.
    struct Water;
    const Water& water() const;
    void showWater(const char* picture);
    /// Freezes the tool over the numbered anchor.
    void holdOver(const LevelTool& tool, int anchor);
    /// Whether the tool's point has come near a new target. If so the tool goes back, frozen after its last one.
    bool reachesNew(const LevelTool& tool, Node& target, engine::Vec2 point, float reach);

    void layTowel(const LevelTool& towel, Node& lap);
    void chooseBucket(const LevelTool& bucket);
    void pour(const LevelTool& kettle);
    void colorWater(const LevelTool& bottle);
    void strewPetals(const LevelTool& petals);
    void startCooling(const LevelTool& thermometer);
    void cool();
    void showTemperature();
    void clearWater();
    void takeBucketAway();
    void wipe(const LevelTool& cloth, Node& petals);
    void oil(const LevelTool& bottle, Node& foot);

    void chooseTable(const LevelTool& table);
    void clip(const LevelTool& clipper);
    void file(const LevelTool& tool, Node& edge);
    void powder(const LevelTool& puff, Node& dust);

    Node* bucket_ = nullptr;
    int bucketKind_ = 0;
    int temperature_ = 0;
    bool hasMedicine_ = false;
    bool isFiling_ = false;
};

}  // namespace kb
