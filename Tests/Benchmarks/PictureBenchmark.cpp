#include <benchmark/benchmark.h>

#include <filesystem>

#include "Engine/Backend/ImageCodec.h"
#include "Engine/Graphics/Decoding.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Storage/Files.h"

using namespace engine;

namespace {

/// The arcade's backdrop: a large picture of few colours, as most of the game's are.
constexpr const char* kPicture = "sd/MiniGames/UICommon/ui_bg.png";

/// What a picture costs from its bytes to the pixels that the driver is given, all on one thread. The aim is to stay
/// far below a frame, since the first draw of a picture that was loaded in the same frame waits for it.
void decodeLargePicture(benchmark::State& state) {
    const std::optional<std::string> bytes = files::read(kPicture);
    if (!bytes) return state.SkipWithError("the baked content is missing");
    for (auto _ : state) {
        Decoding decoding(*bytes);
        decoding.runIfQueued();
        benchmark::DoNotOptimize(decoding.image().pixels().data());
    }
    state.counters["megapixels"] = benchmark::Counter(640 * 1440 / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(decodeLargePicture)->Unit(benchmark::kMillisecond);

/// What asking again for a picture that is already loaded costs, as frames and layouts do all the time: a packaged one
/// is answered from memory, and one that a download or the player wrote costs a look at whether its file has changed.
void loadLoadedPicture(benchmark::State& state) {
    std::string file = kPicture;
    const std::optional<std::string> bytes = files::read(kPicture);
    if (!bytes) return state.SkipWithError("the baked content is missing");
    if (state.range(0)) {
        file = std::filesystem::temp_directory_path() / "kelbra-benchmark-downloaded.png";
        if (!files::write(file, *bytes)) return state.SkipWithError("cannot write a picture");
    }
    const Ref<Texture> held = Texture::load(file);
    for (auto _ : state) benchmark::DoNotOptimize(Texture::load(file));
    if (state.range(0)) files::remove(file);
}
BENCHMARK(loadLoadedPicture)->ArgName("downloaded")->Arg(0)->Arg(1);

}  // namespace
