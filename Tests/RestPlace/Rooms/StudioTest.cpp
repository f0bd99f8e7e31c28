/*
 * Plays the photo studio and the album by pointer, and checks what they leave on disk: the
 * numbered photos and the list that names them. Tests about lost, damaged or replaced files lay
 * out the data folder first, launch the game on it, and then compare the files, the album's pages
 * and the number of error lines with what they expect. Several fixtures take their cases from a
 * table, so one test body runs once for each entry. Further cases follow the day's progress and
 * the timing of the studio's buttons and its pointing finger.
 */
#include <filesystem>
#include <random>

#include "RestPlace/Album/AlbumScene.h"
#include "RestPlace/DressUp/DressUpScene.h"
#include "RestPlace/Photo/PhotoScene.h"
#include "Tests/Driver/FullDisk.h"
#include "Tests/Driver/Guide.h"
#include "Tests/RestPlace/Rooms/RoomsTest.h"
#include "Town/Map/MapScene.h"

using namespace driver;
using namespace engine;
using testing::ElementsAre;

namespace {

using Studio = GameTest;

std::string photoName(int no) {
    return format("ImageNo%d.jpg", no);
}

std::string photoPath(int no) {
    return dataFolder() + photoName(no);
}

// Reads the list back from disk instead of asking the photo service, so it shows what was really
// saved. The names come in the list's own order.
std::vector<std::string> listedPhotos() {
    std::vector<std::string> names;
    const Value list = readValueList(dataFolder() + "photoData");
    for (const Value& entry : list.asVector()) names.push_back(entry["name"].asString());
    return names;
}

// Needs a studio that is about to show, and returns right after the tap on save, with the result
// overlay possibly still moving. Callers that need the overlay wait for it themselves.
void keepAPhoto() {
    play::shootPhoto();
    tap("Button_save");
}

void sharePhoto() {
    waitUntilSettled("Button_post");
    tap("Button_post");
}

/// Taps a button that leaves the studio, and waits until it has gone.
void leaveBy(const char* button) {
    // The reference is taken before the tap and turns empty when that studio is destroyed. Looking
    // for a PhotoScene again would not do, because the restart button opens another one.
    const WeakRef<Node> studio = find<PhotoScene>();
    tap(button);
    waitUntil([&] { return !studio; }, "the studio to close");
}

// Looks the sprite up anew at each call, so it also works after the studio has been reopened. A
// studio must be on screen, since the results are dereferenced unchecked.
Sprite& backdrop() {
    return *find<PhotoBgSetting>()->childByTag<Sprite>(PhotoBgSetting::kPictureTag);
}

}  // namespace

TEST_F(Studio, ThePhotoButtonWaitsForDoneInBothPanels) {
    launchGameAt(PhotoScene::scene);
    EXPECT_TRUE(fingerIsOn("Bottom_1"));
    screenshot("studio-start");

    tap("Bottom_2");
    play::openBackdropType(1);
    play::pickItem(1);
    // A pick from type 1 tints the backdrop. A picture chosen later from type 0 has to bring the
    // colour back to white, which is checked after the arrows below.
    EXPECT_EQ(backdrop().color(), Color(160, 220, 255));
    screenshot("studio-colours");
    tap("backButton");
    EXPECT_TRUE(fingerIsOn("Bottom_1"));

    followGuide();
    play::tryEveryType();
    waitUntilStill("nextButton");
    screenshot("studio-dressing");
    play::tapDone();
    EXPECT_TRUE(fingerIsOn("Bottom_2"));
    EXPECT_FALSE(isOnScreen("Button_photo_1")) << "back confirms nothing";

    followGuide();
    play::openBackdropType(0);
    // The first left arrow goes round from the first picture to index 7, and seven more lead down
    // to 0. The setting is one above the index, so it runs from 8 down to 1, and the loop ends on
    // the first picture.
    for (int item = 7; item >= 0; --item) {
        tap("leftArrow");
        EXPECT_EQ(settings().getInt("UserPhotoBgItem"), item + 1);
        screenshot(format("studio-backdrop-%d", item));
    }
    EXPECT_EQ(backdrop().color(), kWhite);
    play::tapDone();
    EXPECT_TRUE(fingerIsOn("Button_photo_1"));
    screenshot("studio-ready");

    // Opening the outfit panel again after both panels are done begins its round anew: the second
    // type, Done, the photo button and the finger must all be absent, not merely late, hence the
    // wait.
    tap("Bottom_1");
    wait(1.5f);  // Long enough for a finger to come.
    EXPECT_FALSE(isOnScreen("Button_2")) << "the types are revealed anew";
    EXPECT_FALSE(isOnScreen("nextButton"));
    EXPECT_FALSE(isOnScreen("Button_photo_1"));
    EXPECT_FALSE(shownGuide());
}

TEST_F(Studio, KeptPhotosAreUprightAndNumberedAcrossRestarts) {
    // The two lambdas run as separate launches. The second must find the first one's photo, list
    // and backdrop on disk, and must number its own photo 1.
    const auto first = [] {
        progress().setMainLevel(GameDataService::kPhotoStudio);
        launchGameAt(PhotoScene::scene);
        play::shootPhoto();
        screenshot("studio-framed");
        tap("Button_cancel");
        // Cancelling writes no file and uses up no number, so the photo kept next is still number
        // 0.
        EXPECT_FALSE(files::exists(photoPath(0)));
        followGuide();
        waitUntilSettled("Button_save");
        tap("Button_save");
        waitUntilSettled("Button_next");
        screenshot("studio-result");
        EXPECT_THAT(listedPhotos(), ElementsAre("ImageNo0.jpg"));

        const Image photo = *Image::load(photoPath(0));
        photo.save(screenshotFolder() + "studio-photo.png");
        EXPECT_EQ(Size(photo.width(), photo.height()), Size(2 * 270, 2 * 380));
        // Rows count from the top, so row 640 of 760 lies low in the photo and row 150 high. A
        // photo stored upside down would have its sky where the sand is expected.
        EXPECT_LT(colorDistance(photo.at(60, 640), Color(255, 228, 184)), 20) << "sand below";
        EXPECT_GT(photo.at(420, 150).b, 240) << "sky above";

        play::leaveByOverlay();
        waitFor<MapScene>();
        EXPECT_EQ(progress().getCurrentMainLevel(), GameDataService::kEveningHome);
        EXPECT_TRUE(isInHandBook("Photo Shot"));
    };
    const auto second = [] {
        launchGameAt(PhotoScene::scene);
        // Item 2, picked by shootPhoto in the first run, is the beach, and it must be chosen again
        // after the restart.
        EXPECT_THAT(backdrop().file(), testing::EndsWith("beach.jpg"));
        keepAPhoto();
        EXPECT_THAT(listedPhotos(), ElementsAre("ImageNo0.jpg", "ImageNo1.jpg"));
        sharePhoto();
        EXPECT_THAT(sharedFiles(), ElementsAre(photoPath(1)));
    };
    inSeparateRuns({first, second});
}

TEST_F(Studio, TheAlbumOpensOnTheOldestPhotoAndGoesRound) {
    const auto page = [] { return std::pair(node<Label>("Text_1").text(), node<Sprite>("ui_photobg_0").file()); };
    launchGameAt(PhotoScene::scene);
    tap("albumButton");
    waitFor<AlbumScene>();
    // Turning the page of an empty album must do no harm: the counter stays at 0/0 and the panel
    // stays hidden.
    tap("Button_4");
    EXPECT_EQ(page().first, "0/0");
    EXPECT_FALSE(node("AlbumPanel").isVisible());
    screenshot("album-empty");
    tap("backButton");
    for (int photos = 0; photos < 3; ++photos) {
        keepAPhoto();
        // The first two photos are left by restart, which opens the next studio, and the third by
        // the album button, which ends the loop in the album.
        leaveBy(photos < 2 ? "Button_restart" : "albumButton");
    }
    waitFor<AlbumScene>();
    EXPECT_EQ(page(), std::pair(std::string("1/3"), photoPath(0)));
    screenshot("album");
    // From page 1/3 the left arrow goes round to photo 2, shown as 3/3. The right arrow then goes
    // round to photo 0, page 1/3, and on to photo 1, page 2/3.
    for (const auto& [arrow, no] : {std::pair("Button_3", 2), {"Button_4", 0}, {"Button_4", 1}}) {
        tap(arrow);
        waitUntil([] { return !isOnScreen("ui_photobg_1"); }, "the turned photo to go");
        waitUntilStill("ui_photobg_0");
        EXPECT_EQ(page(), std::pair(format("%d/3", no + 1), photoPath(no)));
        EXPECT_TRUE(isOnScreen("ui_photobg_0"));
        EXPECT_FALSE(isOnScreen("ui_photobg_1"));
    }
}

/// How a kept file comes to harm, from its sound bytes.
struct Damage {
    const char* name;
    std::string (*spoil)(const std::string& sound);
};

// Zeros and RandomBytes keep the file's length and spoil its content. OverItsSize does the
// opposite: it keeps the content whole behind 2 << 20 = 2,097,152 spaces, so the length alone is
// the trouble. An entry's name also ends up in the test's name, so it must be unique and without
// spaces.
const Damage kDamages[] = {
    {"CutInHalf", [](const std::string& sound) { return sound.substr(0, sound.size() / 2); }},
    {"Zeros", [](const std::string& sound) { return std::string(sound.size(), '\0'); }},
    {"RandomBytes",
     [](const std::string& sound) {
         // With a fixed seed this generator gives the same sequence in each run, so a failure can
         // be repeated.
         std::mt19937 chance(7);
         std::string bytes(sound.size(), '\0');
         for (char& byte : bytes) byte = static_cast<char>(chance());
         return bytes;
     }},
    {"Empty", [](const std::string&) { return std::string(); }},
    {"OverItsSize", [](const std::string& sound) { return std::string(2 << 20, ' ') + sound; }},
};

struct DamagedList : GameTest, testing::WithParamInterface<Damage> {};

TEST_P(DamagedList, IsSetAsideWithOneLineAndCostsNoEarlierPhoto) {
    const std::string list = dataFolder() + "photoData";
    // The text is no picture, and need not be: this test never opens the album and only compares
    // the bytes afterwards.
    for (const int no : {0, 1}) files::write(photoPath(no), "an earlier photo");
    writeValueList(list, ValueVector{ValueMap{{"no", 0}, {"name", "ImageNo0.jpg"}, {"formatDate", "2026-12-01"}},
                                     ValueMap{{"no", 1}, {"name", "ImageNo1.jpg"}, {"formatDate", "2026-12-02"}}});
    // The list is first written whole and then spoiled from its real bytes, so each kind of damage
    // starts from a list the game could have read.
    const std::string spoilt = GetParam().spoil(files::read(list).value());
    files::write(list, spoilt);
    expectError(list);
    launchGameAt(PhotoScene::scene);
    keepAPhoto();
    EXPECT_EQ(timesLogged(list), 1);
    // The spoilt bytes are kept unchanged under the added ending, while the old path gets a new
    // list.
    EXPECT_EQ(files::read(list + ".damaged"), spoilt);
    // The two earlier names can no longer be read from the spoilt list, yet both come back,
    // because their files still lie in the folder. The new photo takes the next number, 2.
    EXPECT_THAT(listedPhotos(), ElementsAre("ImageNo0.jpg", "ImageNo1.jpg", "ImageNo2.jpg"));
    for (const int no : {0, 1}) EXPECT_EQ(files::read(photoPath(no)), "an earlier photo");
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedList, testing::ValuesIn(kDamages),
                         [](const auto& damage) { return std::string(damage.param.name); });

namespace {

const std::string kListOfPhotos = "photoData";

/// A photo of one colour in the data folder, as the studio keeps it.
void leavePhoto(int no) {
    // Neighbouring numbers get different colours, so that pages can be told apart in screenshots.
    // The four colours repeat: photo 5 takes the second one, as 5 % 4 = 1.
    const Color colours[] = {{255, 140, 120}, {120, 200, 255}, {150, 230, 140}, {250, 220, 110}};
    Image(2 * 270, 2 * 380, colours[no % std::size(colours)]).save(photoPath(no));
}

// Writes the entries in the order given, which lets a case set up a list that is not sorted by
// number.
void listPhotos(const std::vector<int>& numbers) {
    ValueVector entries;
    for (const int no : numbers) {
        entries.push_back(ValueMap{{"no", no}, {"name", photoName(no)}, {"formatDate", "2026-12-01"}});
    }
    writeValueList(dataFolder() + kListOfPhotos, entries);
}

std::vector<std::string> namesOf(const std::vector<int>& numbers) {
    std::vector<std::string> names;
    std::ranges::transform(numbers, std::back_inserter(names), photoName);
    return names;
}

/// The album's files as they lie, but one.
std::map<std::string, std::optional<std::string>> storedBesides(const std::string& path) {
    // A missing file is stored as an empty optional, so a comparison also notices a file that
    // appears or vanishes. Only the photos 0 to 2 and the list are covered.
    std::map<std::string, std::optional<std::string>> stored;
    for (const std::string& file : {photoPath(0), photoPath(1), photoPath(2), dataFolder() + kListOfPhotos}) {
        if (file != path) stored[file] = files::read(file);
    }
    return stored;
}

std::string shownPage() {
    return node<Label>("Text_1").text();
}

void turnPageRight() {
    tap("Button_4");
    // During a turn the old page lies on a second sprite. Once that has left and the first lies
    // still, the page can be read.
    waitUntil([] { return !isOnScreen("ui_photobg_1"); }, "the turned photo to go");
    waitUntilStill("ui_photobg_0");
}

/// What the data folder holds of the album before the game starts, and what the next photo makes of its list.
struct AlbumOnDisk {
    const char* name;
    std::optional<std::vector<int>> listed;  ///< Nothing for a list that is lost.
    std::vector<int> inFolder;
    std::vector<int> listedAfterANewPhoto;
};

// The new photo's number is one above the highest found in the list or the folder. Files 0, 2 and
// 5 without a list give 6, and the gaps stay open. A list of 0, 2 and 1 gives 3 even though file 2
// is gone. A list of 0 beside the files 0 and 1 gives 2, and the unlisted file 1 is neither
// overwritten nor added.
const AlbumOnDisk kAlbumsOnDisk[] = {
    {"ALostListIsFoundInTheFolderGapsAndAll", std::nullopt, {0, 2, 5}, {0, 2, 5, 6}},
    {"AListedPhotoWhoseFileIsGoneKeepsItsNumber", std::vector{0, 2, 1}, {0, 1}, {0, 2, 1, 3}},
    {"AnUnlistedFileKeepsItsNumber", std::vector{0}, {0, 1}, {0, 2}},
};

}  // namespace

struct AlbumFiles : GameTest, testing::WithParamInterface<AlbumOnDisk> {};

TEST_P(AlbumFiles, ANewPhotoTakesAFreeNumberAndTheAlbumShowsEveryListedOne) {
    const AlbumOnDisk& album = GetParam();
    for (const int no : album.inFolder) leavePhoto(no);
    // For the case of a lost list nothing is written at all, which differs from writing an empty
    // list.
    if (album.listed) listPhotos(*album.listed);
    std::map<int, std::string> before;
    for (const int no : album.inFolder) before[no] = files::read(photoPath(no)).value();

    launchGameAt(PhotoScene::scene);
    keepAPhoto();
    EXPECT_THAT(listedPhotos(), testing::ElementsAreArray(namesOf(album.listedAfterANewPhoto)));
    for (const auto& [no, bytes] : before) EXPECT_EQ(files::read(photoPath(no)), bytes);

    leaveBy("albumButton");
    waitFor<AlbumScene>();
    // The page count follows the list and not the folder: in the case where file 2 is gone, four
    // entries still give 1/4.
    EXPECT_EQ(shownPage(), format("1/%zu", album.listedAfterANewPhoto.size()));
    EXPECT_EQ(node<Sprite>("ui_photobg_0").file(), photoPath(0));
}

INSTANTIATE_TEST_SUITE_P(Each, AlbumFiles, testing::ValuesIn(kAlbumsOnDisk),
                         [](const auto& album) { return std::string(album.param.name); });

struct DamagedPhoto : GameTest, testing::WithParamInterface<Damage> {};

TEST_P(DamagedPhoto, IsSetAsideWithOneLineAndTheOthersStillShow) {
    for (const int no : {0, 1, 2}) leavePhoto(no);
    listPhotos({0, 1, 2});
    const std::string damaged = photoPath(1), spoilt = GetParam().spoil(files::read(damaged).value());
    files::write(damaged, spoilt);
    // Taken after the damage and before the launch, so that any later difference is the game's
    // doing. The damaged file is left out because it is meant to move.
    const auto untouched = storedBesides(damaged);
    expectError(damaged);

    launchGameAt(PhotoScene::scene);
    tap("albumButton");
    waitFor<AlbumScene>();
    // Once round, and on to the photo set aside again.
    const std::string pages[] = {photoPath(0), "", photoPath(2), photoPath(0), ""};
    for (size_t page = 0; page < std::size(pages); ++page) {
        if (page > 0) turnPageRight();
        EXPECT_EQ(node<Sprite>("ui_photobg_0").file(), pages[page]) << "page " << page % 3 + 1;
    }
    screenshot(format("album-set-aside-%s", GetParam().name));
    EXPECT_EQ(timesLogged(damaged), 1);
    EXPECT_FALSE(files::exists(damaged));
    // The comparison is made inside EXPECT_TRUE, so that a failure does not print the bytes of a
    // whole photo.
    EXPECT_TRUE(files::read(damaged + ".damaged") == spoilt);
    EXPECT_TRUE(storedBesides(damaged) == untouched) << "nothing else is lost or rewritten";

    tap("backButton");
    waitFor<PhotoScene>();
    keepAPhoto();
    // The photo set aside keeps its entry and its number, so the new one becomes 3 and does not
    // slip into the free place of file 1.
    EXPECT_THAT(listedPhotos(), ElementsAre("ImageNo0.jpg", "ImageNo1.jpg", "ImageNo2.jpg", "ImageNo3.jpg"));
    EXPECT_TRUE(files::read(damaged + ".damaged") == spoilt);
}

TEST_F(Studio, AListedNameThatIsNoPhotoIsNeverMoved) {
    const std::string list = dataFolder() + kListOfPhotos;
    // The only entry names the list file itself. Treating it as a damaged photo would move the
    // album's own list away; the entry must cost an error line and a page, and leave the file as
    // it is.
    writeValueList(list, ValueVector{ValueMap{{"no", 0}, {"name", kListOfPhotos}, {"formatDate", "2026-12-01"}}});
    const auto before = files::read(list);
    expectError(list);
    launchGameAt([] { return AlbumScene::scene(PhotoScene::scene); });
    EXPECT_EQ(shownPage(), "1/1");
    EXPECT_TRUE(files::read(list) == before);
    EXPECT_FALSE(files::exists(list + ".damaged"));
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedPhoto, testing::ValuesIn(kDamages),
                         [](const auto& damage) { return std::string(damage.param.name); });

/// What may lie in a kept file's place, put there by another program or a hostile hand, and what its line calls it.
struct OtherKind {
    const char* name;
    // The words are checked twice: in the log, and again as the kind of the file that was set
    // aside.
    const char* fault;
    // The path must still be free, as neither a folder nor a link can be created over an existing
    // file. The folder case has no use for the second argument.
    void (*place)(const std::string& path, const std::string& outside);
};

const OtherKind kOtherKinds[] = {
    {"Folder", "it is a folder",
     [](const std::string& path, const std::string&) { std::filesystem::create_directory(path); }},
    {"Link", "it is a symbolic link",
     [](const std::string& path, const std::string& outside) { std::filesystem::create_symlink(outside, path); }},
};

struct OtherKindInTheAlbum : GameTest, testing::WithParamInterface<OtherKind> {
    /// A sound file of another program, which a link would show or list; its bytes and its node must stay.
    std::string outside(const std::string& name, const std::function<void(const std::string&)>& make) {
        const std::string path = dataFolder() + "another program/" + name;
        make(path);
        before_ = {files::read(path), files::versionOf(path)};
        return path;
    }
    void expectUntouched(const std::string& path) const {
        EXPECT_TRUE(std::pair(files::read(path), files::versionOf(path)) == before_) << "the link's target untouched";
    }

private:
    std::pair<std::optional<std::string>, std::optional<files::Version>> before_;
};

TEST_P(OtherKindInTheAlbum, InAPhotosPlaceIsSetAsideWithOneLineAndNeverShown) {
    // Photo 1 is listed but not written, which leaves its path free for the folder or the link.
    for (const int no : {0, 2}) leavePhoto(no);
    listPhotos({0, 1, 2});
    // A sound picture of the photos' own size, so that nothing but the link itself gives a reason
    // to refuse it. If the link were followed, the second page would name a file instead of
    // staying empty.
    const std::string elsewhere = outside("picture.jpg", [](auto& path) { Image(540, 760, kBlack).save(path); });
    const std::string path = photoPath(1);
    GetParam().place(path, elsewhere);
    expectError(path);
    launchGameAt([] { return AlbumScene::scene(PhotoScene::scene); });
    const std::string pages[] = {photoPath(0), "", photoPath(2)};
    for (size_t page = 0; page < std::size(pages); ++page) {
        if (page > 0) turnPageRight();
        EXPECT_EQ(node<Sprite>("ui_photobg_0").file(), pages[page]) << "page " << page + 1;
    }
    EXPECT_EQ(timesLogged(path), 1);
    EXPECT_EQ(timesLogged(GetParam().fault), 1);
    // What was set aside is still a folder or a link, so it was moved itself and not replaced by a
    // copy of what it leads to.
    EXPECT_EQ(files::kindFault(path + ".damaged"), GetParam().fault) << "set aside as it was";
    expectUntouched(elsewhere);
}

TEST_P(OtherKindInTheAlbum, InTheListsPlaceIsSetAsideWithOneLineAndTheNextPhotoIsListedAfresh) {
    for (const int no : {0, 1}) leavePhoto(no);
    const std::string list = dataFolder() + kListOfPhotos;
    const std::string elsewhere = outside("list", [](auto& path) {
        // The outside list names photo 5. Had it been read through the link, that name would show
        // up in the new list or push the next number to 6; the expected result is 0, 1 and 2,
        // taken from the folder.
        writeValueList(path, ValueVector{ValueMap{{"no", 5}, {"name", "ImageNo5.jpg"}, {"formatDate", "2026-12-01"}}});
    });
    GetParam().place(list, elsewhere);
    expectError(list);
    launchGameAt(PhotoScene::scene);
    keepAPhoto();
    EXPECT_EQ(timesLogged(list), 1);
    EXPECT_EQ(files::kindFault(list + ".damaged"), GetParam().fault) << "set aside as it was";
    EXPECT_EQ(files::kindFault(list), "") << "a fresh list";
    EXPECT_THAT(listedPhotos(), ElementsAre("ImageNo0.jpg", "ImageNo1.jpg", "ImageNo2.jpg"));
    expectUntouched(elsewhere);
}

INSTANTIATE_TEST_SUITE_P(Each, OtherKindInTheAlbum, testing::ValuesIn(kOtherKinds),
                         [](const auto& kind) { return std::string(kind.param.name); });

TEST_F(Studio, AFailedSaveListsAndSharesNothing) {
    launchGameAt(PhotoScene::scene);
    keepAPhoto();
    const auto earlier = files::read(photoPath(0));
    leaveBy("Button_restart");
    // The photo is shot while there is still room on the disk, so that saving it is the one step
    // that fails.
    play::shootPhoto();
    expectError("ImageNo1.jpg");
    allowErrors("settings.db");  // A progress saved while the disk is full costs a line of its own.
    {
        // The disk is full only as long as this object lives. The inner block ends that right
        // after the save, before the sharing is tried.
        const FullDisk full;
        tap("Button_save");
    }
    sharePhoto();
    EXPECT_THAT(sharedFiles(), testing::IsEmpty());
    EXPECT_THAT(listedPhotos(), ElementsAre("ImageNo0.jpg"));
    // The service's count in memory has to agree with the list on disk: the failed photo is taken
    // into neither, and no part of its file stays behind.
    EXPECT_EQ(PhotoDataService::getInstance()->getPhotosCount(), 1);
    EXPECT_FALSE(files::exists(photoPath(1)));
    EXPECT_EQ(files::read(photoPath(0)), earlier);
}

TEST_F(Studio, AKeptPhotoCountsForNothingUntilTheOverlaysNext) {
    progress().setMainLevel(GameDataService::kPhotoStudio);
    // A new player may have no stored level yet, and 1 is then used both here and in the
    // comparison at the end.
    const int playerLevel = settings().getInt("UserLevel", 1);
    launchGameAt(PhotoScene::scene);
    keepAPhoto();
    // Both ways out of the overlay that bypass its next button are tried, restart here and the
    // album below. Neither may unlock the entry, move the day or raise the player.
    leaveBy("Button_restart");
    keepAPhoto();
    leaveBy("albumButton");
    waitFor<AlbumScene>();
    tap("backButton");
    waitFor<PhotoScene>();
    EXPECT_FALSE(isInHandBook("Photo Shot"));
    tap("mapButton");
    tap("quitButton");
    waitFor<MapScene>();
    EXPECT_EQ(progress().getCurrentMainLevel(), GameDataService::kPhotoStudio) << "the studio is still due";
    EXPECT_EQ(settings().getInt("UserLevel", 1), playerLevel);
    EXPECT_TRUE(isInHandBook("Photo Shot")) << "the exit dialog's way back unlocks the entry";
}

/// The day's place when the studio opens.
struct DayAtTheStudio {
    const char* name;
    GameDataService::SCENE mainLevel;
};

// Both days end at the evening: from the studio's own level the day moves on to it, and a day
// already there must not be moved further. The player's level rises by one in either case.
const DayAtTheStudio kDaysAtTheStudio[] = {
    {"TheStudioIsDue", GameDataService::kPhotoStudio},
    {"TheDayHasGonePastIt", GameDataService::kEveningHome},
};

struct StudioNext : GameTest, testing::WithParamInterface<DayAtTheStudio> {};

TEST_P(StudioNext, MovesTheDayOnAndRaisesThePlayer) {
    progress().setMainLevel(GetParam().mainLevel);
    const int playerLevel = settings().getInt("UserLevel", 1);
    launchGameAt(PhotoScene::scene);
    keepAPhoto();
    play::leaveByOverlay();
    waitFor<MapScene>();
    EXPECT_EQ(progress().getCurrentMainLevel(), GameDataService::kEveningHome);
    EXPECT_EQ(settings().getInt("UserLevel", 1), playerLevel + 1);
    EXPECT_TRUE(isInHandBook("Photo Shot"));
}

INSTANTIATE_TEST_SUITE_P(Each, StudioNext, testing::ValuesIn(kDaysAtTheStudio),
                         [](const auto& day) { return std::string(day.param.name); });

TEST_F(Studio, LeftWithoutAPhotoTheStudioIsStillDue) {
    progress().setMainLevel(GameDataService::kPhotoStudio);
    launchGameAt(PhotoScene::scene);
    play::shootPhoto();
    // A photo was shot but dropped, and the studio is then left through the exit dialog, so the
    // day must stay where it was.
    tap("Button_cancel");
    tap("mapButton");
    tap("quitButton");
    waitFor<MapScene>();
    EXPECT_EQ(progress().getCurrentMainLevel(), GameDataService::kPhotoStudio);
}

TEST_F(Studio, TheExitDialogLeadsToTheMap) {
    launchGameAt(PhotoScene::scene);
    tap("mapButton");
    tap("quitButton");
    waitFor<MapScene>();
    EXPECT_TRUE(isInHandBook("Photo Shot"));
}

namespace {

/// Details of the rooms that a player meets in passing, one scenario each.
struct RoomCase {
    const char* name;
    void (*play)();
};

void expectNear(const Rect& shown, const Rect& expected) {
    // Pairs the four edges of the two rectangles, so that a shift and a wrong size are both
    // noticed, within a hundredth of a unit.
    for (const auto& [a, b] : {std::pair(shown.minX(), expected.minX()),
                               {shown.minY(), expected.minY()},
                               {shown.maxX(), expected.maxX()},
                               {shown.maxY(), expected.maxY()}}) {
        EXPECT_NEAR(a, b, 0.01f);
    }
}

bool shiftButtonAnswers(const char* name) {
    // The node is looked up only once it is known to be on screen. A button may answer while it
    // still moves, so this does not mean that it lies still.
    return isOnScreen(name) && node<Widget>(name).isTouchEnabled();
}

/// How often the banner was hidden since the calls were last forgotten.
int bannerHides() {
    // The second argument of each recorded call tells whether the banner is to show, and the calls
    // with false are counted.
    return std::ranges::count_if(java().calls("showBanner"),
                                 [](const jni::Call& call) { return !std::get<bool>(call.arguments.at(1)); });
}

/// The lowest row of the photo on which her pink shoes show, across its middle.
int rowOfHerShoes(const Image& photo) {
    const auto isShoe = [](Color c) { return c.r > 200 && c.g < 120 && c.b > 90 && c.b < 180; };
    for (int row = photo.height() - 1; row >= 0; --row) {
        for (int column = photo.width() / 3; column < photo.width() * 2 / 3; ++column) {
            if (isShoe(photo.at(column, row))) return row;
        }
    }
    return -1;
}

/// Taps the type button while Done sends it away.
void tapTypeButtonOnItsWayOut(const char* name) {
    play::tapDone();
    wait(0.05f);  // On its way out.
    ASSERT_TRUE(isOnScreen(name));
    tap(name);
    EXPECT_FALSE(node<Widget>(name).isEnabled()) << "it shows its type as chosen";
}

// Each entry is a complete scenario with its own launch and shares nothing with the others, so
// entries can be added or moved freely. The lambdas capture nothing, as the table stores plain
// function pointers.
const RoomCase kRoomCases[] = {
    {"TheBackdropCoversTheWindow",
     [] {
         launchGameAt(PhotoScene::scene);
         // Measured again at each call, so the second check sees the sprite after its picture has
         // changed.
         const auto covered = [] {
             const Sprite& shown = backdrop();
             return shown.worldTransform().apply(Rect({}, shown.contentSize()));
         };
         expectNear(covered(), Rect({}, windowSize()));
         waitForGuide();
         tap("Bottom_2");
         play::openBackdropType(0);
         play::pickItem(2);
         expectNear(covered(), Rect({}, windowSize()));  // Each picture takes the size of the first.
     }},
    {"AnUnvisitedTypesShelfLeavesAtTheTap",
     [] {
         launchGameAt(DressUpScene::scene);
         play::openType(0);
         play::pickItem(1);
         waitUntilStill("Button_2");
         // Tapped directly, since openType would wait until the new items had slid in, and the
         // moment of interest comes before that.
         tap("Button_2");
         const auto& bar = node<ScrollView>("ScrollView_2");
         EXPECT_GE(bar.innerPosition().x, bar.contentSize().width) << "the items wait right of the bar going down";
     }},
    {"OnlyThePhotoButtonsFingerIsCancelled",
     [] {
         launchGameAt(PhotoScene::scene);
         followGuide();
         play::tryEveryType();
         play::tapDone();
         // The wait returns how long it took, which is taken off the 1.4 seconds below: after 0.5
         // seconds, 0.9 are left. The limit of 1 second keeps at least 0.4 for the finger to
         // appear after the tap.
         const float early = waitUntil([] { return shiftButtonAnswers("Bottom_2"); });
         ASSERT_LT(early, 1.f);
         tap("Bottom_2");
         wait(1.4f - early);  // Just before the finger's time is up.
         EXPECT_TRUE(shownGuide()) << "the finger was on its way before the panel opened";

         play::openBackdropType(0);
         play::pickItem(1);
         play::tapDone();
         waitUntil([] { return shiftButtonAnswers("Bottom_1"); });
         tap("Bottom_1");
         wait(1.5f);  // Past the time that the finger would have come.
         EXPECT_FALSE(shownGuide()) << "the photo button's finger waits on a timer, which the tap cancelled";
     }},
    {"TheStudiosButtonsAnswerWhileTheyMove",
     [] {
         launchGameAt(PhotoScene::scene);
         waitForGuide();
         tap("Bottom_1");
         wait(0.1f);  // On its way out.
         ASSERT_TRUE(shiftButtonAnswers("Bottom_2")) << "a shift button on its way out still opens its panel";
         // Both shift buttons are leaving for the outfit panel, and the second tap still wins: the
         // backdrop's types come up and the outfit's do not.
         tap("Bottom_2");
         waitUntilStill("Button_21");
         EXPECT_TRUE(isOnScreen("Button_21"));
         EXPECT_FALSE(isOnScreen("Button_1"));

         tap("backButton");
         followGuide();
         play::tryEveryType();
         play::tapDone();
         followGuide();
         play::openBackdropType(0);
         play::pickItem(2);
         play::tapDone();
         // Catches the short time in which the photo button is already on screen while the shift
         // buttons do not answer yet. Waiting for all of them to lie still would miss it.
         waitUntil([] { return isOnScreen("Button_photo_1") && !node<Widget>("Bottom_1").isTouchEnabled(); },
                   "the shift buttons to come back");
         ASSERT_TRUE(shiftButtonAnswers("Button_photo_1")) << "the photo button answers while it comes back";
         tap("Button_photo_1");
         waitFor("Button_save");
     }},
    {"ARoomsTypeButtonAnswersOnItsWayOut",
     [] {
         launchGameAt(DressUpScene::scene);
         play::tryEveryType();
         tapTypeButtonOnItsWayOut("Button_1");
     }},
    {"TheStudiosTypeButtonAnswersOnItsWayOut",
     [] {
         launchGameAt(PhotoScene::scene);
         followGuide();
         play::tryEveryType();
         tapTypeButtonOnItsWayOut("Button_1");
     }},
    {"TheShotHidesOnlyThePhotoButtonsFinger",
     [] {
         launchGameAt(PhotoScene::scene);
         followGuide();
         play::tryEveryType();
         play::tapDone();
         // The backdrop in a hurry, so that its finger, due 1.2 s after the outfit's Done, comes after both.
         waitUntil([] { return shiftButtonAnswers("Bottom_2"); });
         tap("Bottom_2");
         // The type button is tapped directly and no item is picked, because the waits in the play
         // steps would use up the time before the finger is due.
         tap("Button_21");
         play::tapDone();
         ASSERT_FALSE(shownGuide()) << "the backdrop's finger is still on its way";
         // The place of the finger is remembered, and the checks that follow make sure that it
         // points at the backdrop's button and has not yet given way to the photo button's finger.
         // Without them the last comparison would prove nothing.
         const Vec2 finger = waitForGuide().from;
         waitUntilStill("Button_photo_1");
         ASSERT_TRUE(node("Bottom_2").containsWorldPoint(finger));
         ASSERT_EQ(shownGuide()->from, finger) << "the photo button's finger has not come yet";
         tap("Button_photo_1");
         ASSERT_TRUE(shownGuide());
         EXPECT_EQ(shownGuide()->from, finger) << "the backdrop's finger stays";
     }},
    {"ThePhotoShowsTheGirlByHerOwnPlaceWhereverHerPanelLies",
     [] {
         launchGameAt(PhotoScene::scene);
         keepAPhoto();
         leaveBy("Button_restart");
         waitFor<PhotoScene>();
         node("CharactorPanel").setPositionY(30);  // As a layout might lift her on screen.
         keepAPhoto();
         const int standing = rowOfHerShoes(*Image::load(photoPath(0)));
         // Rules out the -1 of a photo without shoes, since two such photos would agree with each
         // other and pass the next check.
         ASSERT_GT(standing, 0);
         // The panel was lifted by 30 for the second photo only. Had the lift reached the photo,
         // her shoes would stand further apart than the 4 rows allowed here.
         EXPECT_NEAR(rowOfHerShoes(*Image::load(photoPath(1))), standing, 4);
     }},
    {"KeepingAPhotoHidesTheBannerAndItsOverlayHidesItAgain",
     [] {
         launchGameAt(PhotoScene::scene);
         play::shootPhoto();
         // Forgets the calls made by the launch and the shooting, so that the two hides counted
         // below both come from the tap on save.
         java().forgetCalls();
         tap("Button_save");
         EXPECT_EQ(bannerHides(), 2);
     }},
    {"APhotoButtonTappedAgainOnItsWayOutShootsAgain",
     [] {
         launchGameAt(PhotoScene::scene);
         play::shootPhoto();
         tap("Button_cancel");
         waitUntil([] { return shiftButtonAnswers("Button_photo_1"); });
         // The first tap is made on a button at rest, so that the second, a tenth of a second
         // later, surely meets it on its way out.
         waitUntilStill("Button_photo_1");
         tap("Button_photo_1");
         wait(0.1f);  // On its way out.
         tap("Button_photo_1");
         waitFor("Button_save");
         wait(1);  // Long enough for a second shutter to sound.
         // One shutter from shootPhoto and one from each of the two taps.
         EXPECT_EQ(audio::timesPlayed("sound/camera.mp3"), 3);
     }},
};

class RoomDetails : public GameTest, public testing::WithParamInterface<RoomCase> {};

TEST_P(RoomDetails, Hold) {
    // The expectations are in the table's own functions, and a failure is reported under the name
    // of the entry.
    GetParam().play();
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomDetails, testing::ValuesIn(kRoomCases),
                         [](const testing::TestParamInfo<RoomCase>& info) { return info.param.name; });

}  // namespace
