// The aim: a fill, and a stroke's move event, in under 8 ms, however much is already drawn.
#include <benchmark/benchmark.h>

#include "Coloring/Canvas/ColorinFillCards.h"
#include "Coloring/Canvas/DrawPenCanvas.h"
#include "Coloring/Draw/Pens.h"

using namespace engine;
using namespace PictorDraw;

namespace {

/// Drawing is queued. Reading a pixel that depends on the texture waits until the driver has really done it.
void finishDrawing(RenderTexture* texture) {
    const Ref<RenderTexture> probe = RenderTexture::create({1, 1});
    probe->capture(texture);
    benchmark::DoNotOptimize(probe->toImage());
}

void fillingTheLawnOfACard(benchmark::State& state) {
    files::addSearchPath("sd");
    const auto card = ColorinFillCards::create(310, 232);
    card->setCard(&resources().getBooks().front().cards.front());
    card->getCardRenderTexture()->setPosition(0, 0);
    for (auto _ : state) {
        card->setFillColor(resources().randomColor());
        card->fillWithColorAt({100, 8});
        finishDrawing(card->getCardRenderTexture());
    }
}
BENCHMARK(fillingTheLawnOfACard)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.2);

/// A fast finger, at 60 units a frame, with each kind of pen at its widest.
void oneMoveOfAStroke(benchmark::State& state) {
    files::addSearchPath("sd");
    const auto canvas = DrawPenCanvas::create(320, 511);
    PenSettings pens{.penType = static_cast<int>(state.range(0))};
    pens.setWidth(2.5f);
    canvas->setBrush(pens.makeBrush());
    canvas->getRenderTexture()->setPosition(0, 0);
    for (auto _ : state) {
        const Vec2 from(Random::between(0, 270), Random::between(0, 470));
        canvas->touchMovedAtPoint(from, from + Vec2(48, 36));
        finishDrawing(canvas->getRenderTexture());
    }
}
BENCHMARK(oneMoveOfAStroke)
    ->DenseRange(0, kPenTypeCount - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinWarmUpTime(0.2);

}  // namespace
