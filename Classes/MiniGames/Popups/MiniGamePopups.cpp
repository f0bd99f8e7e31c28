/*
 * Builds three pop-ups: one takes a price off the balance, one leads to the list of games, and one
 * lets the player draw a prize from boxes. Each has a static function that wraps it in a scene,
 * and a plate on a veil that carries its buttons. The second leaves its request with the shared
 * service, where the box scene looks it up when a box wins.
 */
#include "MiniGames/Popups/MiniGamePopups.h"

#include "MiniGames/Common/MiniGamePopLayer.h"
#include "MiniGames/Common/Pieces.h"
#include "MiniGames/Common/Reports.h"
#include "MiniGames/MiniGameMainPage.h"
#include "MiniGames/MiniGameService.h"

using namespace engine;
using namespace arcade;

namespace {

constexpr int kFirstBoxTag = 10;
constexpr int kMostBoxes = 3;
/// For one, two and three boxes, in fractions of the plate's width.
constexpr float kBoxPlaces[kMostBoxes][kMostBoxes] = {{0.5f}, {0.3f, 0.7f}, {0.25f, 0.5f, 0.75f}};
constexpr float kRevealSeconds = 2;

/// A plate that grows on a veil, which fades from the given opacity to half-dark.
Sprite* addPlate(Node* popup, const char* name, int veilOpacity = 0, float fadeSeconds = 0.3f) {
    Node* veil = MINIGAMEUI::MiniGamePopLayer::addTo(popup, veilOpacity);
    veil->run(act::fadeTo(fadeSeconds, 150));
    Sprite* plate = addPicture(veil, name, designPoint(0.5f, 0.5f));
    popUp(plate);
    return plate;
}

void addCloseButton(Node* plate, std::function<void()> action) {
    // Anchored by its own top right corner, the button lies inside the same corner of the plate.
    addButton(plate, {"close", "x1.png", "x2.png"}, share(plate, 1, 1), action)->setAnchor({1, 1});
}

void fadeIn(Node* node) {
    node->setOpacity(0);
    node->run(act::fadeIn(kRevealSeconds));
}

}  // namespace

Ref<Scene> MiniGamePurchasePopLayer::scene(int price, MiniGamePurchaseFinishedDelegate* delegate) {
    const auto popup = make<MiniGamePurchasePopLayer>();
    // Must be set before addAmounts and addButtons, which show the price and compare it with the
    // balance. That is why the plate is filled here, after the pop-up has been made.
    popup->price_ = price;
    popup->delegate_ = delegate;
    Sprite* plate = addPlate(popup, "mb.png", 255, 0.5f);
    popup->addAmounts(plate);
    popup->addButtons(plate);
    return Scene::createWith(popup);
}

void MiniGamePurchasePopLayer::addAmounts(Node* plate) {
    addPicture(plate, "ZI2.png", share(plate, 0.5f, 0.84f));
    Sprite* strip = addPicture(plate, "tiao1.png", share(plate, 0.5f, 0.76f));
    addNumber(strip, "hs_", miniGames().balance(), share(strip, 0.55f, 0.2f), Align::Center)->setAnchor({0.5f, 0.5f});
    Sprite* priceTag = addPicture(plate, "ZI1.png", share(plate, 0.5f, 0.58f));
    addNumber(priceTag, "time_", price_, share(priceTag, 0.65f, 0.54f), Align::Center);
}

void MiniGamePurchasePopLayer::addButtons(Node* plate) {
    addCloseButton(plate, [this] { close(); });
    addButton(plate, {"play", "play1.png", "play2.png"}, share(plate, 0.5f, 0.4f), [this] { play(); });
    const ButtonLook look{"unlock", "unlock1.png", "unlock2.png", "unlock3.png"};
    // This is where the price is checked against the balance, and unlock relies on it. A balance
    // equal to the price is enough.
    addButton(plate, look, share(plate, 0.5f, 0.2f), [this] { unlock(); })->setEnabled(miniGames().balance() >= price_);
}

void MiniGamePurchasePopLayer::close() {
    playButtonSound();
    parent()->removeFromParent();
}

void MiniGamePurchasePopLayer::play() {
    // The list goes on top of the opener's scene, so popping it brings the player back there, with
    // this pop-up gone.
    director().pushScene(MiniGameMainPage::scene());
    close();
}

void MiniGamePurchasePopLayer::unlock() {
    close();
    miniGames().addToBalance(-price_);
    if (delegate_) delegate_->purchaseFinished(nullptr);
}

Ref<Scene> MiniGameCommomPopLayer::scene(Ref<MiniGamePropInfo> request) {
    // The request has to outlast the pop-up, which removes itself before the games open, so the
    // service keeps it.
    miniGames().setPropInfo(request);
    return Scene::createWith(build<MiniGameCommomPopLayer>());
}

bool MiniGameCommomPopLayer::init() {
    if (!MiniGameBaseLayer::init()) return false;
    Sprite* plate = addPlate(this, "mb1.png");
    addButton(plate, {"win", "win1.png", "win2.png"}, share(plate, 0.5f, 0.35f), [this] { playToWin(); });
    addCloseButton(plate, [this] { removeFromParent(); });
    return true;
}

void MiniGameCommomPopLayer::playToWin() {
    removeFromParent();
    director().pushScene(MiniGameMainPage::scene());
}

Ref<Scene> MiniGameBoxScene::scene(int boxCount) {
    const auto popup = build<MiniGameBoxScene>();
    // The count also picks a row of kBoxPlaces, hence the clamp: 0 gives one box and 5 gives
    // three. The boxes need the plate that init has made.
    popup->addBoxes(std::clamp(boxCount, 1, kMostBoxes));
    return Scene::createWith(popup);
}

bool MiniGameBoxScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    hideBanner();
    plate_ = addPlate(this, "boxBar.png");
    addPicture(plate_, "choose.png", share(plate_, 0.5f, 0.84f));
    done_ = addButton(plate_, {"done", "done1.png", "done2.png"}, share(plate_, 0.5f, 0.18f), [this] { leave(); });
    // Shown and enabled in two steps: reveal makes the parent visible and fades the button in, and
    // presses count once that fade is over.
    done_->parent()->setVisible(false);
    done_->setEnabled(false);
    return true;
}

void MiniGameBoxScene::addBoxes(int count) {
    Menu* menu = plate_->addChild(Menu::create());
    // The winner is settled before the player picks. With a single box the range is 0 to 0, so
    // that box wins.
    const int winner = createRandomInt(0, count - 1);
    for (int index = 0; index < count; ++index) {
        const Vec2 place = share(plate_, kBoxPlaces[count - 1][index], 0.3f);
        // Each box carries its own place and outcome, so choosing needs no lookup by tag.
        const auto choose = [this, menu, place, won = index == winner] {
            // Takes all the boxes away together, so no second one can be picked. open then puts a
            // picture where the chosen box was.
            menu->removeFromParent();
            won_ = won;
            open(place);
        };
        MenuItem* box = menu->addChild(button({"box", "xz1.png"}, choose), 0, kFirstBoxTag + index);
        box->setPosition(place);
        box->setScale(0.5f);
    }
}

void MiniGameBoxScene::open(Vec2 place) {
    std::vector<std::string> opening;
    // Both openings share their first three frames, so the outcome shows only when a winning box
    // goes on to frames 4 and 5.
    for (int frame = 1; frame <= (won_ ? 5 : 3); ++frame) opening.push_back(pathOf(format("xz%d.png", frame)));
    Sprite* box = addPicture(plate_, "xz1.png", place);
    box->setName("openedBox");
    box->setScale(0.5f);
    // The plate's own x in the veil, taken as a point on the plate: on a plate narrower than the design area the box
    // comes to rest a little right of the plate's middle.
    const Vec2 end(plate_->position().x, 0.35f * kMiniGameSizeDevice.height);
    box->run(act::sequence(act::together(act::moveTo(0.5f, end), act::scaleTo(0.5f, 0.85f)),
                           act::animateFiles(opening, 0.1f)));
    // The move takes 0.5 seconds and the opening at most 5 * 0.1, so after 1 second the box has
    // come to rest and stands open. A losing box is done after 0.8.
    run(act::after(1, [this, box] { reveal(box); }));
}

void MiniGameBoxScene::reveal(Node* box) {
    done_->parent()->setVisible(true);
    fadeIn(done_);
    fadeIn(addPicture(plate_, won_ ? "congrat.png" : "sorry.png", share(plate_, 0.5f, 0.72f), 1));
    if (won_) givePrize();
    box->run(act::fadeOut(1));
    // Waits out the fades and the prize's growth, which take the same time, so the player cannot
    // leave before the result is fully shown.
    run(act::after(kRevealSeconds, [this] { done_->setEnabled(true); }));
}

void MiniGameBoxScene::givePrize() {
    const MiniGamePropInfo* request = miniGames().getPropInfo();
    // Nothing is shown or stored for the prize then, but won_ stays true, so leave still pops two
    // scenes.
    if (!request) return log::error("the prize boxes were opened without a request");
    Sprite* prize = addPicture(plate_, request->getPicName(), plate_->contentSize().center(), 2);
    prize->setScale(0.05f);
    prize->run(act::scaleTo(kRevealSeconds, 1));
    fadeIn(prize);
    // Stored as soon as the prize appears, so it does not depend on the player pressing the done
    // button.
    miniGames().setBoolForKey(request->getKeyName(), true);
}

void MiniGameBoxScene::leave() {
    director().popScene();
    if (won_) director().popScene();
}
