// Draws a baked layout or skeleton to a picture file, at any frames of an animation and any window sizes.
#include <cstdio>

#include "Engine/Engine.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Screenshot.h"
#include "Engine/Skeleton/Skeleton.h"

using namespace engine;

namespace {

// The defaults named here are set in parse, so a change to one needs the same change in the other.
constexpr char kUsage[] = R"(usage: preview FILE OUT.png [options]
  FILE is a layout (.csb) or a skeleton (.json) below the assets' "sd" folder.
  --animation A,B   plays these one after another
  --frame 0,10,20   one picture for each of these frames of the last animation (default: its end)
  --size 320x480,.. one picture for each window size (default: 320x568)
  --at X,Y          where its origin lies (default: the centre, but a window-sized layout's corner)
  --zoom 2          pixels to a unit
  --assets DIR      an absolute folder to use instead of "sd"
  --outline         frames every node that has a size
  --atlas FILE      a skeleton's atlas (default: the same stem)
  --scale 0.5       a skeleton's creation scale
)";
constexpr Color kBackground = Color::hex(0xdcd8e6);
constexpr Color kOutline(255, 0, 128, 200);
constexpr int kGap = 8;

using Options = std::map<std::string, std::string>;

// Finds each separator in turn, with the end of the text closing the last part. "0,10" gives "0"
// and "10", an empty text gives no parts, and a separator at the very end adds no empty one.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
    }
    return parts;
}

// Takes "320x568" and "12,40" alike. A malformed text only logs an error: the run goes on with
// what was read, and main's listener makes it end in failure.
Vec2 toPair(const std::string& text) {
    Vec2 pair;
    if (std::sscanf(text.c_str(), "%f%*[x,]%f", &pair.x, &pair.y) != 2) log::error("not a pair: %s", text.c_str());
    return pair;
}

// Expects the arguments without the program's name. Every option is entered with its default
// first, so the map also tells which names are known, and later lookups by at() find their key.
std::optional<Options> parse(std::span<char*> arguments) {
    if (arguments.size() < 2) return std::nullopt;
    const std::string file = arguments[0];
    Options options{{"file", file},
                    {"out", arguments[1]},
                    {"--animation", ""},
                    {"--frame", "end"},
                    {"--size", "320x568"},
                    {"--at", ""},
                    {"--zoom", "2"},
                    {"--outline", ""},
                    {"--assets", "sd"},
                    {"--scale", "0.5"},
                    {"--atlas", file.substr(0, file.rfind('.')) + ".atlas"}};
    for (size_t i = 2; i < arguments.size(); ++i) {
        const std::string name = arguments[i];
        const bool takesValue = name != "--outline";
        // The value is the next argument, so a name that comes last without one is refused. For
        // --outline the index stays put and its own name is stored, which is enough to make it
        // non-empty and so switched on.
        if (!options.contains(name) || (takesValue && ++i == arguments.size())) return std::nullopt;
        options[name] = arguments[i];
    }
    return options;
}

class Outlines : public Node {
public:
    explicit Outlines(Node* subject) : subject_(subject) {}

private:
    void draw(Renderer& renderer, const Affine& transform) override {
        subject_->walk([&](Node& node) {
            const Rect box = node.worldBoundingBox();
            const auto [width, height] = box.size;
            for (const Rect& edge : {Rect(0, 0, width, 1), Rect(0, height - 1, width, 1), Rect(0, 0, 1, height),
                                     Rect(width - 1, 0, 1, height)}) {
                // The edges are one unit thick and lie inside the box: one of 100 by 40 has its
                // far strips at 39 and 99. A node without width and height gets strips of no area,
                // so it leaves no mark.
                renderer.fillRect(transform * Affine::translation(box.origin), edge, kOutline);
            }
        });
    }

    // Not owned: the scene that stage builds holds the subject as well as this node.
    Node* subject_;
};

/// What is previewed, and how to start one of its animations, which gives the animation's length in seconds.
struct Subject {
    // Null where a layout failed to load; play is then unset too, so this has to be checked first.
    Ref<Node> node;
    std::function<float(const std::string&)> play;
};

Subject loadSkeleton(const Options& options) {
    const auto skeleton =
        Skeleton::create(options.at("file"), options.at("--atlas"), atof(options.at("--scale").c_str()));
    // An unknown animation logs an error and counts as zero seconds long, so a picture is still
    // taken though the run ends in failure.
    return {skeleton, [skeleton](const std::string& animation) {
                const TrackEntry* entry = skeleton->setAnimation(0, animation, false);
                if (!entry) log::error("no animation \"%s\"", animation.c_str());
                return entry ? entry->duration : 0;
            }};
}

Subject loadLayout(const std::string& file) {
    const auto root = layout::load(file);
    if (!root) return {};
    const auto timeline = Timeline::load(file);
    timeline->runOn(root);
    return {root, [timeline](const std::string& name) { return timeline->play(name) ? timeline->duration(name) : 0; }};
}

void step(long frames) {
    while (frames-- > 0) director().step();
}

Ref<Scene> stage(const Ref<Node>& node, const Options& options) {
    auto scene = Scene::create();
    scene->addChild(ColorLayer::create(kBackground));
    scene->addChild(node);
    if (!options.at("--at").empty()) {
        node->setPosition(toPair(options.at("--at")));
    } else if (node->contentSize() != windowSize()) {
        // Brings the middle of the content to the middle of the window, whatever the anchor. With
        // a window of 320 by 568, a node of 100 by 40 anchored at (0, 0) goes to (110, 264).
        node->setPosition(windowSize().center() - node->contentSize().at(Vec2(0.5f, 0.5f) - node->anchor()));
    }
    if (!options.at("--outline").empty()) scene->addChild(make<Outlines>(node.get()));
    return scene;
}

// Loads the subject afresh for each picture, so no animation state carries over from the one
// before. The design size is set first because stage places the node by the window's size.
std::optional<Image> shoot(const Options& options, Vec2 size, const std::string& frame) {
    director().setDesignSize({size.x, size.y});
    const std::string& file = options.at("file");
    // Without an atlas file, anything that is not a .csb is loaded as a layout too.
    const bool isSkeleton = !file.ends_with(".csb") && files::exists(options.at("--atlas"));
    const Subject subject = isSkeleton ? loadSkeleton(options) : loadLayout(file);
    if (!subject.node) return std::nullopt;
    director().replaceScene(stage(subject.node, options));
    step(1);
    long length = 0;
    for (const std::string& animation : split(options.at("--animation"), ',')) {
        // Plays out the animation before, and does nothing for the first. With A of 30 frames and
        // B of 60, frame 10 is reached by 30 steps of A and 10 of B, and "end" by 30 and 60.
        step(length);
        length = std::lround(subject.play(animation) * kFramesPerSecond);
    }
    step(frame == "end" ? length : atol(frame.c_str()));
    return takeScreenshot(atof(options.at("--zoom").c_str()));
}

Image sideBySide(const std::vector<Image>& shots) {
    // Starts one gap short, as the loop adds a gap for every shot: three of 100 give 316, which is
    // 300 and two gaps. Needs at least one shot, which preview checks.
    int width = -kGap;
    int height = 0;
    for (const Image& shot : shots) {
        width += shot.width() + kGap;
        height = std::max(height, shot.height());
    }
    Image sheet(width, height, kWhite);
    int left = 0;
    for (const Image& shot : shots) {
        for (int row = 0; row < shot.height(); ++row) {
            for (int column = 0; column < shot.width(); ++column) sheet.at(left + column, row) = shot.at(column, row);
        }
        left += shot.width() + kGap;
    }
    return sheet;
}

// The pictures run from left to right by size, and by frame within each size. One that cannot be
// made ends the run with nothing saved.
bool preview(const Options& options) {
    std::vector<Image> shots;
    for (const std::string& size : split(options.at("--size"), ',')) {
        for (const std::string& frame : split(options.at("--frame"), ',')) {
            auto shot = shoot(options, toPair(size), frame);
            if (!shot) return false;
            shots.push_back(std::move(*shot));
        }
    }
    return !shots.empty() && sideBySide(shots).save(options.at("out"));
}

}  // namespace

int main(int count, char** arguments) {
    const auto options = parse(std::span(arguments, count).subspan(1));
    if (!options) {
        std::fputs(kUsage, stderr);
        return EXIT_FAILURE;
    }
    // Static, so that the listener can set it without a capture. It is read after the shutdown, so
    // errors logged there count as well.
    static bool failed = false;
    log::setListener([](log::Level level, const std::string&) { failed |= level == log::Level::Error; });
    files::addSearchPath(options->at("--assets"));
    layout::ignoreClasses();
    const bool saved = preview(*options);
    director().shutDown();
    return saved && !failed ? EXIT_SUCCESS : EXIT_FAILURE;
}
