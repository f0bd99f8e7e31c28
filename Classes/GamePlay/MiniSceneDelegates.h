// What a mini-scene tells the scene that opened it. Each completion comes at most once, and never after the player
// has left early. The skips belong to the interfaces, but no mini-scene calls them.
#pragma once

class FootXRaySceneDelegate {
public:
    virtual ~FootXRaySceneDelegate() = default;
    virtual void FootXRayComplete() = 0;
    virtual void FootXRaySkip() = 0;
};

class NoseLaserSceneDelegate {
public:
    virtual ~NoseLaserSceneDelegate() = default;
    virtual void NoseLaserComplete() = 0;
};

class MouthLaserSceneDelegate {
public:
    virtual ~MouthLaserSceneDelegate() = default;
    virtual void MouthLaserComplete() = 0;
};

class MakeMedicineSceneDelegate {
public:
    virtual ~MakeMedicineSceneDelegate() = default;
    virtual void makeMedicineComplete() = 0;
    virtual void makeMedicineSkip() = 0;
};

class BowelMazeGameSceneDelegate {
public:
    virtual ~BowelMazeGameSceneDelegate() = default;
    virtual void BowelMazeComplete() = 0;
};

class NoseMazeGameSceneDelegate {
public:
    virtual ~NoseMazeGameSceneDelegate() = default;
    virtual void NoseMazeComplete() = 0;
};

class CureThroatSceneDelegate {
public:
    virtual ~CureThroatSceneDelegate() = default;
    virtual void CureThroatComplete() = 0;
};

class EarPuzzleGameSceneDelegate {
public:
    virtual ~EarPuzzleGameSceneDelegate() = default;
    virtual void EarPuzzleComplete() = 0;
};

class LinkWireSceneDelegate {
public:
    virtual ~LinkWireSceneDelegate() = default;
    virtual void LinkWireComplete() = 0;
};

class NoseSuckerSceneDelegate {
public:
    virtual ~NoseSuckerSceneDelegate() = default;
    virtual void NoseSuckerComplete() = 0;
};

class XRaySceneDelegate {
public:
    virtual ~XRaySceneDelegate() = default;
    virtual void XRayComplete() = 0;
};
