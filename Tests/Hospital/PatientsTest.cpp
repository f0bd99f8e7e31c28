/*
 * Checks the patients' figures and two scar nodes by calling them directly on an empty scene,
 * without launching the game. The waits run the engine's time on, and the results are read from
 * expressions, positions, callbacks and a recording delegate.
 */
#include "Hospital/Patients/BasicRoleNode.h"
#include "Hospital/Patients/Patients.h"
#include "Hospital/Scars/BloodPressureNode.h"
#include "Hospital/Scars/SweatScarNode.h"
#include "Tests/Driver/EngineTest.h"

using namespace driver;
using namespace engine;

namespace {

using Patients = EngineTest;
using Scars = EngineTest;

// The scene keeps the loaded node; the reference given back owns nothing.
template <class T>
T& stand(Vec2 place) {
    T& thing = *EngineTest::emptyScene().addChild(kb::loadLayout<T>(T::kLayout));
    thing.setPosition(place);
    return thing;
}

// Keeps the numbers in the order of their reports, so that a test sees both which scar finished
// and how often.
struct Reports : ScarDelegate {
    void finish(int no) override { numbers.push_back(no); }
    std::vector<int> numbers;
};

}  // namespace

TEST_F(Patients, EyesMoveFiveUnitsTowardsAnyPoint) {
    auto& patient = stand<SitPatientOldManNode>({160, 100});
    const Vec2 rest = node("leftEye").worldPosition();
    // One point is 300 units away and one only 1, nearer than the eye's own way: both must move it
    // by 5, since only the direction counts.
    for (Vec2 offset : {Vec2(0, 300), Vec2(-1, 0)}) {
        patient.moveEyes(rest + offset);
        EXPECT_LT(node("leftEye").worldPosition().distanceTo(rest + offset.normalized() * 5), 0.01f);
    }
    patient.resetEyes();
    EXPECT_EQ(node("leftEye").worldPosition(), rest);
}

TEST_F(Patients, TheLastFollowUpStaysWithItsExpressionUntilItIsCleared) {
    auto& patient = stand<SitPatientWomanNode>({160, 100});
    patient.happy();
    patient.addAction("blink", true);
    patient.addAction("sad", true);
    // The last follow-up is not used up by playing: the second round calls only happy, and must
    // end at sad again.
    for (int smile = 0; smile < 2; ++smile) {
        wait(2);
        EXPECT_EQ(patient.expression(), "sad");
        patient.happy();
    }
    patient.clearAction();
    wait(2);
    EXPECT_EQ(patient.expression(), "happy");
}

TEST_F(Patients, EveryRoleReportsTheEndOfEveryExpression) {
    using Figure = BasicRoleNode;
    Scene& scene = emptyScene();
    for (const auto& [role, file] : Figure::csbMap) {
        Figure* figure = scene.addChild(Figure::nodeWithCSLoader(role));
        // Spreads the figures out for the picture: even roles stand at x 80, odd ones at 240.
        figure->setPosition(80 + role % 2 * 160, role < Figure::kGirl ? 250 : 10);
        for (auto expression : {&Figure::amazingBegin, &Figure::amazingEnd, &Figure::happy, &Figure::sad,
                                &Figure::Blink, &Figure::CloseEyes, &Figure::OpenEyes}) {
            // The callback writes to this local, so the wait below has to see the end before the
            // turn is over.
            bool ended = false;
            (figure->*expression)([&] { ended = true; });
            waitUntil([&] { return ended; }, file);
        }
    }
    screenshot("roles");
}

TEST_F(Scars, TheGaugeCountsThreeSqueezesButNoneWhileItIsBusy) {
    Reports reports;
    auto& gauge = stand<BloodPressureNode>({90, 200});
    gauge.setDelegate(&reports);
    gauge.setNo(7);
    gauge.onHit();
    waitUntilSettled("pressure");
    screenshot("blood-pressure");
    for (int squeeze = 0; squeeze < 3; ++squeeze) {
        waitUntilSettled("pressure");  // The bulb is full again.
        EXPECT_TRUE(reports.numbers.empty());
        tap("pressure");
        // Comes while the bulb is still squeezed. If it counted, the third squeeze would already
        // fall in the second turn, and the check for no reports would fail in the last one.
        tap("pressure");
    }
    waitUntil([&] { return !gauge.isVisible(); }, "the gauge to go");
    EXPECT_THAT(reports.numbers, testing::ElementsAre(7));
    EXPECT_FALSE(gauge.isVisible());
}

TEST_F(Scars, ADropOfSweatCountsOnceAndOnlyWhenItIsDry) {
    auto* sweat = emptyScene().addChild(SweatScarNode::create());
    for (float x : {10, 100}) sweat->addChild(Node::create())->setPosition(x, 10);
    sweat->initOnTransitionEnd();
    const Rect overFirst{{0, 0}, Size{20, 20}};
    // The result is the number of drops not yet dry. Only the drop at (10, 10) lies in the
    // rectangle and begins to dry; until it has, both count, and asking again must not take it off
    // twice.
    EXPECT_EQ(sweat->fadePointsInRect(overFirst), 2);
    EXPECT_EQ(sweat->fadePointsInRect(overFirst), 2);
    wait(2.1f);
    EXPECT_EQ(sweat->fadePointsInRect(overFirst), 1);
}
