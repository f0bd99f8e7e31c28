// Hands pictures, by their full path, to the album and to other apps; and shows that the Java side is busy.
#pragma once

#include <string>

class QNSharers {
public:
    static void saveToAlbumWithFile(const std::string& path);
    static void shareByEmailWithFile(const std::string& path);
    static void shareToTwitterWithFile(const std::string& path);
    static void shareToFaceBookWithFile(const std::string& path);
    /// The place of the share sheet is not used on this platform.
    static void shareImage(const std::string& path, int x = 0, int y = 0);

    static void showPickPhotoWindow();
    static void photoIsPickedWithPath(const std::string&) {}
    static void photoIsPickedWithData(const std::string&) {}

    static void showActivity(const std::string& text);
    static void hideActivity();
};

class QNLoadingIndicator {
public:
    static void showLoadingIndicator();
    static void hideLoadingIndicator();
    static void displayComplated(const std::string& text);
};

class QNInstagram {
public:
    static void shareResult(const std::string& text);
    static void askForHelp(const std::string& text);
};

class QNTwitter {
public:
    static void shareResult(const std::string& text);
    static void askForHelp(const std::string& text);
};
