/*
 * Runs particle emitters from small definition files and checks motion, colour, lifetime and the
 * refusal of bad values. The tests share one valid definition and override single entries of it,
 * then advance the time by frames or seconds.
 */
#include "Tests/Engine/Graphics/Pixels.h"

using namespace engine;
using namespace pixels;

namespace {

class Emitters : public driver::EngineTest {
protected:
    /// Ten white squares a second that rise 30 units in their one second of life, unless `changes` say otherwise.
    static std::string file(ValueMap changes = {}) {
        saved(Image(4, 4, kWhite), "dot.png");
        // merge keeps the keys that are already there, so an entry in `changes` wins over the
        // default.
        changes.merge(ValueMap{
            {"texture", "dot.png"}, {"maxParticles", 10}, {"life", 1}, {"angle", 90}, {"speed", 30}, {"startSize", 4}});
        return saved(changes, "dots.plist");
    }
};

TEST_F(Emitters, ParticlesFlyAndChangeAsTheFileSays) {
    auto* dots = emptyScene().addChild(Particles::create(file({{"maxParticles", 1},
                                                               {"emissionRate", 600},
                                                               {"gravityX", 80},
                                                               {"startColor", "#ff0000"},
                                                               {"endColor", "#0000ff"}})));
    dots->setPosition(50, 50);
    driver::step(30);
    dots->setPosition(0, 0);
    const Image image = drawn({dots});
    // After 30 frames, half a second, the particle has risen 30 * 0.5 = 15 and drifted 80 * 0.5 *
    // 0.5 / 2 = 10. It stays there although the emitter has moved, and its colour is halfway.
    EXPECT_THAT(at(image, 60, 65), IsNear(Color(128, 0, 128)));
    EXPECT_EQ(count(image, kTransparent), 200 * 200 - 8 * 8);
}

TEST_F(Emitters, OneThatHasFinishedLeavesWhenAskedTo) {
    Scene& scene = emptyScene();
    auto* dots = scene.addChild(Particles::create(file()));
    dots->setRemoveWhenFinished(true);
    dots->setDuration(3);
    driver::wait(2.95f);
    EXPECT_GE(dots->particleCount(), 9);
    // Emission ends at 3 seconds and the last particle lives one more, so the node leaves at about
    // 4.
    EXPECT_NEAR(driver::waitUntil([&] { return scene.childCount() == 0; }), 1, 0.1);
}

TEST_F(Emitters, StoppingTheUpdateFreezesThem) {
    auto* dots = emptyScene().addChild(Particles::create(file()));
    driver::wait(0.55f);
    dots->unscheduleUpdate();
    driver::wait(2);
    // Five were born in 0.55 seconds. Two more seconds exceed their life, yet none dies without
    // updates.
    EXPECT_EQ(dots->particleCount(), 5);
}

TEST_F(Emitters, BadValuesAreRefusedByName) {
    const ValueMap cases{
        {"maxParticles", 1e9}, {"life", 0}, {"speed", "1e30"}, {"endColor", "red"}, {"texture", "x.png"}};
    for (const auto& [key, value] : cases) {
        driver::expectError("dots.plist: bad or missing \"" + key);
        EXPECT_EQ(Particles::create(file({{key, value}})), nullptr) << key;
    }
}

TEST_F(Emitters, DamagedFilesAreSurvived) {
    driver::forDamagedCopies(file({{"endColor", "#ff000080"}}), "copy.plist", [](const std::string& path) {
        const auto dots = Particles::create(path);
        if (dots) dots->update(0.2f);
        drawn({dots});
    });
}

}  // namespace
