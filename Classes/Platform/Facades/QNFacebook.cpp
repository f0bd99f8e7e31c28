/*
 * Starts requests on the Java side and keeps the delegate that waits for the result. A request
 * that takes a delegate stores it before it calls Java, so it is in place however soon the result
 * comes. The native entry points queue each result and read the pointer on the game's thread. As
 * there is one pointer for all requests, a new request also takes over results still due from an
 * earlier one.
 */
#include "Platform/Facades/QNFacebook.h"

#include "Engine/Engine.h"
#include "Platform/Bridge/JavaBridge.h"

bool QNFacebook::isSessionOpen() {
    return isSessionOpenFBJNI();
}

void QNFacebook::login(QNFacebookDelegate* delegate) {
    delegateFacebook = delegate;
    loginFBJNI();
}

void QNFacebook::logout() {
    logoutFBJNI();
}

void QNFacebook::getFriends(QNFacebookDelegate* delegate) {
    delegateFacebook = delegate;
    getFriendsFBJNI();
}

void QNFacebook::shareScore(int score, QNFacebookDelegate* delegate) {
    delegateFacebook = delegate;
    shareScoreFBJNI(score);
}

void QNFacebook::sharePicture(const std::string& path, const std::string& text, QNFacebookDelegate* delegate) {
    delegateFacebook = delegate;
    sharePictureFBJNI(path, text);
}

void QNFacebook::shareAppLink(const std::string& link, const std::string& text, QNFacebookDelegate* delegate) {
    delegateFacebook = delegate;
    shareAppLinkFBJNI(link, text);
}

void QNFacebook::sendRequest(const std::string& first, const std::string& second, const std::string& third,
                             const std::string& fourth, const std::string& fifth, QNFacebookDelegate* delegate) {
    delegateFacebook = delegate;
    sendRequestFBJNI(first, second, third, fourth, fifth);
}

void QNFacebook::handleRequestData(const std::string& text) {
    if (!text.empty()) engine::director().notifications().post("QNFACEBOOK_NOTIFICATION_REQUEST", text);
}
