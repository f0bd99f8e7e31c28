/*
 * Registers the patients for loading from layouts and picks the mirror face's animations by
 * patient index. The base class asks once, on first entry, so a later change of index has no
 * effect.
 */
#include "Hospital/Patients/Patients.h"

#include "Progress/GameDataService.h"

KB_REGISTER_READER(SitPatientWomanNode);
KB_REGISTER_READER(SitPatientManNode);
KB_REGISTER_READER(SitPatientOldWomanNode);
KB_REGISTER_READER(SitPatientOldManNode);
KB_REGISTER_READER(PatientInMirror);

std::string PatientInMirror::timelineFile() const {
    switch (progress().patientIndex) {
        case kWomanPatient:
            return "Ccs/Charactor/PatientInMirror/WhiteWomenInMirror.csb";
        case kOldManPatient:
            return "Ccs/Charactor/PatientInMirror/OldMenInMirror.csb";
        default:
            return "";
    }
}
