/*
 * Loads a map of 2 by 3 tiles and checks its objects, its drawn pixels and how broken maps are
 * refused. The fixture writes the picture and the map anew for each test, so a test may overwrite
 * them. The map file counts pixels from the top, while the engine gives units from the bottom,
 * with two pixels to a unit.
 */
#include "Engine/TileMap/TileMap.h"

#include "Engine/Graphics/Screenshot.h"
#include "Tests/Driver/EngineTest.h"

using namespace engine;
using namespace driver;

namespace {

constexpr Color kRed(255, 0, 0), kBlue(0, 0, 255);
constexpr std::string_view kMap = R"(<map width="2" height="3" tilewidth="20" tileheight="20">
  <tileset firstgid="1" tilewidth="20" tileheight="20"><image source="tiles.png"/></tileset>
  <layer name="Road"><data encoding="csv">1,0,
    2,2,
    2,1</data></layer>
  <objectgroup name="Props"><object type="11" x="20" y="4" width="10" height="16"/></objectgroup>
</map>)";

class TileMaps : public EngineTest {
protected:
    TileMaps() {
        Image tiles(40, 20, kRed);
        // Paints the right half blue, so that tile 1 is red and tile 2 is blue.
        for (int pixel = 0; pixel < 400; ++pixel) tiles.at(20 + pixel % 20, pixel / 20) = kBlue;
        tiles.save(dataFolder() + "tiles.png");
        files::write(file, kMap);
    }

    const std::string file = dataFolder() + "road.tmx";
};

TEST_F(TileMaps, ObjectsAreInUnitsFromTheBottom) {
    const Ref<TileMap> map = TileMap::create(file);
    ASSERT_TRUE(map && map->objectGroup("Props"));
    // The object ends 4 + 16 = 20 pixels below the top of a map 60 high, so its lower edge is 40
    // pixels, or 20 units, above the bottom.
    EXPECT_EQ(map->objectGroup("Props")->at(0).area, Rect(10, 20, 5, 8));
    EXPECT_EQ(map->objectGroup("Props")->at(0).type, "11");
    EXPECT_EQ(map->layer("Road")->contentSize(), Size(20, 30));
    EXPECT_EQ(map->objectGroup("Road"), nullptr);
}

TEST_F(TileMaps, ALayerOutlivesItsMapAndDrawsUprightWithoutSeams) {
    // The map is gone after this statement; only its layer stays, held by the scene.
    Node* layer = emptyScene().addChild(TileMap::create(file)->layer("Road"));
    layer->setScale(4);
    step();
    const Image screen = takeScreenshot(1);
    const auto at = [&](int x, int y) { return screen.at(x, screen.height() - 1 - y); };
    // A tile is now 10 * 4 = 40 pixels wide. This point is in the top left tile; the next one is
    // in the empty place beside it.
    EXPECT_EQ(at(20, 100), kRed);
    EXPECT_EQ(at(60, 100), kBlack);
    EXPECT_EQ(at(79, 20), kRed) << "the next tile of the picture bleeds in";
    EXPECT_EQ(at(0, 20), kBlue) << "the tile before it bleeds in";
}

TEST_F(TileMaps, WhatDoesNotFitIsRefusedWithOneLine) {
    const std::pair<std::string, std::string> faults[] = {
        {"2,1<", "2<"}, {"2,1<", "2,3<"}, {"2,1<", "2,x<"}, {"width=\"2\"", "width=\"0\""}, {"</map>", ""}};
    expectError("road.tmx");
    for (const auto& [sound, broken] : faults) {
        // The faults in turn: a tile too few, a tile number beyond the picture, a letter for a
        // number, no width, and a missing end tag.
        files::write(file, std::string(kMap).replace(kMap.find(sound), sound.size(), broken));
        EXPECT_FALSE(TileMap::create(file)) << broken;
    }
    EXPECT_EQ(timesLogged("road.tmx"), std::ssize(faults));
}

TEST_F(TileMaps, DamagedCopiesDoNoHarm) {
    Scene& scene = emptyScene();
    forDamagedCopies(file, "copy.tmx", [&](const std::string& path) {
        // A copy that still loads is added to the scene, so that the screenshot draws it too.
        if (const Ref<TileMap> map = TileMap::create(path)) scene.addChild(map);
    });
    takeScreenshot(1);
}

}  // namespace
