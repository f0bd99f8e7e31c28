// The records of promoted apps, one for each kind of promotion, and the rule for where their pictures lie.
#pragma once

#include <cstdint>

#include "Sdk/Config/Serializable.h"

namespace tollan {

/// What every kind knows of an app. One with an empty package stands for no app.
struct PromotedApp {
    TOLLAN_FIELD(std::string, package_, getPackage, setPackage);
    TOLLAN_FIELD(std::string, imageURL_, getImageURL, setImageURL);
    TOLLAN_FIELD(std::string, storeURL_, getStoreURL, setStoreURL);
    /// Tells the items of a list apart; given by whoever adopts the list.
    TOLLAN_FIELD(std::uint32_t, tag_, getTag, setTag);
    TOLLAN_FIELD(StoreJumpAction, storeJumpAction_, getStoreJumpAction, setStoreJumpAction, StoreJumpAction::OpenStore);

    bool exists() const { return !package_.empty(); }

protected:
    void describeLinks(Fields& fields);
    void describeIconAndName(Fields& fields, std::string& name);
};

/// An interstitial.
struct AppScreenItem : Serializable, PromotedApp {
    AppScreenItem() : Serializable("AppScreenItem", Use::ReadAndWrite) {}
    void describe(Fields& fields) override;
    /// Empty until the picture has been downloaded or confirmed.
    std::string getLocalImagePath() const;

    TOLLAN_FIELD(FrameType, frame_, getFrame, setFrame, FrameType::Plain);
    TOLLAN_FIELD(float, startFullDelayTime_, getStartFullDelayTime, setStartFullDelayTime);
};

/// A sticky banner.
struct AppStickeeItem : Serializable, PromotedApp {
    AppStickeeItem() : Serializable("AppStickeeItem", Use::ReadAndWrite) {}
    void describe(Fields& fields) override;
    std::string getLocalImagePath() const;

    TOLLAN_FIELD(bool, showClose_, getShowClose, setShowClose);
    TOLLAN_FIELD(int, stickeeFrames_, getStickeeFrames, setStickeeFrames);
    TOLLAN_FIELD(float, stickeeSpeed_, getStickeeSpeed, setStickeeSpeed);  ///< Seconds.
};

/// An alert, or the same app shown as a banner.
struct AppAlertItem : Serializable, PromotedApp {
    AppAlertItem() : Serializable("AppAlertItem", Use::ReadAndWrite) {}
    void describe(Fields& fields) override;

    TOLLAN_FIELD(std::string, name_, getName, setName);
    TOLLAN_FIELD(std::string, description_, getDescription, setDescription);
    TOLLAN_FIELD(bool, usingInBanner_, getUsingInBanner, setUsingInBanner);
};

/// An entry of the more-games list.
struct AppMoreItem : Serializable, PromotedApp {
    AppMoreItem() : Serializable("AppMoreItem", Use::ReadAndWrite) {}
    void describe(Fields& fields) override;

    TOLLAN_FIELD(std::string, name_, getName, setName);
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

    TOLLAN_FIELD(int, theId_, getTheId, setTheId, -1);  ///< -1 stands for no banner.
    TOLLAN_FIELD(std::string, name_, getName, setName);
    TOLLAN_FIELD(std::string, description_, getDescription, setDescription);
    TOLLAN_FIELD(int, weight_, getWeight, setWeight);
    TOLLAN_FIELD(int, safeIndex_, getSafeIndex, setSafeIndex);
};

/// Where the package would hold the picture; empty when the URL names no file.
std::string getPackagedImagePath(const std::string& imageURL);
/// A name that cannot leave the writable directory; empty when there is no fit one.
std::string getDownloadedImageName(const std::string& imageURL, const std::string& package);
/// The packaged copy when there is one, else the downloaded one, whether or not that exists.
std::string getItemImagePath(const PromotedApp& app);

}  // namespace tollan
