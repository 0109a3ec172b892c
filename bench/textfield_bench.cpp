// Cost of the text widget's redraw with the generated font: one dialogue line
// drawn whole, and the same line typed in letter by letter (one redraw per letter).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "plat/Assets.h"
#include "terrain/TerrainFactory.h"
#include "text/KeltoTextField.h"

namespace {

const std::string kLine = "Kelto, the barrier is failing. Walk to the glowing exit before the rats reach you!";

// Puts the generated font in place for one run and takes it away after, so that no
// texture outlives the run.
struct FontInPlace {
    FontInPlace() {
        plat::Assets::setRoot(KELTO_DATA_DIR);
        kelto::TerrainFactory::loadFont();   // a missing font is reported as a skipped run
    }
    ~FontInPlace() { kelto::TerrainFactory::bitmapFont.reset(); }
    explicit operator bool() const { return kelto::TerrainFactory::bitmapFont != nullptr; }
};

void BM_TextFieldSetLine(benchmark::State& state) {
    const FontInPlace font;
    if (!font) return state.SkipWithError("the generated font is missing");
    auto field = kelto::KeltoTextField::create(10, 1, 225, 70, 19, 0xFFFFFF);
    for (auto _ : state) field->setText(kLine);
}
BENCHMARK(BM_TextFieldSetLine);

void BM_TextFieldTypeLine(benchmark::State& state) {
    const FontInPlace font;
    if (!font) return state.SkipWithError("the generated font is missing");
    auto field = kelto::KeltoTextField::create(10, 1, 225, 70, 19, 0xFFFFFF);
    for (auto _ : state)
        for (std::size_t n = 1; n <= kLine.size(); ++n) field->setText(kLine.substr(0, n));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kLine.size()));
}
BENCHMARK(BM_TextFieldTypeLine);

} // namespace
