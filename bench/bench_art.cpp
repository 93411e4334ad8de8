// The art's share of launch to first frame: reading the manifest and the sound pack into the resources, and
// decoding the atlas image the way the renderer's image loader does (libpng, RGBA).
#include <benchmark/benchmark.h>
#include <png.h>

#include <vector>

#include "art/Art.h"
#include "engine/Resources.h"

namespace {

void BM_RegisterArt(benchmark::State& state) {
    const std::string dir = art::findArtDirectory();
    if (dir.empty()) {
        state.SkipWithError("no art found");
        return;
    }
    for (auto _ : state) {
        eng::Resources r;
        benchmark::DoNotOptimize(art::registerArt(r, dir));
    }
}
BENCHMARK(BM_RegisterArt)->Unit(benchmark::kMillisecond);

void BM_DecodeAtlas(benchmark::State& state) {
    eng::Resources r;
    if (!art::registerArt(r, art::findArtDirectory())) {
        state.SkipWithError("no art found");
        return;
    }
    std::vector<uint8_t> pixels;
    for (auto _ : state) {
        png_image p{};
        p.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_file(&p, r.atlasImage().c_str());
        p.format = PNG_FORMAT_RGBA;
        pixels.resize(PNG_IMAGE_SIZE(p));
        png_image_finish_read(&p, nullptr, pixels.data(), 0, nullptr);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_DecodeAtlas)->Unit(benchmark::kMillisecond);

}  // namespace
