// What the two clothes levels share: the player drags the figure's garments to the hanger, and then dresses the figure
// from the bar. Neither has a done button, a rating or a checkpoint.
#pragma once

#include <map>

#include "Game/Scenes/Level/StoryLevel.h"

namespace kb {

/// What one role does in one of the levels, by the names of the layout's nodes.
struct Wardrobe {
    /// A garment to take off. Its number picks its target, "Image_<number>".
    struct Piece {
        int number;
        const char* worn;
        std::vector<std::string> hung;
    };

    /// The sleeves of piece 0 are a node of their own, in front of the arms. Off the body it is one picture.
    struct Sleeves {
        const char* node;
        std::string heldPicture;
        std::string wornPicture;
    };

    /// A tool of the bar and what it puts on the figure.
    struct Garment {
        int tool;
        std::vector<const char*> shows;
    };

    std::string hangerPicture;
    std::vector<Piece> pieces;
    std::optional<Sleeves> sleeves;
    /// In the order of dressing.
    std::vector<Garment> garments;
};

class ClothesLevel : public StoryLevel {
protected:
    /// The number that analytics know the level by.
    virtual int levelNumber() const = 0;
    virtual Wardrobe wardrobe() const = 0;
    /// The display's next button.
    virtual void DisplayNextButton() = 0;

    /// Reports the level as passed and opens the drama.
    void leaveFor(int dramaID);

private:
    void initUIElements() override;
    void hideTopBarButtons();
    void initRole();
    void makeDraggable(const Wardrobe::Piece& piece);
    void standOnBar();
    void onExit() override;

    // The pieces report under their small numbers, the bar's tools under their ids.
    void pickTool(int no) override;
    void toolMatch(int no, Node* target) override;
    void resetTool(int no, float glideSeconds) override;
    void onMatch(const LevelTool& tool, Node& target) override;

    void remind();
    void holdSleevedPiece(bool held);
    void takeOff(int number);
    void ShowDisPlay();
    void showOnFigure(std::string_view name, bool shown);

    Wardrobe wardrobe_;
    Node* figure_ = nullptr;
    Node* hanger_ = nullptr;
    Node* rolePanel_ = nullptr;
    /// The pieces that are still worn.
    std::map<int, KBDragToRectToolHelper*> pieces_;
    Node* remindArrow_ = nullptr;
};

}  // namespace kb
