/*
 * Runs the hospital visit as a chain of clicks, timers and timelines. After the vehicle's arrival,
 * each press on the elevator lets one random patient out to a seat, and a click on a seated
 * patient sends them through a ward door to a random free bed. Three lists carry the progress:
 * inElevator_, waiting_ for those not yet sent to bed, and freeBeds_, which brings up the final
 * panel when it runs empty. If today's visit was already made, the beds are filled on entry and
 * the panel follows the arrival at once.
 */
#include "Town/Clinic/HospitalClinicScene.h"

#include "AppShell/AppShell.h"
#include "Progress/GameDataService.h"
#include "Toolkit/Guides/GameGuideLayer.h"
#include "Town/Map/MapScene.h"
#include "Town/TownSkeleton.h"
#include "Town/WorkPlace/WorkPlaceMapScene.h"

using namespace engine;

KB_REGISTER_READER(HospitalClinicScene);
REGISTER_DEV_SCENE(HospitalClinicScene);

namespace {

constexpr int kFirstWalkerTag = 10;
constexpr int kUpstairsBed = 303;
constexpr int kSleeperTag = 1000;
constexpr float kZoom = 1.3f;
constexpr char kRotorSound[] = "sound/helicopter.mp3";
constexpr char kElevatorGuide[] = "door";

void seedWithTime() {
    Random::seed(static_cast<std::int64_t>(Clock::now()));
}

// Removes a random item and returns it. The list must not be empty, as there would be no element
// to read.
int takeAny(std::vector<int>& items) {
    const auto taken = items.begin() + Random::below(static_cast<int>(items.size()));
    const int item = *taken;
    items.erase(taken);
    return item;
}

struct DoorFrame {
    float seconds;
    int picture;
};

/// Each picture shows that long after the start.
void flipThrough(Node* door, const std::string& stem, std::initializer_list<DoorFrame> frames) {
    for (const DoorFrame& frame : frames) {
        const std::string file = format("Images/map/hospital/%s_%d.png", stem.c_str(), frame.picture);
        // All the delays start together, so they are times from the start and not gaps between
        // pictures. The door runs the actions itself, which is why they can hold a plain pointer
        // to it.
        door->run(act::after(frame.seconds, [door, file] { kb::expect<Sprite>(door)->setTexture(file); }));
    }
}

void fadeIntoView(Node* node, float seconds) {
    node->setVisible(true);
    node->setOpacity(0);
    node->run(act::fadeIn(seconds));
}

}  // namespace

HospitalClinicScene::HospitalClinicScene() {
    answerClicks({
        {"closeCallback", &HospitalClinicScene::closeCallback},
        {"playCallback", &HospitalClinicScene::playCallback},
        {"elevatorDoor", &HospitalClinicScene::openTheDoor},
        {"peopleButton", &HospitalClinicScene::peopleMove},
    });
}

void HospitalClinicScene::onEnter() {
    VXIAPScene::onEnter();
    QNADManager::showBanner(false, true, "");
    QNADManager::showMCAdStickee(false, kStikeezLocationAnimationIntroductionScene, 2);
    audio::setMusicVolume(0.3f);
    // What follows adds a vehicle and appends to freeBeds_, so a second run would double both.
    if (!takeFirstEntry()) return;

    progress().setIncreaseEnterTimes();
    // Odd visits come by helicopter, even ones by ambulance.
    byHelicopter_ = progress().getEnterTimes() % 2 != 0;
    if (byHelicopter_) {
        startHelicopter();
    } else {
        startAmbulance();
    }
    // Has to come before fillBeds, which draws its beds from this list.
    for (const Ref<Node>& bed : find("bedLayout")->children()) freeBeds_.push_back(bed->tag());
    if (progress().getTodayEnter()) fillBeds();
}

void HospitalClinicScene::onEnterTransitionFinished() {
    VXIAPScene::onEnterTransitionFinished();
    if (!takeFirstTransitionEnd()) return;
    kb::loopTimeline(find("yunLayout"), kLayout, "yun");
    scheduleOnce("arrival", 0.2f,
                 [this] { playAnimation(byHelicopter_ ? "planeAndMapMove" : "carAndMapMove", [this] { arrive(); }); });
}

void HospitalClinicScene::addVehicle(const std::string& name, Vec2 place) {
    Node* holder = find("vehicleLayout");
    vehicle_ = holder->addChild(createTownSkeleton("Images/body/" + name + "/" + name));
    vehicle_->setName(name);
    vehicle_->setPosition(holder->contentSize().at(place));
    vehicle_->setAnimation(0, name, true);
}

void HospitalClinicScene::startHelicopter() {
    addVehicle("helicopter", {0.6f, 0.85f});
    playAnimation("skyMapPos");
    rotor_.start(this, kRotorSound);
}

void HospitalClinicScene::startAmbulance() {
    addVehicle("ambulance", {0.3f, 0.1f});
    setShown("yunLayout", false);
    audio::playEffect("sound/ambulance.mp3");
}

void HospitalClinicScene::fillBeds() {
    // Needs at least as many free beds as patients, because each round takes one of both. waiting_
    // is left as it is, so it still names all four afterwards.
    while (!inElevator_.empty()) {
        seedWithTime();
        const int patient = takeAny(inElevator_);
        peopleInBed(patient, takeAny(freeBeds_))->setVisible(true);
    }
}

void HospitalClinicScene::arrive() {
    audio::stopAllEffects();
    if (byHelicopter_) {
        rotor_.start(this, kRotorSound, 0.7f);
    } else {
        vehicle_->clearTracks();
    }
    localAmplificationOfHospital();
    find<Button>("elevatorDoor")->setEnabled(true);
    if (progress().getTodayEnter()) return showUpperPanel();
    scheduleOnce("pointAtElevator", 1, [this] { pointAtElevator(); });
}

void HospitalClinicScene::localAmplificationOfHospital() {
    // Building and vehicle are separate nodes, so both get the same half-second zoom; only the
    // rise differs, 75 for the one and 70 for the other.
    const auto zoom = [](float rise) {
        return act::together(act::scaleTo(0.5f, kZoom), act::moveBy(0.5f, {0, rise * sizeScale}));
    };
    find("hospital_bg2")->run(zoom(75));
    find("vehicleLayout")->run(zoom(70));
}

void HospitalClinicScene::openTheDoor() {
    // Further presses are ignored until elevatorHasClosed clears the flag at 1.7 seconds, well
    // after the door's last picture at 1 second.
    if (std::exchange(elevatorBusy_, true)) return;
    audio::playEffect("sound/elevatorDoor.mp3");
    guides()->hideGuide(kElevatorGuide);
    elevatorDoorAnimation();
    scheduleOnce("peopleAction", 0.6f, [this] { peopleAction(); });
    scheduleOnce("elevatorHasClosed", 1.7f, [this] { elevatorHasClosed(); });
}

void HospitalClinicScene::elevatorDoorAnimation() {
    // The door stands at picture 3 from 0.4 to 0.8 seconds, and peopleAction brings the patient
    // out in between, at 0.6.
    flipThrough(find("door"), "hospital_yy", {{0.2f, 2}, {0.4f, 3}, {0.8f, 2}, {1, 1}});
}

void HospitalClinicScene::elevatorHasClosed() {
    elevatorBusy_ = false;
    // The guide keeps pointing at the elevator until the last patient is out, and only then turns
    // to the seated ones.
    if (!inElevator_.empty()) return pointAtElevator();
    guides()->hideGuide(kElevatorGuide);
    // On a repeated visit waiting_ still lists patients who already lie in bed, so no guide may
    // point at their seats.
    if (!progress().getTodayEnter()) patientClick();
}

void HospitalClinicScene::peopleAction() {
    if (inElevator_.empty()) return;
    seedWithTime();
    const int patient = takeAny(inElevator_);
    walkingFigure(patient)->setVisible(true);
    kb::playTimeline(walkingFigure(patient), kLayout, "people", [this, patient] { sitDown(patient); });
}

void HospitalClinicScene::sitDown(int patient) {
    const Action thump = act::call([] { audio::playEffect("sound/sitDown.mp3"); });
    // The walking figure fades out while the seated one fades in. Hiding it at the end leaves it
    // ready to be used again for the way to the ward.
    walkingFigure(patient)->run(act::sequence(act::fadeOut(0.2f), thump, act::hide()));
    fadeIntoView(seatedFigure(patient), 0.4f);
}

void HospitalClinicScene::peopleMove(Widget* seatedPatient) {
    // The tag of a seated figure is the patient's number. A click while another patient is on the
    // way is ignored.
    if (!patientBusy_) sendToBed(seatedPatient->tag());
    // sendToBed takes the bed at once, so the list is already empty when the last bed is given
    // away; the delay leaves time for the patient to lie down at 0.6 seconds.
    if (freeBeds_.empty()) scheduleOnce("showUpperPanel", 1.7f, [this] { showUpperPanel(); });
}

void HospitalClinicScene::sendToBed(int patient) {
    audio::playEffect("sound/openTheDoor.mp3");
    guides()->hideGuide(guideName_);
    patientBusy_ = true;
    // Must happen before the next patientClick, which points at the front of this list.
    std::erase(waiting_, patient);
    seatedFigure(patient)->setVisible(false);

    seedWithTime();
    const int bed = takeAny(freeBeds_);
    Node* door = find(bed == kUpstairsBed ? "hospital_door2" : "hospital_door1");
    doorAnimation(door);
    walkIntoWard(walkingFigure(patient), *door);
    // patientBusy_ stays set until this fires, so no second "lieDown" is scheduled in the
    // meantime.
    scheduleOnce("lieDown", 0.6f, [this, patient, bed] {
        fadeIntoView(peopleInBed(patient, bed), 0.2f);
        walkingFigure(patient)->setVisible(false);
        patientBusy_ = false;
        if (inElevator_.empty()) patientClick();
    });
}

void HospitalClinicScene::doorAnimation(Node* door) {
    flipThrough(door, "hospital_door", {{0.15f, 2}, {0.3f, 3}, {0.45f, 1}});
}

void HospitalClinicScene::walkIntoWard(Node* figure, const Node& door) {
    // Ends what may be left of the sequence from sitDown, whose closing hide would make the figure
    // vanish on its way. That sequence also faded the figure out, hence the reset of opacity and
    // visibility below.
    figure->stopAllActions();
    figure->setPosition(door.position() - Vec2(0, 10));
    figure->setOpacity(255);
    figure->setVisible(true);
    figure->setScale(0.7f);
    figure->run(act::scaleTo(0.2f, 1));
    // The move and the fade take 0.3 seconds each, together the 0.6 after which "lieDown" shows
    // the patient in bed.
    figure->run(act::sequence(act::moveBy(0.3f, {-15 * sizeScale, 0}), act::fadeOut(0.3f)));
}

Sprite* HospitalClinicScene::peopleInBed(int patient, int bed) {
    auto* sleeper = find("bedLayout")->childByTag(bed)->childByTag<Sprite>(kSleeperTag);
    // Each bed has one sleeper sprite that takes on the look of its patient. Patients count from 0
    // and pictures from 1, so patient 3 gets hospital_rwt_4.png.
    sleeper->setTexture(format("Images/map/hospital/hospital_rwt_%d.png", patient + 1));
    return sleeper;
}

void HospitalClinicScene::pointAtElevator() {
    guides()->showClickGuide(find("door")->worldBoundingBox().center(), kElevatorGuide);
}

void HospitalClinicScene::patientClick() {
    if (waiting_.empty()) return;
    // The name is kept because the player may click another patient than the one pointed at, and
    // sendToBed still has to hide this guide.
    guideName_ = "click" + std::to_string(waiting_.front());
    guides()->showClickGuide(seatedFigure(waiting_.front())->worldBoundingBox().center(), guideName_);
}

void HospitalClinicScene::showUpperPanel() {
    QNADManager::loadCB(kCBLocationAnimationIntroductionScene, 0, {}, {});
    fadeIntoView(find("UpperPanel"), 0.5f);
    scheduleOnce("button", 0.8f, [this] { kb::playTimeline(find("UpperPanel"), kLayout, "button"); });
}

void HospitalClinicScene::playCallback() {
    progress().setTodayEnter(true);
    audio::stopAllEffects();
    JSBCommonFunctions::getInstance()->setMopubBanner(true);
    // The scene stays up until the delay below is over, so a second press has to be ruled out.
    find<Button>("Button_play")->setEnabled(false);
    QNADManager::willShowHBanner(kHbannerLocationPetIntroToLevel, "");
    scheduleOnce("openWorkMap", QNADManager::getHBannerButtonDelay(),
                 [] { director().replaceScene(WorkPlaceMapScene::scene()); });
}

void HospitalClinicScene::closeCallback() {
    progress().setTodayEnter(true);
    // Comes before the button sound, which it would otherwise cut off.
    audio::stopAllEffects();
    audio::playEffect("sound/sub_button.mp3");
    director().replaceScene(MapScene::scene());
}

GameGuideLayer* HospitalClinicScene::guides() {
    return find<GameGuideLayer>("GameGuideLayer");
}

Node* HospitalClinicScene::seatedFigure(int patient) {
    return find("patientsLayout")->childByTag(patient);
}

Node* HospitalClinicScene::walkingFigure(int patient) {
    return find("patientsLayout")->childByTag(kFirstWalkerTag + patient);
}
