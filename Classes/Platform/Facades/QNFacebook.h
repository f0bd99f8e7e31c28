// Log-in, friends and sharing on the social network. Results go to the delegate of the latest request.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Filled by position from a Java object's fields, so the order of these members matters to
// copyFriend.
struct QNFBFriend {
    bool installed = false;
    std::string uid;
    std::string devices;
};

// Each method has an empty body, so a delegate overrides just the results it waits for. The entry
// points name these methods by pointer and call them on the game's thread, where scenes may be
// changed.
class QNFacebookDelegate {
public:
    virtual ~QNFacebookDelegate() = default;

    virtual void fbShareScoreDidFinish() {}
    virtual void fbShareScoreDidFailed() {}
    virtual void fbSharePictureDidFinish() {}
    virtual void fbSharePictureDidFailed() {}
    virtual void fbShareAppLinkDidFinish() {}
    virtual void fbShareAppLinkDidFailed() {}
    // The list may be empty, and is shorter than Java's array when that held null entries.
    virtual void fbGetFriendsDidFinish(const std::vector<QNFBFriend>&) {}
    virtual void fbGetFriendsDidFailed(const std::string& /*message*/) {}
    virtual void fbSendRequstDidFinish(const std::string& /*message*/) {}
    virtual void fbSendRequstDidFailed(const std::string& /*message*/) {}
    virtual void fbLoginDidFailed(const std::string& /*message*/) {}
    // The texts keep the order in which Java passed them.
    virtual void fbLoginDidFinish(const std::array<std::string, 5>&, std::int64_t) {}
};

// A delegate stays stored after its result has come, so it must outlive its use here, or
// delegateFacebook must be replaced or set to null before it is destroyed. Passing a null delegate
// is allowed and drops the results.
class QNFacebook {
public:
    static bool isSessionOpen();
    static void login(QNFacebookDelegate* delegate);
    static void logout();
    static void getFriends(QNFacebookDelegate* delegate);
    static void shareScore(int score, QNFacebookDelegate* delegate);
    static void sharePicture(const std::string& path, const std::string& text, QNFacebookDelegate* delegate);
    static void shareAppLink(const std::string& link, const std::string& text, QNFacebookDelegate* delegate);
    static void sendRequest(const std::string& first, const std::string& second, const std::string& third,
                            const std::string& fourth, const std::string& fifth, QNFacebookDelegate* delegate);
    static void sendFBFeedDialog() {}
    /// Posts "QNFACEBOOK_NOTIFICATION_REQUEST" with the text, unless it is empty.
    static void handleRequestData(const std::string& text);

    /// Not owned.
    static inline QNFacebookDelegate* delegateFacebook = nullptr;
};
