/*
 * Loads a good, a missing and a halved file through the loader of each kind, and checks that only
 * the good one gives something and that each bad path is logged exactly once.
 */
#include "Engine/Skeleton/Skeleton.h"
#include "Engine/TileMap/TileMap.h"
#include "Tests/Driver/EngineTest.h"
#include "Tests/Engine/Showcase.h"

using namespace engine;
using namespace driver;

namespace {

using DamagedFiles = EngineTest;

/// A loader of one kind of file, and a good file of that kind.
struct Kind {
    const char* good;
    const char* extension;
    // True when the loader gave something, whatever that is for its kind, so that one loop can
    // judge them all.
    std::function<bool(const std::string& path)> loads;
};

TEST_F(DamagedFiles, AMissingOrCutFileOfEveryKindGivesNothingAndOneLineNamingIt) {
    sample::useFixtures();
    sample::registerReaders();
    // A skeleton needs two files, so it has two rows, each of which spoils one and leaves the
    // other good.
    const Kind kinds[] = {
        {"Sample/Showcase.csb", ".csb", [](auto& path) { return layout::load(path) != nullptr; }},
        {"Sample/Showcase.json", ".json", [](auto& path) { return layout::load(path) != nullptr; }},
        {"Sample/sky.png", ".png", [](auto& path) { return Texture::load(path) != nullptr; }},
        {"sound/touch.mp3", ".mp3", [](auto& path) { return audio::playEffect(path) != 0; }},
        {"Sample/cat.json", ".json", [](auto& path) { return Skeleton::create(path, "Sample/cat.atlas") != nullptr; }},
        {"Sample/cat.atlas", ".atlas", [](auto& path) { return Skeleton::create("Sample/cat.json", path) != nullptr; }},
        {"Images/gameplay/Parkour/Tile/BeachTile.tmx", ".tmx",
         [](auto& path) { return TileMap::create(path) != nullptr; }},
        {"Sample/sparks.plist", ".plist", [](auto& path) { return !readValueList(path).isNull(); }},
    };
    allowErrors();
    // The number keeps names apart where kinds share an extension: the two .json rows write
    // cut2.json and cut5.json.
    for (int number = 0; const Kind& kind : kinds) {
        SCOPED_TRACE(kind.good);
        const std::string good = files::read(kind.good).value();
        // Without this, a loader that always fails would pass the checks below.
        ASSERT_TRUE(kind.loads(files::fullPath(kind.good)));
        const std::string name = std::to_string(++number) + kind.extension;
        const std::string missing = dataFolder() + "missing" + name, cut = dataFolder() + "cut" + name;
        // Half the bytes, rounded down: 1001 bytes leave 500.
        files::write(cut, good.substr(0, good.size() / 2));
        for (const std::string& path : {missing, cut}) {
            EXPECT_FALSE(kind.loads(path)) << path;
            EXPECT_EQ(timesLogged(path), 1) << path;
        }
    }
}

}  // namespace
