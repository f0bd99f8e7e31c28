// The hair salon: a wash, a choice of style, then blow-drying, combing, dyeing, and either a cut or curls. The Woman's
// earrings come off first and go back on last. The wash is in HairWash.cpp, and what follows it in HairStyling.cpp.
#pragma once

#include "Game/Scenes/HairScene/SalonGuest.h"
#include "Game/Scenes/Level/CareLevel.h"

namespace kb {

class HairSalonScene : public LayoutBacked<HairSalonScene, CareLevel> {
public:
    enum eHairSalonStatus {
        kEarringsOff = 1,
        kWomanWash,
        kWomanStyles,
        kGirlWash,
        kGirlStyles,
        kMaleWash,
        kManStyles,
        kFemaleCut = 9,
        kCurls,
        kMaleCut,
        kBoyStyles,
        kEarringsBack = 20,
    };

    /// The other tools from 618 on are the styles.
    enum Tool {
        kJewelBox = 601,
        kCape = 602,
        kShower = 603,
        kFemaleShampoo = 604,
        kWomanTowel = 605,
        kMaleDrier = 607,
        kMaleComb = 608,
        kFemaleDrier = 611,
        kFemaleComb = 612,
        kDye = 613,
        kCurler = 614,
        kEarrings = 615,
        kFemaleScissors = 616,
        kGirlTowel = 617,
        kMaleShampoo = 622,
        kMaleTowel = 623,
        kMaleScissors = 628,
        kDryingTowel = 650,
    };

    static constexpr char kLayout[] = "Ccs/HairScene.csb";
    static engine::Ref<engine::Scene> scene() { return loadScene(kLayout); }

private:
    enum class eBqStatus { OpenEyes, CloseEyes, AmazingBegin, AmazingEnd };

    /// What differs from role to role.
    struct Visit {
        GuestLooks looks;
        eHairSalonStatus firstStatus;
        eHairSalonStatus styleStatus;
        Tool shampoo;
        Tool towel;
    };

    /// What a tool does when it is picked up, over a target and let go.
    struct Handling {
        std::vector<Tool> tools;
        void (HairSalonScene::*pick)(const LevelTool&) = nullptr;
        void (HairSalonScene::*match)(const LevelTool&, Node&) = nullptr;
        void (HairSalonScene::*release)(const LevelTool&) = nullptr;
        /// A tool with several targets takes an arrow away only when it starts work there.
        bool keepsArrows = false;
    };

    static const Handling& handlingOf(int id);
    const Visit& visit() const;

    const LevelPlan& plan() const override;
    LevelEnding ending() const override;
    void initUIElements() override;
    void onPick(const LevelTool& tool) override;
    void onMatch(const LevelTool& tool, Node& target) override;
    void onRelease(const LevelTool& tool) override;
    void clearAway() override;

    void playBq(eBqStatus expression);
    void hold(const LevelTool& tool);
    void putDown(const LevelTool& tool);
    /// Freezes the tool and takes the target's arrow; false, and nothing happens, for a target that is done.
    bool beginWorkOn(const LevelTool& tool, Node& target);
    /// Sends the tool back, to be taken to its next target.
    /// Whether a tool that has more targets to go pulses again, or waits on the bar to be picked.
    enum class Again { Pulses, Waits };
    void offerAgain(const LevelTool& tool, Again again);

    // Earrings.
    void offerEarrings();
    void wearEarrings();
    bool pickEarrings(engine::Vec2 finger);
    void moveEarrings(engine::Vec2 finger);
    void dropEarrings();
    void putEarringBack(const LevelTool& earrings, Node& ear);

    // The wash.
    void putCapeOn(const LevelTool& cape, Node&);
    void pickShower(const LevelTool& shower);
    void useShower(const LevelTool& shower, Node&);
    void rinse(const LevelTool& shower);
    void turnShowerOff(const LevelTool& shower);
    void releaseShower(const LevelTool& shower);
    void useShampoo(const LevelTool& shampoo, Node& target);
    void squirt(const LevelTool& shampoo, std::function<void()> then);
    void pour(const LevelTool& shampoo, std::function<void()> then);
    void lather(const LevelTool& shampoo, const char* panel);
    void pickTowel(const LevelTool& towel);
    void useTowel(const LevelTool& towel, Node& drips);
    void releaseTowel(const LevelTool& towel);
    void useDryingTowel(const LevelTool& towel, Node&);

    // The styling.
    void chooseStyle(const FunctionData& style);
    void pickDrier(const LevelTool& drier);
    void useDrier(const LevelTool& drier, Node&);
    void releaseDrier(const LevelTool& drier);
    void useFemaleComb(const LevelTool& comb, Node& target);
    void useMaleComb(const LevelTool& comb, Node& target);
    void finishCombing(const LevelTool& comb);
    void pickDye(const LevelTool& dye);
    void useDye(const LevelTool& dye, Node& target);
    void sprayDye(const LevelTool& dye);
    void finishDyeing(const LevelTool& dye);
    void releaseDye(const LevelTool& dye);
    void pickCurler(const LevelTool& curler);
    void useCurler(const LevelTool& curler, Node& target);
    void finishCurl(const LevelTool& curler);
    void releaseCurler(const LevelTool& curler);
    void useScissors(const LevelTool& scissors, Node& target);
    void dropHairPieces(engine::Vec2 from);
    void finishSnip(const LevelTool& scissors);
    void finishHair();

    SalonGuest guest_;
    engine::Ref<engine::Timeline> expressions_;
    engine::Sprite* earrings_ = nullptr;
    engine::Vec2 earringsPlace_;
    int showerCount_ = 0;
    int drierCount_ = 0;
    bool isLathered_ = false;
    /// The chosen style's row: its touched icon is the finished hair, its disabled icon the hair after the first curl
    /// or the prefix of the cut pieces, and its two parameters the dyed hair and the dye's number.
    const FunctionData* style_ = nullptr;
};

}  // namespace kb
