// The four patients in their chairs, and the two who are also seen in a mirror.
#pragma once

#include "Hospital/Patients/BasePatientNode.h"

/// The values of `GameDataService::patientIndex`.
enum PatientIndex { kWomanPatient, kManPatient, kOldWomanPatient, kOldManPatient };

class SitPatientWomanNode : public kb::LayoutBacked<SitPatientWomanNode, BasePatientNode> {
public:
    static constexpr char kLayout[] = "Ccs/Charactor/SitPatient/SitPatientWomanNode.csb";
};

class SitPatientManNode : public kb::LayoutBacked<SitPatientManNode, BasePatientNode> {
public:
    static constexpr char kLayout[] = "Ccs/Charactor/SitPatient/SitPatientManNode.csb";
};

class SitPatientOldWomanNode : public kb::LayoutBacked<SitPatientOldWomanNode, BasePatientNode> {
public:
    static constexpr char kLayout[] = "Ccs/Charactor/SitPatient/SitPatientOldWomanNode.csb";
};

class SitPatientOldManNode : public kb::LayoutBacked<SitPatientOldManNode, BasePatientNode> {
public:
    static constexpr char kLayout[] = "Ccs/Charactor/SitPatient/SitPatientOldManNode.csb";
};

/// The woman or the old man, by the patient index. With another index the face keeps still.
class PatientInMirror : public kb::LayoutBacked<PatientInMirror, BasePatientNode> {
private:
    std::string timelineFile() const override;
};
