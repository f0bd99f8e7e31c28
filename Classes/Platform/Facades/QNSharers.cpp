/*
 * Forwards each call straight to the Java side through the JNI bridge and keeps no state of its
 * own. Strings cross as `c_str()` pointers, which belong to the caller's string and hold only
 * while it lives unchanged.
 */
#include "Platform/Facades/QNSharers.h"

#include "Platform/Bridge/JavaBridge.h"

void QNSharers::saveToAlbumWithFile(const std::string& path) {
    saveToAlbumWithFileJNI(path.c_str());
}

void QNSharers::shareByEmailWithFile(const std::string& path) {
    shareByEmailWithFileJNI(path.c_str());
}

void QNSharers::shareToTwitterWithFile(const std::string& path) {
    shareToTwitterWithFileJNI(path.c_str());
}

void QNSharers::shareToFaceBookWithFile(const std::string& path) {
    shareToFaceBookWithFileJNI(path.c_str());
}

// The two numbers stay unnamed because they are dropped here; the path alone reaches Java.
void QNSharers::shareImage(const std::string& path, int, int) {
    shareImageJNI(path.c_str());
}

void QNSharers::showPickPhotoWindow() {
    showPickPhotoWindowJNI();
}

// Drives the same indicator as QNLoadingIndicator, so a hide through either class ends both. The
// text is not shown.
void QNSharers::showActivity(const std::string&) {
    showLoadingIndicatorJNI();
}

void QNSharers::hideActivity() {
    hideLoadingIndicatorJNI();
}

void QNLoadingIndicator::showLoadingIndicator() {
    showLoadingIndicatorJNI();
}

void QNLoadingIndicator::hideLoadingIndicator() {
    hideLoadingIndicatorJNI();
}

// Takes the indicator down just as `hideLoadingIndicator` does, without showing the text.
void QNLoadingIndicator::displayComplated(const std::string&) {
    hideLoadingIndicatorJNI();
}

void QNInstagram::shareResult(const std::string& text) {
    JNIshareResultToInstagram(text.c_str());
}

void QNInstagram::askForHelp(const std::string& text) {
    JNIaskForHelpToInstagram(text.c_str());
}

void QNTwitter::shareResult(const std::string& text) {
    JNIshareResultToTwitter(text.c_str());
}

void QNTwitter::askForHelp(const std::string& text) {
    JNIaskForHelpToTwitter(text.c_str());
}
