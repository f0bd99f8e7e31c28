/*
 * Draws the bar over a game: pause button, score, and if wanted a clock and a target. The game
 * hands in its numbers through getScoreAndTimer, which only stores them, and update puts them on
 * the labels on the next frame. Everything hangs on top_ and is lowered by the height of the
 * advertising banner.
 */
#include "MiniGames/Common/MiniGameCommomBgLayer.h"

#include "AppShell/AppShell.h"
#include "MiniGames/Common/MiniGamePause.h"
#include "MiniGames/Common/Pieces.h"
#include "MiniGames/MiniGameService.h"

using namespace engine;
using namespace arcade;

Ref<MiniGameCommomBgLayer> MiniGameCommomBgLayer::creatUILayer(bool showClock, int seconds) {
    const auto layer = make<MiniGameCommomBgLayer>();
    layer->seconds_ = seconds;
    // The banner height and top_ must be set before the parts below are added, as they all place
    // themselves by these.
    layer->adHeight_ = QNAD::getAdHeight();
    layer->top_ = layer->addTopLayer(5);
    layer->addBannerFiller();
    Sprite* bar = addTopBar(layer->top_, "gamebar1.png", layer->adHeight_);
    const float barHeight = bar->contentSize().height;
    addBarButton(bar, {"pause", "pause1.png", "pause2.png"}, 0.6f * barHeight, [self = layer.get()] { self->Pause(); });
    if (showClock) layer->addClock();
    layer->addScore();
    if (miniGames().isTargetMode()) layer->addTarget(barHeight);
    layer->scheduleUpdate();
    return layer;
}

void MiniGameCommomBgLayer::addBannerFiller() {
    Sprite* filler = addPicture(top_, "ui_ad.png", designPoint(0.5f, 1) - Vec2(0, adHeight_));
    filler->setAnchor({0.5f, 0});
    // With a banner of 50 and an unsafe top of 44, the filler runs from 50 below the design area's
    // top to 44 above it.
    filler->setContentSize({kMiniGameSizeDevice.width, adHeight_ + QNSpread::getSafeAreaTop()});
    // Under the banner's band, hidden: no game shows it.
    Sprite* strip = addPicture(top_, "ui_add.png", designPoint(0.5f, 1) - Vec2(0, adHeight_));
    strip->setName("bannerStrip");
    strip->setAnchor({0.5f, 1});
    strip->setContentSize({kMiniGameSizeDevice.width, strip->contentSize().height});
    strip->setVisible(false);
}

float MiniGameCommomBgLayer::rowHeight(float share) const {
    // A banner of dynamicValue(50) leaves the row at its plain share of the height; a taller one
    // lowers it by the difference.
    return share * kMiniGameSizeDevice.height + dynamicValue(50) - adHeight_;
}

void MiniGameCommomBgLayer::addClock() {
    clock_ = top_->addChild(picture("clock.png"));
    const float width = clock_->contentSize().width;
    clock_->setPosition(width / 2, rowHeight(0.845f));
    level_ = addPicture(top_, "levelwz.png", clock_->position());
    level_->setVisible(false);
    timeLabel_ = addNumber(top_, "time_", seconds_, {1.05f * width, rowHeight(0.82f)});
    timeLabel_->setName("seconds");
}

void MiniGameCommomBgLayer::addScore() {
    const float width = kMiniGameSizeDevice.width;
    addPicture(top_, "sc.png", {0.45f * width, rowHeight(0.84f)});
    scoreLabel_ = addNumber(top_, "time_", score_, {0.55f * width, rowHeight(0.82f)});
    scoreLabel_->setName("score");
}

void MiniGameCommomBgLayer::addTarget(float barHeight) {
    Sprite* tab = top_->addChild(picture("targetbar.png"));
    // Half of both heights together is the distance between the middles of two boxes that touch,
    // so the tab's drop follows the size of either picture.
    const float drop = dynamicValue(8) + adHeight_ + (barHeight + tab->contentSize().height) / 2;
    tab->setPosition(designPoint(0.5f, 1) - Vec2(0, drop));
    addNumber(tab, "time_", miniGames().getTargetScore(), share(tab, 0.5f, 0.2f), Align::Center)->setName("target");
}

void MiniGameCommomBgLayer::getScoreAndTimer(int seconds, int score) {
    seconds_ = seconds;
    score_ = score;
}

void MiniGameCommomBgLayer::update(float) {
    // A negative score or time leaves its label as it was.
    if (score_ >= 0) scoreLabel_->setNumber(score_);
    if (!timeLabel_ || seconds_ < 0) return;
    timeLabel_->setNumber(seconds_);
    // Sounds once for each new low: after 8 has sounded, a clock raised to 12 stays silent until
    // it shows 7.
    if (seconds_ >= lastTicked_) return;
    lastTicked_ = seconds_;
    audio::playEffect("sound/MiniGames/Common/counter.mp3");
}

void MiniGameCommomBgLayer::Pause() {
    // Comes before the button sound, which would otherwise be cut off with the rest.
    audio::stopAllEffects();
    playButtonSound();
    director().pushScene(MiniGamePause::scene(ownGame_));
    paused_ = true;
}
