// The player girl: a skeleton whose slots show her outfit, her makeup and the foam of her bath.
// Her origin is at her hips. At scale 1 her mouth is 114 above it, the top of her hair 266, and her soles 287 below.
#pragma once

#include "RestPlace/Girl/BathFoam.h"
#include "RestPlace/Girl/CharactorInterfaces.h"
#include "Toolkit/Skeleton/KBSkeletonAnimation.h"

class GirlCharactor : public engine::Node, public MakeupCharactorInterface, public DressUpCharactorInterface {
public:
    using CompleteListener = engine::TrackEntry::CompleteListener;

    static engine::Ref<GirlCharactor> create(float scale);
    /// In the clothes that she comes to work in, right of the screen.
    static engine::Ref<GirlCharactor> createNewWorkPlaceCharactor(float scale);
    /// In her uniform, and not placed.
    static engine::Ref<GirlCharactor> createSavedWorkPlaceCharactor(float scale);
    /// Just out of bed, right of the screen.
    static engine::Ref<GirlCharactor> createHomeCharactor(float scale);
    /// In her towel, where the bath is.
    static engine::Ref<GirlCharactor> createSPACharactor(float scale);

    using Node::init;
    bool init(float scale);

    /// Her size is fixed when she is made: a later scale is only remembered.
    float scale() const override { return skeletonScale_; }
    void setScale(float scale) override { skeletonScale_ = scale; }
    KBSkeletonAnimation& skeleton() const { return *skeleton_; }

    void changeDressUpItem(const DressUpItem& item) override;
    void loadDefaultDressUpItems(const Outfit& outfit) override;
    void playDressUpWaitAnimation() override;
    void playDressUpAnimation(const std::string& key) override;
    void playDressUpIntoAnimation() override;

    void changeMakeupItem(const MakeupItem& item) override;
    void loadDefaultMakeupItems(const Makeup& makeup) override;
    void playMakeupWaitAnimation() override;
    void playMakeupAnimation(const std::string& /*type*/) override {}
    void playMakeupIntoAnimation() override { playDressUpIntoAnimation(); }

    void setAnimationByName(const std::string& name, bool loop, CompleteListener listener = {});
    void addAnimationByName(const std::string& name, bool loop, CompleteListener listener = {});

    // The bath. Points are in the world; the groups are those of BathFoam.

    /// Lathers what is under the point. True once the whole group shows.
    bool paopaoFadeIn(engine::Vec2 point, int group) { return foam_->lather(point, group); }
    /// Rinses what is under the point. True once she is clean.
    bool paopaoFadeOut(engine::Vec2 point, int group) { return foam_->rinse(point, group); }
    /// Where the group's next piece goes, or (0, 0). Here the mask is number 3.
    engine::Vec2 getPaoPaoGameGuide(int group) const;
    /// Whether the point is on her hair, at the size that she has in the bath.
    bool transformHair(engine::Vec2 point) const;

private:
    void wear(const std::string& type, const WearableItem& item);
    void showOffEyeShadow();
    void loop(const std::string& animation);

    float skeletonScale_ = 1;
    KBSkeletonAnimation* skeleton_ = nullptr;
    std::optional<BathFoam> foam_;
};
