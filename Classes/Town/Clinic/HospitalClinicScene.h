// The hospital in cross-section. The player arrives by helicopter or ambulance, calls the day's four patients out of
// the elevator and sends each to bed; the play button then leads on to the work map.
#pragma once

#include <vector>

#include "Common/Scenes/VXIAPScene.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Toolkit/Toolkit.h"

class GameGuideLayer;

class HospitalClinicScene : public kb::LayoutBacked<HospitalClinicScene, VXIAPScene> {
public:
    static constexpr char kLayout[] = "Ccs/Map/HospitalClinicScene/HospitalClinicScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

    HospitalClinicScene();

private:
    void onEnter() override;
    void onEnterTransitionFinished() override;

    void addVehicle(const std::string& name, engine::Vec2 place);
    void startHelicopter();
    void startAmbulance();
    void fillBeds();
    void arrive();
    void localAmplificationOfHospital();

    void openTheDoor();
    void elevatorDoorAnimation();
    void elevatorHasClosed();
    void peopleAction();
    void sitDown(int patient);

    void peopleMove(engine::Widget* seatedPatient);
    void sendToBed(int patient);
    void doorAnimation(Node* door);
    void walkIntoWard(Node* figure, const Node& door);
    engine::Sprite* peopleInBed(int patient, int bed);

    void pointAtElevator();
    void patientClick();
    void showUpperPanel();
    void playCallback();
    void closeCallback();

    GameGuideLayer* guides();
    Node* seatedFigure(int patient);
    Node* walkingFigure(int patient);

    /// Patients go by their type, from 0 to 3, and beds by their tags.
    std::vector<int> freeBeds_;
    std::vector<int> inElevator_ = {0, 1, 2, 3};
    std::vector<int> waiting_ = {0, 1, 2, 3};
    engine::Skeleton* vehicle_ = nullptr;
    kb::LoopingSound rotor_;
    std::string guideName_;
    bool byHelicopter_ = false;
    bool elevatorBusy_ = false;
    bool patientBusy_ = false;
};
