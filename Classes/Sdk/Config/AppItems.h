// The records of promoted apps, one for each kind of promotion, and the rule for where their pictures lie.
#pragma once

#include <cstdint>

#include "Sdk/Config/Serializable.h"

namespace tollan {

/// What every kind knows of an app. One with an empty package stands for no app.
struct PromotedApp {
    std::string package;
    std::string imageURL;
    std::string storeURL;
    std::uint32_t tag = 0;  ///< Tells the items of a list apart; given by whoever adopts the list.
    StoreJumpAction storeJumpAction = StoreJumpAction::OpenStore;

    bool exists() const { return !package.empty(); }
};

/// An interstitial.
struct AppScreenItem : Serializable, PromotedApp {
    AppScreenItem() : Serializable("AppScreenItem", Use::ReadAndWrite) {}
    void describe(Fields& fields) override;
    /// Empty until the picture has been downloaded or confirmed.
    std::string getLocalImagePath() const;

    FrameType frame = FrameType::Plain;
    float startFullDelayTime = 0;
};

/// A sticky banner.
struct AppStickeeItem : Serializable, PromotedApp {
    AppStickeeItem() : Serializable("AppStickeeItem", Use::ReadAndWrite) {}
    void describe(Fields& fields) override;
    std::string getLocalImagePath() const;

    bool showClose = false;
    int stickeeFrames = 0;
    float stickeeSpeed = 0;  ///< Seconds.
};

/// An alert, or the same app shown as a banner.
struct AppAlertItem : Serializable, PromotedApp {
    AppAlertItem() : Serializable("AppAlertItem", Use::ReadAndWrite) {}
    void describe(Fields& fields) override;

    std::string name;
    std::string description;
    bool usingInBanner = false;
};

/// An entry of the more-games list.
struct AppMoreItem : Serializable, PromotedApp {
    AppMoreItem() : Serializable("AppMoreItem", Use::ReadAndWrite) {}
    void describe(Fields& fields) override;

    std::string name;
};

/// A custom cross banner, from the configuration store's list.
struct LocalCBItem : Serializable, PromotedApp {
    LocalCBItem() : Serializable("LocalCBItem", Use::Read) {}
    void describe(Fields& fields) override;
    std::string getLocalImagePath() const;
    /// It has a picture, its app is not installed, and it has not been shown in this round.
    bool isAvailable() const;
    /// The order of display: the greater weight, then the lower id, then the earlier place in the list.
    bool operator<(const LocalCBItem& other) const;

    int theId = -1;  ///< -1 stands for no banner.
    std::string name;
    std::string description;
    int weight = 0;
    int safeIndex = 0;
};

/// Where the package would hold the picture; empty when the URL names no file.
std::string getPackagedImagePath(const std::string& imageURL);
/// A name that cannot leave the writable directory; empty when there is no fit one.
std::string getDownloadedImageName(const std::string& imageURL, const std::string& package);
/// The packaged copy when there is one, else the downloaded one, whether or not that exists.
std::string getItemImagePath(const PromotedApp& app);

}  // namespace tollan
