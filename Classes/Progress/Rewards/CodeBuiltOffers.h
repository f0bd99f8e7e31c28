// The older offers of a rewarded video, which are put together in code and need no layout.
#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/Widgets/Controls.h"
#include "Progress/Rewards/VideoOffer.h"
#include "Toolkit/Popups/CPPopLayer.h"

namespace kb {

/// A panel with a cancel and an OK button, which its owner binds.
class KBWarningPopLayer : public engine::Layer {
public:
    static engine::Ref<KBWarningPopLayer> create(const std::string& okPicture = "extensions/commonui/ui_ok_1.png") {
        return engine::build<KBWarningPopLayer>(okPicture);
    }
    using Node::init;
    bool init(const std::string& okPicture);

    engine::ControlButton* getCancelButton() const { return cancelButton_; }
    engine::ControlButton* getOKButton() const { return okButton_; }
    Node* getBackground() const { return background_; }
    /// Replaces the content.
    void setContentNode(const engine::Ref<Node>& content);

    /// A pop layer of the window's size around this one, for the caller to add and show.
    engine::Ref<PictorDraw::CPPopLayer> inPopLayer();

private:
    Node* background_ = nullptr;
    engine::ControlButton* cancelButton_ = nullptr;
    engine::ControlButton* okButton_ = nullptr;
};

/// An offer that waits above the window's top edge until there is a video.
class WaitingOffer : public engine::Node {
public:
    /// Starts looking for a video anew.
    virtual void reload() = 0;
    void redropDiamond();

protected:
    void onEnter() override;
    /// Adds the picture and gives it back.
    virtual Node* addPicture() = 0;
    virtual void diamondButtonCallback() = 0;

    offer::Fall fall_;

private:
    bool isSetUp_ = false;
};

/// A coin or diamond that falls to its place, on the screens where the remote settings allow it.
class DropDiamondNode : public WaitingOffer {
public:
    enum class DropType { Diamond = 0, Coin = 1 };

    static engine::Ref<DropDiamondNode> create(std::string screen) {
        return engine::make<DropDiamondNode>(std::move(screen));
    }
    explicit DropDiamondNode(std::string screen) : screen_(std::move(screen)) {}

    /// Before its first entry.
    void setDropType(DropType type) { type_ = type; }
    void reload() override;

private:
    void onEnter() override;
    void onExit() override { videoListener_.reset(); }
    Node* addPicture() override;
    void diamondButtonCallback() override;
    void cancelWatchVideo();
    void watchVideo();

    std::string screen_;
    DropType type_ = DropType::Coin;
    engine::Subscription videoListener_;
    engine::WeakRef<PictorDraw::CPPopLayer> confirmation_;
};

/// A present that pops in at its place.
class KBAdGetBonusNode : public WaitingOffer {
public:
    static engine::Ref<KBAdGetBonusNode> create() { return engine::make<KBAdGetBonusNode>(); }
    void reload() override;

private:
    Node* addPicture() override;
    void diamondButtonCallback() override;
};

}  // namespace kb
