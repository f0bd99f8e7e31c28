/*
 * Reads a particle file into a recipe, checking values on the way. The readers share one `Fields`,
 * which notes the first bad key and lets reading go on, so the verdict can wait until the end. One
 * bad key rejects the whole file, and the log names it.
 */
#include "Engine/Graphics/ParticleRecipe.h"

#include <charconv>

#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/ValueList.h"

namespace engine {
namespace {

constexpr int kMostParticles = 5000;
constexpr float kLargestNumber = 1e6;

/// Reads a file's entries, and remembers the first key whose value makes no sense.
class Fields {
public:
    explicit Fields(const Value& root) : root_(root) {}

    const std::string& badKey() const { return badKey_; }
    void require(bool sound, const std::string& key) {
        if (!sound && badKey_.empty()) badKey_ = key;
    }

    float number(const std::string& key, float otherwise = 0) {
        const float value = root_[key].isNull() ? otherwise : root_[key].asFloat();
        // Written so that NaN fails as well, since a comparison with it is false.
        require(std::abs(value) <= kLargestNumber, key);
        return value;
    }

    // A missing key reads as 0, so a spread without its "Variance" key is an exact number.
    ParticleRecipe::Spread spread(const std::string& key) { return {number(key), number(key + "Variance")}; }

    Color color(const std::string& key, Color otherwise) {
        return root_[key].isNull() ? otherwise : parseColor(root_[key].asString(), key);
    }

    std::vector<Color> colors(const std::string& key) {
        std::vector<Color> result;
        for (const Value& item : root_[key].asVector()) result.push_back(parseColor(item.asString(), key));
        return result;
    }

private:
    Color parseColor(std::string text, const std::string& key) {
        // A colour without alpha is opaque: "#ff8000" becomes "#ff8000ff".
        if (text.size() == 7) text += "ff";
        uint32_t rgba = 0;
        const char* end = text.data() + text.size();
        // The length is tested first, so the characters read after it exist. Parsing must reach
        // the end, which rejects a text with a character that is no hexadecimal digit.
        require(text.size() == 9 && text[0] == '#' && std::from_chars(&text[1], end, rgba, 16).ptr == end, key);
        // The low byte is alpha: "#ff800080" gives the colour ff8000 with an alpha of 128.
        return Color::hex(rgba >> 8).withAlpha(rgba & 255);
    }

    const Value& root_;
    std::string badKey_;
};

void readEmission(Fields& fields, ParticleRecipe& recipe) {
    // A missing count reads as 0, which the next check refuses.
    const float most = fields.number("maxParticles");
    fields.require(most >= 1 && most <= kMostParticles, "maxParticles");
    recipe.life = fields.spread("life");
    fields.require(recipe.life.mean > 0, "life");
    // Past this line `most` fits an int and the mean life is above 0, so the conversion and the
    // division below are sound.
    if (!fields.badKey().empty()) return;
    recipe.maxParticles = most;
    recipe.duration = fields.number("duration", -1);
    // The default rate replaces particles as fast as they die on average: 100 particles with a
    // mean life of 2 give 50.
    recipe.emissionRate = fields.number("emissionRate", most / recipe.life.mean);
    fields.require(recipe.emissionRate > 0, "emissionRate");
}

void readMotion(Fields& fields, ParticleRecipe& recipe) {
    recipe.x = fields.spread("x");
    recipe.y = fields.spread("y");
    recipe.angle = fields.spread("angle");
    recipe.speed = fields.spread("speed");
    recipe.gravity = {fields.number("gravityX"), fields.number("gravityY")};
    recipe.radialAcceleration = fields.spread("radialAcceleration");
    recipe.tangentialAcceleration = fields.spread("tangentialAcceleration");
    recipe.drag = fields.number("drag");
    fields.require(recipe.drag >= 0, "drag");
    recipe.rotation = fields.spread("rotation");
    recipe.spin = fields.spread("spin");
}

void readLook(Fields& fields, ParticleRecipe& recipe) {
    recipe.startSize = fields.spread("startSize");
    recipe.startColor = fields.color("startColor", kWhite);
    // Without an end colour the start colour is used, so the two are equal.
    recipe.endColor = fields.color("endColor", recipe.startColor);
    recipe.colors = fields.colors("colors");
    recipe.fadeIn = fields.number("fadeIn");
    recipe.fadeOut = fields.number("fadeOut");
}

std::string findTexture(const std::string& name, const std::string& particleFile) {
    // A texture beside the particle file wins over one found by the bare name.
    const std::string beside = files::folderOf(particleFile) + name;
    return files::exists(beside) ? beside : name;
}

}  // namespace

float ParticleRecipe::Spread::pick() const {
    // A mean of 10 with a variance of 2 gives values from 8 to 12; without variance no random
    // number is drawn.
    return variance == 0 ? mean : mean + variance * Random::between(-1, 1);
}

std::optional<ParticleRecipe> ParticleRecipe::read(const std::string& file) {
    const Value root = readValueList(file);
    if (root.isNull()) return std::nullopt;
    // `fields` keeps a reference to `root`, which must outlive it.
    Fields fields(root);
    ParticleRecipe recipe;
    readEmission(fields, recipe);
    readMotion(fields, recipe);
    readLook(fields, recipe);
    // Left unset when the key is absent, so that a missing end size differs from one of 0.
    if (!root["endSize"].isNull()) recipe.endSize = fields.spread("endSize");
    recipe.additive = root["additive"].asBool();
    recipe.followsEmitter = root["followsEmitter"].asBool();
    recipe.texture = findTexture(root["texture"].asString(), file);
    fields.require(files::exists(recipe.texture), "texture");
    if (fields.badKey().empty()) return recipe;
    log::error("damaged particle file %s: bad or missing \"%s\"", file.c_str(), fields.badKey().c_str());
    return std::nullopt;
}

}  // namespace engine
