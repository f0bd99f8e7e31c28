/*
 * Runs a table of reward requests through GameRewardService, each twice: once without
 * replacements, where an ad or a message should appear, and once with a replacement for every ad
 * type, where only the chosen one should run. The Java side's readiness answers are set for each
 * row, and its recorded calls show the ads and the logged event.
 */
#include "Progress/GameRewardService.h"
#include "Tests/AppShell/GameTest.h"

using namespace driver;
using namespace testing;

namespace {

using Ad = GameRewardService::AdType;
using Channel = GameRewardService::ChannelType;
using Reward = GameRewardService::RewardType;

// Which message appears depends on the channel: in the table VideoOnly gives this one, and the
// other channels give the next.
constexpr char kNoVideos[] = "Sorry! No VIDEOS at this time, check back later!";
constexpr char kNoOffers[] = "Sorry! No free offers at this time, check back later!";

struct Request {
    Channel channel;
    std::string location;
    /// The Java side's one question that answers true.
    std::string ready;
    const char* event;
    Ad chosen;
    /// The Java call or the message that follows; empty for none.
    std::string outcome;
};

// Some rows have an ad ready that their channel does not use: a ready rewarded video does not
// serve VideoOnly, nor a plain video RewardedVideo. A BonusAd is chosen on the rewarded video's
// readiness but shows nothing by itself.
const Request kRequests[] = {
    {Channel::VideoOnly, "Here", "isVideoOnlyReady", "AD_WillShowVideo", Ad::VideoOnly, "showVideoOnly"},
    {Channel::VideoOnly, "Here", "isRewardedVideoReady", "AD_WillShowVideo", Ad::NoneAvailable, kNoVideos},
    {Channel::RewardedVideo, "Here", "isRewardedVideoReady", "AD_WillShowBonus", Ad::RewardedVideo,
     "showRewardedVideo"},
    {Channel::RewardedVideo, "", "isVideoOnlyReady", "AD_WillShowBonus", Ad::NoneAvailable, kNoOffers},
    {Channel::BonusAd, "Here", "isRewardedVideoReady", "AD_WillShowS3Bonus", Ad::BonusAd, ""},
    {Channel::BonusAd, "Here", "", "AD_WillShowS3Bonus", Ad::NoneAvailable, kNoOffers},
    {Channel::VideoOrInterstitial, "Here", "isVideoOnlyReady", "AD_WillShowS3Video", Ad::VideoOnly, "showVideoOnly"},
    {Channel::VideoOrInterstitial, "NoVideos", "isVideoOnlyReady", "AD_WillShowS3Video", Ad::NoneAvailable, kNoOffers},
    {Channel::VideoOrInterstitial, "Here", "hasChartboostOnly", "AD_WillShowS3Video", Ad::InterstitialGroup,
     "showInterstritialOnly"},
};

/// The ads and messages that the call brings up.
std::vector<std::string> shownBy(const std::function<void()>& call) {
    // Messages from earlier calls stay in the list, so only those added after this count belong to
    // the call.
    const size_t earlier = messageBoxes().size();
    java().forgetCalls();
    call();
    std::vector<std::string> shown(messageBoxes().begin() + earlier, messageBoxes().end());
    // Ads follow the messages in this fixed order, repeated as often as they were called, so the
    // result does not tell which came first.
    for (const char* ad : {"showVideoOnly", "showRewardedVideo", "showInterstritialOnly"})
        shown.insert(shown.end(), java().count(ad), ad);
    return shown;
}

TEST_F(GameTest, ARequestShowsTheFirstReadyAdOfItsChannelOrRunsItsReplacement) {
    // The rate of 0 applies to the location "NoVideos" alone, where a ready video is then passed
    // over.
    setRemoteSettings(R"("ShowInterstritialOnly": true, "rate_VideoVsADInterstitial_NoVideos": 0)");
    auto& service = *GameRewardService::getInstance();
    for (const Request& request : kRequests) {
        SCOPED_TRACE(&request - kRequests);
        // An empty ready matches no query, so in that row all three answer false.
        for (const char* query : {"isVideoOnlyReady", "isRewardedVideoReady", "hasChartboostOnly"})
            java().answer(query, query == request.ready);

        const auto shown = shownBy([&] { service.requestReward(Reward::Diamonds, request.channel, request.location); });
        EXPECT_EQ(shown, request.outcome.empty() ? std::vector<std::string>{} : std::vector{request.outcome});
        // The location reaches the log inside the event's second argument, and an empty one is
        // logged as "Undefine".
        const std::vector<jni::Value> event = java().calls("onEvent").at(0).arguments;
        EXPECT_EQ(std::get<std::string>(event[0]), request.event);
        EXPECT_THAT(std::get<std::string>(event[1]),
                    HasSubstr(request.location.empty() ? "Undefine" : request.location));

        std::vector<Ad> replaced;
        GameRewardService::Replacements all;
        // Every type has a replacement that records itself, so a wrong choice or a second one
        // would show up in the list. The type is captured by value, because the loop variable is
        // gone by the time it runs.
        for (const Ad ad : {Ad::NoneAvailable, Ad::VideoOnly, Ad::RewardedVideo, Ad::BonusAd, Ad::InterstitialGroup}) {
            all[ad] = [&replaced, ad] { replaced.push_back(ad); };
        }
        EXPECT_THAT(shownBy([&] { service.requestReward(Reward::Unlock, request.channel, request.location, all); }),
                    IsEmpty());
        EXPECT_THAT(replaced, ElementsAre(request.chosen));
        // The reward type is stored even when a replacement runs instead of an ad.
        EXPECT_EQ(service.getCurrentRewardType(), Reward::Unlock);
    }

    // For this channel neither an ad, a message nor an event follows, yet the reward type is still
    // taken over.
    EXPECT_THAT(shownBy([&] { service.requestReward(Reward::NextRoom, Channel(5), "Here"); }), IsEmpty());
    EXPECT_EQ(java().count("onEvent"), 0);
    EXPECT_EQ(service.getCurrentRewardType(), Reward::NextRoom);
}

}  // namespace
