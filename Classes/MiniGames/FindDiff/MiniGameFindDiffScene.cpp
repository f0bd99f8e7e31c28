/*
 * Fills a grid with copies of one picture and a single odd one, and judges a touch by whether it
 * landed on that one. A right or wrong choice fades the grid and starts a countdown in
 * framesToWait_, which playFrame runs down before it has the next grid built. finds_ drives the
 * difficulty: the grid's size, the odd picture's row and the choice of the common picture all
 * depend on it.
 */
#include "MiniGames/FindDiff/MiniGameFindDiffScene.h"

#include "MiniGames/Common/GameParts.h"

using namespace engine;
using namespace arcade;

REGISTER_MINI_GAME(kFindDiffGame, MiniGameFindDiffScene);

namespace {

constexpr auto path = MiniGameUtil::getFindDiffPath;
/// Whatever its name says, this is the sound of a miss.
constexpr const char* kMissSound = "sound/MiniGames/FindDifferences/touchCorrect.mp3";
constexpr int kSets = 8;
constexpr int kPointsPerFind = 2;
constexpr int kFindsPerGrid = 3;
constexpr int kFramesBetweenGrids = 40;
constexpr float kFadeSeconds = 0.5f;

struct Grid {
    int rows;
    int columns;
};
constexpr Grid kGrids[] = {{2, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 4}};

// Finds 0 to 2 give 2 by 2; 7 finds give 7 / 3 = 2 and so 3 by 3; from 12 on the index is held at
// 4, the last grid.
Grid gridAfter(int finds) {
    return kGrids[std::min<int>(finds / kFindsPerGrid, std::size(kGrids) - 1)];
}

}  // namespace

MiniGameFindDiffScene::MiniGameFindDiffScene()
    : MiniGameLayer({.id = kFindDiffGame, .background = "gamebg.jpg", .seconds = 20}) {}

Ref<Scene> MiniGameFindDiffScene::scene() {
    return sceneOf(make<MiniGameFindDiffScene>());
}

void MiniGameFindDiffScene::setUp() {
    addBooth(this, path("booth.png"), path("host.png"));
    marker_ = addPicture(this, path("select1.png"), {}, 2);
    marker_->setName("marker");
    marker_->setVisible(false);
    InitPicMatrix();
    setTouchEnabled(true);
}

void MiniGameFindDiffScene::InitPicMatrix() {
    const Grid grid = gridAfter(finds_);
    const int set = getPairId();
    const int common = commonPicture(set);
    const Cell odd = confirmRuleDifId();
    for (int column = 0; column < grid.columns; ++column) {
        for (int row = 0; row < grid.rows; ++row) {
            const Cell cell{row, column};
            // A set owns three numbers, with the odd picture last: set 0 has a1 to a3, and set 7
            // has a22 to a24.
            addToGrid(cell == odd ? 3 * set + 3 : common, cell);
            if (cell == odd) odd_ = pictures_.back();
        }
    }
}

// Draws until the set differs from the last one, so no set comes twice in a row. This needs at
// least two sets to end.
int MiniGameFindDiffScene::getPairId() {
    int set = lastSet_;
    while (set == lastSet_) set = createRandomInt(0, kSets - 1);
    return lastSet_ = set;
}

/// The second picture of a set is easy to tell from its odd one, and the first is hard.
int MiniGameFindDiffScene::commonPicture(int set) const {
    // Finds 0 to 5 are easy, 6 to 11 are hard, and from 12 on it is an even chance for each grid.
    const bool isEasy = finds_ < 6 || (finds_ >= 12 && createRandomInt(1, 100) > 50);
    return 3 * set + (isEasy ? 2 : 1);
}

// In the first grid the comparison itself is the row: 1 in five draws of a hundred, otherwise 0.
// Both are in range, as that grid has two rows.
MiniGameFindDiffScene::Cell MiniGameFindDiffScene::confirmRuleDifId() const {
    const Grid grid = gridAfter(finds_);
    // A beginner nearly always finds it in the bottom row.
    const int row = finds_ < kFindsPerGrid ? createRandomInt(1, 100) <= 5 : createRandomInt(0, grid.rows - 1);
    return {row, createRandomInt(0, grid.columns - 1)};
}

void MiniGameFindDiffScene::addToGrid(int number, Cell cell) {
    const Grid grid = gridAfter(finds_);
    const Size size = pictureSize(path("a1.png"));
    const float gap = dynamicValue(10);
    // Steps from the grid's centre: three columns give -1, 0 and 1, and two give -0.5 and 0.5.
    const Vec2 fromMiddle(cell.column - (grid.columns - 1) / 2.f, cell.row - (grid.rows - 1) / 2.f);
    Picture* picture = addChild(make<Picture>(), 2);
    picture->setTexture(path(format("a%d.png", number)));
    picture->setPosition(designPoint(0.5f, 0.45f) + Size(size.width + gap, size.height + gap).at(fromMiddle));
    picture->setOpacity(0);
    picture->run(act::fadeIn(kFadeSeconds));
    pictures_.push_back(picture);
}

bool MiniGameFindDiffScene::onTouchBegan(const Touch& touch) {
    // Pictures that are fading out can't be chosen, so one grid counts once.
    if (framesToWait_ > 0) return false;
    const auto hit =
        std::ranges::find_if(pictures_, [&](Picture* one) { return one->containsWorldPoint(touch.location); });
    if (hit != pictures_.end()) choose(**hit);
    return true;
}

void MiniGameFindDiffScene::choose(const Picture& picture) {
    const bool isFound = &picture == odd_;
    if (isFound) {
        ++finds_;
        addScore(kPointsPerFind);
    }
    audio::playEffect(isFound ? kWellDoneSound : kMissSound);
    marker_->setTexture(path(isFound ? "select2.png" : "select1.png"));
    marker_->setPosition(picture.position());
    marker_->setVisible(true);
    marker_->setOpacity(255);
    marker_->run(act::fadeOut(kFadeSeconds));
    for (Picture* each : pictures_) {
        // A quick touch can come while the pictures still fade in, and that action would work
        // against the fade-out.
        each->stopAllActions();
        each->run(act::fadeOut(kFadeSeconds));
    }
    framesToWait_ = kFramesBetweenGrids;
}

void MiniGameFindDiffScene::playFrame() {
    if (framesToWait_ > 0 && --framesToWait_ == 0) ChangMatrixStyle();
}

void MiniGameFindDiffScene::ChangMatrixStyle() {
    marker_->setVisible(false);
    // odd_ points to a removed picture from here until InitPicMatrix sets it again, so the two
    // steps belong together.
    for (Picture* picture : std::exchange(pictures_, {})) picture->removeFromParent();
    InitPicMatrix();
}
