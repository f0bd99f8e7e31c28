#include "AppShell/Popups/PrivacyBtnSprite.h"

#include "AppShell/Facades/QNSpread.h"
#include "AppShell/Popups/PictureButton.h"

bool PrivacyBtnSprite::init() {
    const char* picture = "ImagesExtension/uicommon/privacy.png";
    addChild(createPictureButton("privacyButton", picture, picture))->setOnClick([] { showPrivacy(); });
    return true;
}

void PrivacyBtnSprite::showPrivacy() {
    QNSpread::showPrivacyPolicy();
}
