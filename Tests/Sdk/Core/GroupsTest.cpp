// A kind's new group of apps against the group before it.
#include "Sdk/Promotion/AppManager.h"
#include "Sdk/Promotion/KelbraGameShow.h"
#include "Tests/Sdk/Harness/SdkTest.h"

namespace sdktest {
namespace {

struct Groups : SdkTest {
    /// The first start reply lists `first`, every later one `later`.
    void serve(const std::vector<std::string>& first, const std::vector<std::string>& later) const {
        server.on("/app/start", R"("group":{"apps":)" + apps(later) + "}");
        server.on("/app/start", R"("times":1,"group":{"apps":)" + apps(first) + "}");
    }

    std::string apps(const std::vector<std::string>& names) const {
        std::string list;
        for (const std::string& name : names) {
            list += (list.empty() ? "[" : ",") + std::string(R"({"package":"example.invented.)") + name +
                    R"(","store_url":"http://s","screen_url":")" + server.url("/pictures/" + name + "_screen.png") +
                    "\"}";
        }
        return list + "]";
    }
};

// The clock stands, as it does for a group that comes within a few seconds of the one before it, or after the device's
// clock was set back: both groups' apps are tagged from the same second.
TEST_F(Groups, AnAppOfANewGroupIsNotPassedOverForAnAppOfTheOldOneThatHadItsTag) {
    serve({"reef", "bakery"}, {"rockets", "reef"});
    run([] {
        AppManager& apps = *AppManager::getInstance();
        KelbraGameShow::startWithDelegate(nullptr);
        apps.startScreen();
        settle();
        const AppScreenItem shown = apps.getCurrentAppScreenItem();
        ASSERT_EQ(shown.getPackage(), "example.invented.reef");
        apps.setAppIsPresented(shown);
        apps.startScreen();
        settle();
        EXPECT_EQ(apps.getCurrentAppScreenItem().getPackage(), "example.invented.rockets");
    });
    EXPECT_EQ(server.count("/app/start"), 2);
}

}  // namespace
}  // namespace sdktest
