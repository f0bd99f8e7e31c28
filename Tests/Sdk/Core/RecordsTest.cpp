/*
 * Pins the text helpers and the JSON form of the SDK's records by comparing results with literals.
 * Default-built records are written and matched against fixed text; others are read, written again
 * and compared with the text they came from. Group replies are checked for the values they pass on
 * to their apps, and a subclass with overridden setters and getters shows the order in which a
 * reply is stored. The last test works inside the harness's run and inspects the errors that
 * tolerant reading reports.
 */
#include "Jni/Utf16.h"
#include "Sdk/Analytics/TracedItems.h"
#include "Sdk/Config/Replies.h"
#include "Sdk/Network/Utilities.h"
#include "Tests/Sdk/Harness/SdkTest.h"

namespace sdktest {
namespace {

TEST(Texts, CrossToJavaAndBack) {
    // The emoji lies beyond U+FFFF, so it takes a surrogate pair in UTF-16 and four bytes in
    // UTF-8.
    EXPECT_EQ(jni::toUtf16("aé照😀"), u"aé照😀");
    EXPECT_EQ(jni::toUtf8(u"\uFEFFaé照😀"), "aé照😀");
    // 0xFFFE is a byte order mark seen the wrong way round: it is dropped and the units after it
    // are swapped, so 0x6100 becomes 0x0061, "a".
    EXPECT_EQ(jni::toUtf8({0xFFFE, 0x6100}), "a");
    // A high surrogate without its partner empties the whole result, including the valid "a"
    // before it.
    EXPECT_EQ(jni::toUtf8({u'a', 0xD800}), "");
    // The overlong pair C0 80 and the three-byte sequence cut off after E7 85 become one
    // replacement character each, not one per byte.
    EXPECT_EQ(jni::toUtf16("\xC0\x80-\xE7\x85"), u"\uFFFD-\uFFFD");
}

TEST(Texts, AreSplitTrimmedAndCut) {
    // The entry put in beforehand shows that split appends to its output and does not clear it.
    std::vector<std::string> pieces{"kept"};
    StringUtil::split(",a,,b.c,", ",.", pieces);
    EXPECT_THAT(pieces, ElementsAre("kept", "a", "b", "c"));
    // trimAll also takes out the tab inside the text, and toupper leaves the two bytes of é alone.
    EXPECT_EQ(StringUtil::toupper(StringUtil::trimAll(" a\tz é\n").c_str()), "AZé");
    // The width asks for 200000 characters; the result is cut at 102399 and is not an error.
    EXPECT_EQ(StringUtil::format("%200000d", 1).size(), 102399);
}

TEST(Records, RequestsAreWrittenInTheServersOrder) {
    const std::string who = R"({"device_id":"","package":"","country":"",)";
    const std::string start =
        R"({"device_id":"","device_type":"undefine","package":"","country":"","first_start":false,"platform":"",)";
    const std::string screen = R"("mode":"screen","device_width":0,"device_height":0,"dir":"v","s3_conf":false})";
    EXPECT_EQ(TracedItemScreenStart().serialize(), start + screen);
    EXPECT_EQ(TracedItemStickeeStart().serialize(), start + R"("mode":"stickee"})");
    EXPECT_EQ(TracedItemAlertStart().serialize(), start + R"("mode":"popup","lang":"en"})");
    EXPECT_EQ(TracedItemScreenCatch().serialize(), who + screen);
    EXPECT_EQ(TracedItemStickeeCatch().serialize(), who + R"("mode":"stickee"})");
    EXPECT_EQ(TracedItemAlertCatch().serialize(), who + R"("mode":"popup","lang":"en"})");
    EXPECT_EQ(TracedItemMore().serialize(), who + R"("lang":"en"})");
    // With nothing in it a group is still a valid empty array, while the configuration item has no
    // written form and gives an empty string.
    EXPECT_EQ(TracedItemShowGroup().serialize(), "[]");
    EXPECT_EQ(AppConfigItem().serialize(), "");
}

template <class Record>
void expectRoundTrip(const std::string& text) {
    // The match is byte for byte, so the text passed in must already have the writer's key order,
    // number format and lack of spaces.
    Record record;
    EXPECT_TRUE(record.deserialize(text));
    EXPECT_EQ(record.serialize(), text);
}

TEST(Records, AreReadAsTheyAreWritten) {
    // The escaped quote and newline come back escaped and the slash stays bare. The method is a
    // float widened to double, which is why 0.1 is written as 0.10000000149011612.
    expectRoundTrip<TracedItemClickSingle>(
        R"({"device_id":"\"\n/","device_type":"android","package":"p","target_package":"t","country":"de",)"
        R"("time":1800000000.0,"method":0.10000000149011612,"frame":4,"platform":"h5","mode":"screen_full"})");
    expectRoundTrip<UserTracedItemAd>(R"({"count_type":"show","platform":"p","ad_type":"banner","time":5,"count":2})");
    expectRoundTrip<UserTracedItemAdEcpm>(
        R"({"type":"t","pos_type":"a","pos_id":"b","time":5,"count":-1,"platform_id":"i"})");
    expectRoundTrip<AppStickeeItem>(
        R"({"package":"p","store_url":"s","stickee_url":"//u","stickee_frame":3,"stickee_speed":1500})");
    expectRoundTrip<AppAlertItem>(R"({"package":"p","store_url":"s","icon_url":"//","name":"n","popup_desc":"d"})");
}

TEST(Records, AGroupHandsItsValuesDownAndSkipsBadApps) {
    RespondItemScreenStart reply;
    ASSERT_TRUE(reply.deserialize(
        R"({"time":5,"method":2,"frame":3,"cache":1,"time_interval":2147483647,"merge_interval":9,"full_delay_time":2500,)"
        R"("ios_jump_mode":0,"full_show_mode":"always","apps":[null,{"package":"p","store_url":"s","screen_url":"u"}]})"));
    // The null entry is dropped without failing the reply, which leaves one app of two.
    ASSERT_THAT(reply.getApps(), SizeIs(1));
    // The group's 2500 reaches the app divided by 1000, as 2.5.
    EXPECT_EQ(reply.getApps()[0].getStartFullDelayTime(), 2.5f);
    EXPECT_EQ(reply.getApps()[0].getFrame(), FrameType{3});
    EXPECT_EQ(reply.getApps()[0].getStoreJumpAction(), StoreJumpAction::InApp);
    EXPECT_EQ(reply.getStartFullShowMode(), StartFullShowMode::Always);
    // 2147483647 is the largest signed 32-bit value, so any addition in 32 bits would wrap to a
    // negative interval.
    EXPECT_GT(reply.getRestartInterval(), 2'000'000'000);
}

/// A reply that notes what its reading stores, and answers two of the values that it hands down to its apps itself.
struct WatchedReply : RespondItemStickeeStart {
    std::vector<std::string> stored;

    // Each override notes the call and then forwards it, since the base class still has to store
    // the value for the getters used later.
    void setTime(const double& time) override {
        stored.push_back("time " + std::to_string(int(time)));
        RespondItemStickeeStart::setTime(time);
    }
    void setSwitchTime(const float& seconds) override {
        stored.push_back("switch time " + std::to_string(int(seconds)));
        RespondItemStickeeStart::setSwitchTime(seconds);
    }
    void setApps(const std::vector<AppStickeeItem>& apps) override {
        stored.push_back("apps " + std::to_string(apps.size()));
        RespondItemStickeeStart::setApps(apps);
    }
    // The getters return references, so they need objects that outlive the call; the static
    // constants below provide them.
    const bool& getShowClose() const override { return kShowClose; }
    const StoreJumpAction& getStoreJumpAction() const override { return kJump; }

    static constexpr bool kShowClose = true;
    static constexpr StoreJumpAction kJump = StoreJumpAction::InApp;
};

TEST(Records, AReplyIsReadThroughItsOwnSettersAndGetters) {
    WatchedReply reply;
    ASSERT_TRUE(reply.deserialize(
        R"({"time":5,"method":2,"cache":1,"stickee_time":4,"stickee_close":0,"time_interval":1,"merge_interval":9,)"
        R"("ios_jump_mode":1,"apps":[{"package":"p","store_url":"s","stickee_url":"u","stickee_frame":1,)"
        R"("stickee_speed":0}]})"));
    // The list is set twice, first empty and then with the app that was read. The time and the
    // switch time are stored before either.
    EXPECT_THAT(reply.stored, ElementsAre("time 5", "switch time 4", "apps 0", "apps 1"));
    ASSERT_THAT(reply.getApps(), SizeIs(1));
    // The text says 0 for stickee_close and 1 for ios_jump_mode, yet the app carries the
    // overriding getters' answers: the reply must hand values down through its virtual getters,
    // not from its fields.
    EXPECT_TRUE(reply.getApps()[0].getShowClose());
    EXPECT_EQ(reply.getApps()[0].getStoreJumpAction(), StoreJumpAction::InApp);
}

TEST(Records, NumbersAreReadByTheLibrarysDefaultParse) {
    RespondItemMore reply;
    ASSERT_TRUE(reply.deserialize(R"({"time":9.72927700900931384,"time_interval":1,"merge_interval":1,)"
                                  R"("ios_jump_mode":1,"apps":[]})"));
    // The comparison is exact on purpose: a parse that rounds to the nearest double would give the
    // next value up and fail here.
    EXPECT_EQ(reply.getTime(), 0x1.37563cbced6e2p+3) << "one unit in the last place below the nearest";
}

TEST(Records, PictureNamesStayInsideTheirFolder) {
    EXPECT_EQ(getDownloadedImageName("http://h/pic.png", "a.b.c"), "a_b_c_pic.png");
    // Each character of the package other than letters, digits, "-" and "_" turns into "_", so the
    // dots and slashes cannot lead out of the folder. The query stays part of the name.
    EXPECT_EQ(getDownloadedImageName("http://h/pic.png?v=2", "../x/y-Z\n"), "___x_y-Z__pic.png?v=2");
    // A line break in the last part of the address, or no last part at all, gives an empty name.
    EXPECT_EQ(getDownloadedImageName("http://h/pi\nc.png", "a"), "");
    EXPECT_EQ(getDownloadedImageName("http://h/", "a"), "");
}

using Reports = SdkTest;

TEST_F(Reports, TolerantMembersAreReportedAndPassedOver) {
    run([] {
        AppConfigItem config;
        EXPECT_TRUE(config.deserialize("{}"));
        // Reading an empty object succeeds, and the absent members are reported as errors instead.
        // Taking the errors also clears them, so later checks see new ones.
        EXPECT_THAT(takeErrors(), SizeIs(20));
        EXPECT_TRUE(config.deserialize(R"({"hbanner_duration":3,"cb_video_rate":"1","game_function_setting":)"
                                       R"({"a":true,"b":1,"d":"x","e":1e300,"f":3.40282345e38,"g":2.5e38}})"));
        EXPECT_THAT(takeErrors(), AllOf(Contains(EndsWith(R"("/cb_video_rate" value is not double)")),
                                        Contains(EndsWith(R"("/game_function_setting/e" value is type is unknow)")),
                                        Contains(EndsWith(R"("/game_function_setting/f" value is type is unknow)"))));
        EXPECT_EQ(config.getHBannerDuration(), 3);
        EXPECT_EQ(config.getCBVideoRate(), 0.5f);
        // The largest float is about 3.40282347e38, yet "f", just below it, is refused as "e" is;
        // "g" fits. The boolean "a" enters neither map.
        EXPECT_THAT(config.getGameFunctionSettingFloat(), ElementsAre(Pair("b", 1), Pair("g", 2.5e38f)));
        EXPECT_THAT(config.getGameFunctionSettingString(), ElementsAre(Pair("d", "x")));

        AppMoreItem more;
        EXPECT_TRUE(more.deserialize(R"({"package":"p","store_url":"s","name":"n","icon_url":"//h/i"})"));
        EXPECT_TRUE(more.deserialize(R"({"package":"p","store_url":"s","name":"n"})"));
        // The second reading has no icon_url and keeps the address from the first. The getter puts
        // "http:" before an address that starts with "//".
        EXPECT_EQ(more.getImageURL(), "http://h/i");
        EXPECT_THAT(takeErrors(), ElementsAre(EndsWith(R"("/icon_url" is not found)")));
    });
}

}  // namespace
}  // namespace sdktest
