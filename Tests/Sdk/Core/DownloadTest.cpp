#include <filesystem>

#include "Sdk/Promotion/DownloadManager.h"
#include "Tests/Sdk/Harness/SdkTest.h"

namespace sdktest {
namespace {

template <class Item>
Item fetch(const std::string& package, const std::string& url) {
    Item item;
    item.setPackage(package);
    item.setImageURL(url);
    DownloadManager<Item>::getInstance()->setCache(1);
    DownloadManager<Item>::getInstance()->setApps({item});
    return item;
}

using Pictures = SdkTest;

TEST_F(Pictures, HostileNamesReachNothingOutside) {
    server.reply("/pic.png", "picture");
    std::filesystem::create_directory(data + "x");
    run([&] {
        const auto local = fetch<AppScreenItem>("a", "file:///etc/passwd");
        EXPECT_THAT(takeErrors(), ElementsAre("TNError_NetworkError Image Download de|Code: 1"));
        EXPECT_EQ(local.getLocalImagePath(), "");
        EXPECT_FALSE(files().isFileExist(data + "a_passwd"));

        const auto nested = fetch<AppScreenItem>("x/y", server.url("/pic.png"));
        settle();
        EXPECT_EQ(nested.getLocalImagePath(), data + "x_y_pic.png");
        EXPECT_TRUE(std::filesystem::is_empty(data + "x"));
    });
}

TEST_F(Pictures, ALostFileIsFetchedAgainInFull) {
    server.reply("/pic.png", "picture");
    run([&] {
        for (const int status : {200, 304, 200}) {
            const auto item = fetch<AppScreenItem>("a", server.url("/pic.png"));
            settle();
            EXPECT_EQ(server.requests().back().status, status);
            EXPECT_EQ(files().getStringFromFile(item.getLocalImagePath()), "picture");
            if (status == 304) std::filesystem::remove(item.getLocalImagePath());
        }
    });
}

TEST_F(Pictures, TheSharedTimerRetriesEveryKind) {
    server.reply("/", "picture");
    server.on("/", R"("status":500,"times":2)");
    run([&] {
        const auto screen = fetch<AppScreenItem>("a", server.url("/screen.png"));
        const auto sticker = fetch<AppStickeeItem>("a", server.url("/sticker.png"));
        advance(29);
        EXPECT_EQ(screen.getLocalImagePath() + sticker.getLocalImagePath(), "");
        advance(1);
        EXPECT_NE(screen.getLocalImagePath(), "");
        EXPECT_NE(sticker.getLocalImagePath(), "");
    });
}

TEST_F(Pictures, AnEarlierListsDownloadChangesNothing) {
    server.reply("/old.png", "picture", R"("hold":true)");
    server.on("/new.png", R"("status":500)");
    run([&] {
        fetch<AppScreenItem>("a", server.url("/old.png"));
        const auto item = fetch<AppScreenItem>("a", server.url("/new.png"));
        server.releaseHeld();
        settle();
        EXPECT_TRUE(DownloadManager<AppScreenItem>::getInstance()->getAppIsDownloading(item));
        EXPECT_EQ(server.count("/new.png"), 1);
    });
}

}  // namespace
}  // namespace sdktest
