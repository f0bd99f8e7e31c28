// The odd picture game: all pictures of a grid are the same but one. The grid grows with the finds.
#pragma once

#include "MiniGames/Common/MiniGameLayer.h"

class MiniGameFindDiffScene : public MiniGameLayer {
public:
    /// One picture of the grid.
    class Picture : public engine::Sprite {};

    MiniGameFindDiffScene();
    static engine::Ref<engine::Scene> scene();

protected:
    void setUp() override;
    void playFrame() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    struct Cell {
        int row;
        int column;
        bool operator==(const Cell&) const = default;
    };

    void InitPicMatrix();
    void ChangMatrixStyle();
    int getPairId();
    int commonPicture(int set) const;
    Cell confirmRuleDifId() const;
    void addToGrid(int number, Cell cell);
    void choose(const Picture& picture);

    engine::Sprite* marker_ = nullptr;
    std::vector<Picture*> pictures_;
    const Picture* odd_ = nullptr;
    int finds_ = 0;
    int lastSet_ = -1;
    /// From a hit until the next grid; 0 while the grid waits for a touch.
    int framesToWait_ = 0;
};
