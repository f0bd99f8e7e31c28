/*
 * Tests how DownloadManager fetches, checks and stores an app's picture, with a scripted server at
 * the other end. A test calls fetch inside a run block to hand the manager a list of one app, then
 * waits with settle, or moves the clock with advance where a retry is due. It compares the path
 * the item gives, the bytes on disk, the server's request count, the log lines and the reported
 * errors. A saved picture is named after the package and the last part of its URL, so tests that
 * repeat both work on one file.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "Sdk/Network/Error.h"
#include "Sdk/Promotion/DownloadManager.h"
#include "Tests/Sdk/Harness/SdkTest.h"

namespace sdktest {
namespace {

/// Each list's app has a tag of its own, as the engine's do.
template <class Item>
Item fetch(const std::string& package, const std::string& url) {
    // A static of a function template exists once for each Item, so every kind counts its own tags
    // from 1.
    static std::uint32_t tags = 0;
    Item item;
    item.setTag(++tags);
    item.setPackage(package);
    item.setImageURL(url);
    DownloadManager<Item>::getInstance()->setCache(1);
    DownloadManager<Item>::getInstance()->setApps({item});
    // The caller holds a copy of what went into the list. Its local path is looked up when asked
    // for, which is why tests can read it from this copy after the download has ended.
    return item;
}

constexpr const char* kPicture = "/pictures/reef_icon.png";

struct Pictures : SdkTest {
    // The bytes that a complete download of kPicture must leave on disk, read from the asset
    // itself.
    std::string served() const { return files().getStringFromFile(assets + "/Sdk/Apps/reef_icon.png"); }
};

/// Rewrites the size in a PNG's header, and leaves its pixels as they were.
void announceSize(const std::string& png, uint32_t width, uint32_t height) {
    // Opening for both reading and writing keeps the existing bytes; writing alone would empty the
    // file.
    std::fstream file(png, std::ios::in | std::ios::out | std::ios::binary);
    // The width follows the 8 bytes of signature and the 4 of length and 4 of type of the first
    // chunk, so it starts at byte 16, and the height at 20.
    file.seekp(16);
    // PNG numbers are stored with the highest byte first: 100000 is 0x000186A0 and goes out as 00
    // 01 86 A0.
    for (const uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) file.put(static_cast<char>(side >> shift));
}

TEST_F(Pictures, HostileNamesReachNothingOutside) {
    // With this folder in place, a package name used as it stands would have somewhere to write
    // "x/y_reef_icon.png". The check that the folder is still empty therefore means something.
    std::filesystem::create_directory(data + "x");
    run([&] {
        const auto local = fetch<AppScreenItem>("a", "file:///etc/passwd");
        EXPECT_THAT(takeErrors(), ElementsAre("TNError_NetworkError Image Download de|Code: 1"));
        EXPECT_EQ(local.getLocalImagePath(), "");
        // The name that this package and URL would have given the copy.
        EXPECT_FALSE(files().isFileExist(data + "a_passwd"));

        const auto nested = fetch<AppScreenItem>("x/y", server.url(kPicture));
        settle();
        // The slash in the package becomes an underscore, so "x/y" and "reef_icon.png" give one
        // flat name.
        EXPECT_EQ(nested.getLocalImagePath(), data + "x_y_reef_icon.png");
        EXPECT_TRUE(std::filesystem::is_empty(data + "x"));
    });
}

TEST_F(Pictures, ALostFileIsFetchedAgainInFull) {
    run([&] {
        // The first pass downloads the picture and the second is told that it has not changed. The
        // third finds the file gone and must get all of it; another 304 would leave nothing to
        // show.
        for (const int status : {200, 304, 200}) {
            const auto item = fetch<AppScreenItem>("a", server.url(kPicture));
            settle();
            EXPECT_EQ(server.requests().back().status, status);
            EXPECT_EQ(files().getStringFromFile(item.getLocalImagePath()), served());
            if (status == 304) std::filesystem::remove(item.getLocalImagePath());
        }
    });
}

TEST_F(Pictures, APackagedOneIsStillAskedForOnceForEachList) {
    constexpr const char* kPackaged = "/pictures/reef_banner.png";
    run([&] {
        const std::string packagedPath = files().getPackagePathForFile("Configs/Images/reef_banner.png");
        ASSERT_TRUE(files().isFileExist(packagedPath));
        for (const int list : {1, 2}) {
            const auto item = fetch<LocalCBItem>("a", server.url(kPackaged));
            // The packaged file is there from the start, but the item does not give it before the
            // reply.
            EXPECT_EQ(item.getLocalImagePath(), "") << "until the server has answered";
            settle();
            // On the second pass the count must be 2: having the packaged copy does not spare a
            // new list its request.
            EXPECT_EQ(server.count(kPackaged), list);
            EXPECT_EQ(item.getLocalImagePath(), packagedPath);
        }
    });
}

TEST_F(Pictures, TheSharedTimerRetriesEveryKind) {
    // The rule matches both pictures by their folder, so its two failures are used up by one
    // request of each kind.
    server.on("/pictures/", R"("status":500,"times":2)");
    run([&] {
        const auto screen = fetch<AppScreenItem>("a", server.url("/pictures/reef_screen.png"));
        const auto sticker = fetch<AppStickeeItem>("a", server.url("/pictures/reef_sticker.png"));
        advance(29);
        // The joined text is empty only if both paths are. One second short of the 30, neither
        // kind may have retried.
        EXPECT_EQ(screen.getLocalImagePath() + sticker.getLocalImagePath(), "");
        advance(1);
        EXPECT_NE(screen.getLocalImagePath(), "");
        EXPECT_NE(sticker.getLocalImagePath(), "");
    });
}

TEST_F(Pictures, AnEarlierListsReplyStillCountsAndStartsTheNextDownload) {
    // The first list's reply is kept back until releaseHeld, so it arrives after the second list
    // has taken over.
    server.on(kPicture, R"("hold":true)");
    server.on("/new.png", R"("asset":"Sdk/Apps/reef_icon.png")");
    // The newest rule answers first. This one fails a single request, after which the rule above
    // it serves the picture.
    server.on("/new.png", R"("status":500,"times":1)");
    run([&] {
        fetch<AppScreenItem>("a", server.url(kPicture));
        const auto item = fetch<AppScreenItem>("b", server.url("/new.png"));
        // The count tells only that the request has reached the server; its failure is waited for
        // separately below.
        tickUntil([&] { return server.count("/new.png") == 1; });
        bool failed = false;
        Error::setCallback([&](auto&, auto&, auto&) { failed = true; });
        tickUntil([&] { return failed; });  // To be tried again in 30 s.
        server.releaseHeld();
        settle();
        // The clock is not advanced here, so the second request cannot come from the 30-second
        // retry.
        EXPECT_EQ(server.count("/new.png"), 2) << "asked for again at once when the earlier list's picture came";
        EXPECT_FALSE(DownloadManager<AppScreenItem>::getInstance()->getAppIsDownloading(item));
        EXPECT_EQ(item.getLocalImagePath(), data + "b_new.png");
    });
}

TEST_F(Pictures, AnEmptyBodyIsADownloadThatFailedAndIsTriedAgainAfterThirtySeconds) {
    // Only the first reply is empty; the retry gets the usual picture.
    server.on(kPicture, R"("body":"","times":1)");
    run([&] {
        AppScreenItem item;
        const auto lines = logLines("tollan: ", [&] {
            item = fetch<AppScreenItem>("a", server.url(kPicture));
            settle();
        });
        EXPECT_THAT(lines, IsEmpty()) << "it is no picture to refuse";
        EXPECT_THAT(takeErrors(), IsEmpty());
        EXPECT_EQ(item.getLocalImagePath(), "");
        // The retry is due at 30 seconds exactly: after 29 the count is still 1, and one second
        // more makes it 2.
        advance(29);
        EXPECT_EQ(server.count(kPicture), 1);
        advance(1);
        EXPECT_EQ(server.count(kPicture), 2);
        EXPECT_EQ(item.getLocalImagePath(), data + "a_reef_icon.png");
    });
}

/// Spoils the pixels of a PNG, and leaves its header as it was.
void spoilBody(const std::string& png) {
    // The signature takes 8 bytes and the header chunk 25 (length 4, type 4, data 13, checksum 4),
    // which makes 33.
    constexpr std::uintmax_t kHeaderEnd = 33;
    const auto size = std::filesystem::file_size(png);
    std::fstream file(png, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(kHeaderEnd);
    // The loop stops at the old size, so the file keeps its length and its announced dimensions,
    // and only decoding can show the damage.
    for (auto at = kHeaderEnd; at < size; ++at) file.put('\xff');
}

TEST_F(Pictures, OneThatNoViewCouldShowIsRefusedAsAFailureAndWaitsForTheNextList) {
    // The first three lies are caught by the announced size, where one side over 2048 is enough,
    // as 2049 x 1 shows. The rest pass that check and fail on their format or on decoding.
    const std::pair<const char*, const char*> lies[] = {
        {R"("announcing":[100000,100000,"png"])",
         "it announces 100000 x 100000 pixels, over the 2048 a side that a picture of its kind may have"},
        {R"("announcing":[65535,65535,"jpeg"])", "it announces 65535 x 65535 pixels"},
        {R"("announcing":[2049,1,"png"])", "it announces 2049 x 1 pixels"},
        {R"("body":"<html></html>")", "it is neither a PNG nor a JPEG"},
        {R"("spoiled":true)", "it does not decode"},
        {R"("damage":"half the rows")", "it does not decode"},
        {R"("asset":"Images/uicommon/ui_smt_10.jpg","damage":"cut in half")", "it does not decode"},
        {R"("asset":"Images/uicommon/ui_smt_10.jpg","damage":"cut in half, ended")", "it does not decode"},
        {R"("announcing":[2,2,"jpeg"])", "it does not decode"},
    };
    for (const auto& [lie, reason] : lies) {
        SCOPED_TRACE(lie);
        server.on(kPicture, lie);
        // Each pass ends with a good picture saved under this name, which would otherwise greet
        // the next lie. On the first pass there is nothing to remove, and that is no error.
        std::filesystem::remove(data + "a_reef_icon.png");
        // The init capture makes an ordinary variable of reason, because not every compiler lets a
        // lambda capture a structured binding directly.
        run([&, reason = reason] {
            AppScreenItem item;
            const auto lines = logLines("tollan: ", [&] {
                item = fetch<AppScreenItem>("a", server.url(kPicture));
                settle();
            });
            EXPECT_THAT(lines, ElementsAre(StartsWith("tollan: the picture from " + server.url(kPicture) +
                                                      " is refused: " + reason)));
            EXPECT_EQ(item.getLocalImagePath(), "");
            EXPECT_FALSE(files().isFileExist(data + "a_reef_icon.png"));
            EXPECT_THAT(
                takeErrors(),
                ElementsAre(StartsWith(std::string("TNError_NetworkError Image Download de|Refused: ") + reason)));
            // Requests of the earlier cases are counted too, so the check below compares with this
            // number and not with 1.
            const int fetched = server.count(kPicture);
            // A good picture is on offer before the 30 seconds pass, so a retry would succeed and
            // be noticed. At 2048 a side it is exactly at the limit, which is still accepted.
            server.on(kPicture, R"("announcing":[2048,2048,"png"])");  // The whole of it.
            advance(30);
            EXPECT_EQ(server.count(kPicture), fetched) << "bytes that do not decode are not asked for again";
            fetch<AppScreenItem>("a", server.url(kPicture));
            settle();
            // The item from the refused list finds the file as well, since the path depends on
            // package and URL and not on the tag.
            EXPECT_EQ(item.getLocalImagePath(), data + "a_reef_icon.png") << "the largest that a view could want";
        });
    }
}

TEST_F(Pictures, ASavedOneThatNoViewCouldShowIsSetAsideAndFetchedAgainInFull) {
    const std::string saved = data + "a_reef_icon.png";
    const std::pair<std::function<void()>, const char*> damages[] = {
        {[&] { announceSize(saved, 100000, 100000); },
         "it announces 100000 x 100000 pixels, over the 2048 a side that a picture of its kind may have"},
        {[&] { spoilBody(saved); }, "it does not decode"},
        {[&] { std::ofstream(saved, std::ios::trunc); }, "it is empty"},
    };
    // Gives the names in turn: ".damaged" on the first pass, while the old value is 0, then
    // ".damaged2" and ".damaged3", as the increment takes effect before the number is turned into
    // text.
    int setAside = 0;
    for (const auto& [damage, reason] : damages) {
        SCOPED_TRACE(reason);
        run([&] {
            fetch<AppScreenItem>("a", server.url(kPicture));
            settle();
        });
        // The damage is done between two runs, so the second one meets it as a file saved earlier.
        damage();
        // Read now, because the next run moves this file away and puts a new one in its place.
        const std::string damaged = files().getStringFromFile(saved);
        run([&, reason = reason] {
            const auto lines = logLines("tollan: ", [&] {
                fetch<AppScreenItem>("a", server.url(kPicture));
                settle();
            });
            EXPECT_THAT(lines, ElementsAre("tollan: " + saved + " is set aside: " + reason));
            EXPECT_EQ(files().getStringFromFile(saved), served());
        });
        // Each copy set aside keeps a name of its own beside the earlier ones.
        const std::string aside = saved + ".damaged" + (setAside++ ? std::to_string(setAside) : "");
        EXPECT_EQ(files().getStringFromFile(aside), damaged);
        // A request that named the old ETag could be answered with 304, and then there would be no
        // bytes to replace the damaged ones.
        EXPECT_THAT(server.requests(kPicture).back().headers, Not(HasSubstr("If-None-Match")));
    }
}

// A folder fails every read and write without a word, and a link shows whatever it points to.
TEST_F(Pictures, AFolderOrALinkInASavedOnesPlaceIsSetAsideWithOneLineAndTheLinksTargetIsUntouched) {
    const std::string saved = data + "a_reef_icon.png", outside = data + "another program's picture.png";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // they are read back.
    std::ofstream(outside, std::ios::binary) << served();
    const std::string outsideBytes = files().getStringFromFile(outside);
    // Returns the inode that a path leads to, following links. The target holds the same bytes as
    // the server sends, so equal contents would not reveal that a new file had replaced it; a
    // changed inode does.
    const auto nodeOf = [](const std::string& path) {
        struct stat status {};
        stat(path.c_str(), &status);
        return status.st_ino;
    };
    const auto outsideNode = nodeOf(outside);
    const std::pair<const char*, std::function<void()>> kinds[] = {
        {"it is a folder", [&] { std::filesystem::create_directory(saved); }},
        {"it is a symbolic link", [&] { std::filesystem::create_symlink(outside, saved); }},
    };
    for (const auto& [fault, place] : kinds) {
        SCOPED_TRACE(fault);
        // The last pass left an ordinary file at the first name, where a folder or link could not
        // be created. The second must be free for this pass's copy to get the plain ".damaged"
        // name. For a link, remove_all deletes the link and not its target.
        for (const std::string& gone : {saved, saved + ".damaged"}) std::filesystem::remove_all(gone);
        place();
        run([&, fault = fault] {
            AppScreenItem item;
            const auto lines = logLines("tollan: ", [&] {
                item = fetch<AppScreenItem>("a", server.url(kPicture));
                settle();
            });
            EXPECT_THAT(lines, ElementsAre("tollan: " + saved + " is set aside: " + fault));
            EXPECT_EQ(item.getLocalImagePath(), saved);
            // An empty fault means that an ordinary file now stands where the folder or link was.
            EXPECT_EQ(FileManager::kindFault(saved), "");
            EXPECT_EQ(files().getStringFromFile(saved), served());
        });
        EXPECT_EQ(FileManager::kindFault(saved + ".damaged"), fault) << "set aside as it was";
        EXPECT_EQ(files().getStringFromFile(outside), outsideBytes);
        EXPECT_EQ(nodeOf(outside), outsideNode);
    }
}

TEST_F(Pictures, OneThatCannotBeWrittenCostsOneLineAndLeavesNoDraft) {
    const std::string saved = data + "a_reef_icon.png";
    run([&] {
        AppScreenItem item;
        const auto lines = logLines("tollan: ", [&] {
            onFullDisk([&] {
                for (int attempt = 0; attempt < 3; ++attempt) {
                    item = fetch<AppScreenItem>("a", server.url(kPicture));
                    settle();
                    EXPECT_EQ(item.getLocalImagePath(), "");
                    // Lets the time of a retry pass while the disk is still full, so repeated
                    // failures have every chance to log again.
                    advance(30);
                }
            });
            // The disk has room again from here, and this list's download is the one that gets
            // saved.
            item = fetch<AppScreenItem>("a", server.url(kPicture));
            settle();
        });
        EXPECT_EQ(item.getLocalImagePath(), saved);
        // Four lists and the waits between them give two lines in all: one when writing first
        // fails and one when it works again.
        EXPECT_THAT(lines, ElementsAre(StartsWith("tollan: cannot write " + saved + ": "),
                                       "tollan: " + saved + " can be written again"));
    });
    EXPECT_EQ(files().getStringFromFile(saved), served());
    EXPECT_FALSE(std::filesystem::exists(saved + ".part"));
}

}  // namespace
}  // namespace sdktest
