/*
 * Holds one picture button whose click goes to QNSpread; giving its picture as the pressed one too
 * switches the zoom off.
 */
#include "AppShell/Popups/PrivacyBtnSprite.h"

#include "AppShell/Popups/PictureButton.h"
#include "Platform/Facades/QNSpread.h"

bool PrivacyBtnSprite::init() {
    const char* picture = "ImagesExtension/uicommon/privacy.png";
    addChild(createPictureButton("privacyButton", picture, picture))->setOnClick([] { showPrivacy(); });
    return true;
}

void PrivacyBtnSprite::showPrivacy() {
    QNSpread::showPrivacyPolicy();
}
