#include "MiniGames/Sorting/MiniGameSortingScene.h"

using namespace engine;
using namespace arcade;

REGISTER_MINI_GAME(kSortingGame, MiniGameSortingScene);

namespace {

constexpr int kCategories = 16;
constexpr int kStackHeight = 4;
constexpr int kMostRepeats = 3;
constexpr int kFirstBoxTag = 100;
constexpr int kSortFrames = 15;
constexpr float kSortSeconds = kSortFrames * kFrameSeconds;

struct BoxPlace {
    Vec2 share;
    int opensAtScore;
};
constexpr BoxPlace kBoxPlaces[] = {{{0.2f, 0.1f}, 0}, {{0.8f, 0.1f}, 0}, {{0.8f, 0.3f}, 6}, {{0.2f, 0.3f}, 12}};

/// With two, three and four boxes open: the lowest draw of 0 to 99 that picks each box.
constexpr int kLowestDraws[][4] = {{51, 0}, {71, 41, 0}, {81, 61, 31, 0}};

std::string toyPicture(int category) {
    return MiniGameUtil::getSortingPath(format("d%d.png", category));
}

Vec2 stackPlace(const Node* toy, int place) {
    return designPoint(0.5f, 0.2f) + share(toy, 0, place);
}

}  // namespace

SortActor::SortActor(int category) : category_(category) {
    setTexture(toyPicture(category));
}

MiniGameSortingScene::MiniGameSortingScene()
    : MiniGameLayer({.id = kSortingGame, .background = MiniGameUtil::getSortingPath("gamebg.jpg"), .seconds = 20}) {}

Ref<Scene> MiniGameSortingScene::scene() {
    return sceneOf(make<MiniGameSortingScene>());
}

void MiniGameSortingScene::setUp() {
    table_ = addTopLayer(1);
    addPicture(table_, MiniGameUtil::getSortingPath("kuang.png"), designPoint(0.5f, 0.2f))->setName("front");
    InitSortArray();
    setTouchEnabled(true);
}

void MiniGameSortingScene::InitSortArray() {
    ConfirmActorId();
    while (stack_.size() < kStackHeight) SortInitOneActor();
}

/// Sets the boxes up, each for a toy of its own.
void MiniGameSortingScene::ConfirmActorId() {
    for (const BoxPlace& place : kBoxPlaces) {
        int category = createRandomInt(1, kCategories);
        while (std::ranges::count(boxes_, category, &Box::category) > 0) category = createRandomInt(1, kCategories);
        Sprite* box =
            addPicture(table_, MiniGameUtil::getSortingPath("xiangzi.png"), kMiniGameSizeDevice.at(place.share));
        box->setTag(kFirstBoxTag + boxes_.size());
        box->setScale(0.8f);
        box->setVisible(place.opensAtScore == 0);
        addPicture(box, toyPicture(category), share(box, 0.5f, 0.4f))->setScale(0.6f);
        boxes_.push_back({category, box});
    }
}

int MiniGameSortingScene::openBoxes() const {
    return std::ranges::count_if(kBoxPlaces, [this](const BoxPlace& place) { return score() >= place.opensAtScore; });
}

int MiniGameSortingScene::confirmNameId() const {
    const int draw = createRandomInt(0, 99);
    int box = 0;
    while (draw < kLowestDraws[openBoxes() - 2][box]) ++box;
    return boxes_[box].category;
}

void MiniGameSortingScene::SortInitOneActor() {
    int category = confirmNameId();
    while (category == lastCategory_ && repeats_ == kMostRepeats) category = confirmNameId();
    repeats_ = std::exchange(lastCategory_, category) == category ? repeats_ + 1 : 1;
    SortActor* toy = table_->addChild(make<SortActor>(category), 1);
    toy->setPosition(stackPlace(toy, stack_.size()));
    stack_.push_back(toy);
}

bool MiniGameSortingScene::onTouchBegan(const Touch&) {
    touchUsed_ = false;
    return true;
}

void MiniGameSortingScene::onTouchMoved(const Touch& touch) {
    if (!isPlaying() || isBusy() || touchUsed_) return;
    // From where this finger went down, also when that was while a toy still flew: a start kept from the finger
    // before would read a swipe by where another finger began, and so now and then the wrong way round.
    const float sideways = touch.location.x - touch.startLocation.x;
    // A swipe has to start on the stack or left of it; that limit is measured by the height.
    const bool startsInReach = touch.startLocation.x < 0.4f * kMiniGameSizeDevice.height;
    if (startsInReach && std::abs(sideways) > 0.1f * kMiniGameSizeDevice.width) swipe(sideways > 0);
}

void MiniGameSortingScene::swipe(bool toTheRight) {
    touchUsed_ = true;
    busyFrames_ = kSortFrames + 1;
    const Box& box = *std::ranges::find(boxes_, stack_.front()->category(), &Box::category);
    const bool isOnTheRight = box.sprite->position().x > kMiniGameSizeDevice.width / 2;
    isOnTheRight == toTheRight ? sortInto(box) : refuse();
}

void MiniGameSortingScene::sortInto(const Box& box) {
    isSorting_ = true;
    audio::playEffect(format("sound/MiniGames/Sorting/slRight%d.mp3", createRandomInt(1, 3)));
    SortInitOneActor();
    stack_[0]->run(act::together(act::moveTo(kSortSeconds, box.sprite->position()), act::scaleTo(kSortSeconds, 0.1f)));
    for (size_t place = 1; place < stack_.size(); ++place) {
        stack_[place]->run(act::moveTo(kSortSeconds, stackPlace(stack_[place], place - 1)));
    }
}

void MiniGameSortingScene::refuse() {
    audio::playEffect("sound/MiniGames/Sorting/slWrong.mp3");
    stack_.front()->run(act::blink(kSortSeconds, 5));
}

/// Waits a swipe's animation out, and then counts it if it was right.
void MiniGameSortingScene::ChangeSortArray() {
    if (!isBusy() || --busyFrames_ > 0 || !std::exchange(isSorting_, false)) return;
    stack_.front()->removeFromParent();
    stack_.pop_front();
    addScore(1);
    for (int box = 0; box < openBoxes(); ++box) boxes_[box].sprite->setVisible(true);
}
