// Callers on many threads against a busy main loop. The counts show lost updates; the thread sanitizer shows the rest.
#include <thread>

#include "Sdk/Analytics/KelbraSta.h"
#include "Sdk/Config/AppConfig.h"
#include "Sdk/Promotion/AppManager.h"
#include "Sdk/Promotion/KelbraGameShow.h"
#include "Tests/Sdk/Harness/SdkTest.h"

namespace sdktest {
namespace {

// Four threads of 15 rounds make 60 calls, the total that the counts below must reach.
constexpr int kThreads = 4;
constexpr int kRounds = 15;

void whileTheLoopRuns(const std::function<void()>& round) {
    // The workers lower this while the main loop reads it, so it must be atomic. It is declared
    // before the threads, whose destructors join first, so no worker outlives it.
    std::atomic<int> running = kThreads;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&] {
            for (int count = 0; count < kRounds; ++count) {
                round();
                // The pause spreads the rounds over at least 75 milliseconds, so that they overlap
                // with many ticks of the loop.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            --running;
        });
    }
    tickUntil([&] {
        // Each check also moves time on by half a second, which brings timers due while the
        // workers are still calling.
        jump(0.5);
        return running == 0;
    });
    // Work that the last rounds queued may still be pending when the workers are done; the counts
    // are valid after this.
    settle();
}

using Threads = SdkTest;

TEST_F(Threads, AnalyticsLosesNoCount) {
    run([] {
        whileTheLoopRuns([] {
            KelbraUserTracker::start();
            KelbraUserTracker::traceAd("show", "banner", "own");
            KelbraSta& sta = *KelbraSta::getInstance();
            sta.start("demo");
            sta.onConsume(GameConsume::GoldHp, 1, 3);
            sta.onShowBanner(sta.getToken(1, -1), false);
            sta.onBannerLoaded(sta.getToken(1, -1), false);
        });
        // Each round consumes 1 at level 3, so a single lost update would leave the sum below 60.
        EXPECT_EQ(KelbraSta::getInstance()->getLevelConsume(GameConsume::GoldHp, 3), kThreads * kRounds);
        EXPECT_EQ(KelbraSta::getInstance()->getAppOpenTimes(), kThreads * kRounds);
        EXPECT_THAT(takeErrors(), IsEmpty());
    });
    EXPECT_EQ(server.count("/sta/start"), kThreads * kRounds);
}

TEST_F(Threads, ListsAndConfigurationChangeUnderTheirReaders) {
    server.on(kConfigPath, R"("headers":["X-Always: fresh"])");
    server.on(kBannerPath, R"("headers":["X-Always: fresh"])");
    run([] {
        AppManager& apps = *AppManager::getInstance();
        AppMoreItem clicked;
        clicked.setPackage("a.b.c");
        KelbraGameShow::startWithDelegate(nullptr);
        // The start must be complete before the workers call in, so that they meet a running SDK
        // and not a half-started one.
        settle();
        whileTheLoopRuns([&] {
            AppConfig::getInstance()->cacheAppConfig();
            // Other threads are caching the configuration meanwhile; a reader must still get the
            // whole list and never a partly replaced string.
            EXPECT_EQ(AppConfig::getInstance()->getStaCountries(), "US,CA,AU,GB,DE,FR");
            AppConfig::getInstance()->getCustomCBData();
            AppConfig::getInstance()->setCurrentCustomCBShowed();
            KelbraGameShow::cacheInterstitial();
            KelbraGameShow::cacheStickee();
            KelbraGameShow::cacheAlert();
            KelbraGameShow::showStickee({}, "here");
            KelbraGameShow::setAlertIsPresented("there", true);
            KelbraGameShow::hideStickee();
            apps.setAppIsPresented(apps.getCurrentAppScreenItem());
            apps.setMoreItemsIsPresented(apps.getSortedMoreItems());
            AppMethodManager<AppMoreItem>::getInstance()->appOnClick(clicked);
            host::pause();
            host::resume();
        });
        // The clicks were made through the manager of AppMoreItem and are read through that of
        // AppScreenItem: both share one count for a package.
        EXPECT_EQ(AppMethodManager<AppScreenItem>::getInstance()->appClickTimes(clicked), kThreads * kRounds);
    });
}

}  // namespace
}  // namespace sdktest
