// plovrin: the desktop game.
#include <algorithm>
#include <CLI/CLI.hpp>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "characters/CharacterCatalogue.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SessionRecorder.h"
#include "platform/store/SqliteStore.h"
#include "scenes/Scenes.h"
#ifdef PLOVRIN_HAVE_ART
#include "art/Art.h"
#endif

namespace {

constexpr const char* kVersion = "Plovrin 0.1";

std::string defaultStorePath() {
    char* folder = SDL_GetPrefPath("Plovrin", "Plovrin");
    std::string path = folder ? std::string(folder) + "plovrin.db" : "plovrin.db";
    SDL_free(folder);
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plovrin, the desktop game. Click or touch to play; Space or Enter hops, Escape is Back, F11 is full screen."};
    std::string storePath, recordPath;
    plat::SdlOptions options;
    app.set_version_flag("--version", kVersion);
    app.add_option("--store", storePath, "the save file (default: plovrin.db in the user's data folder)");
    app.add_option("--window", "window size in pixels, WxH (default 1280x720)")
        ->check([&](const std::string& s) -> std::string {
            int w = 0, h = 0;
            char x = 0, extra = 0;
            if (std::sscanf(s.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 1 || h < 1)
                return "expected WxH, like 1280x720";
            options.width = w;
            options.height = h;
            return {};
        });
    app.add_flag("--verbose", options.verbose, "print the game's log");
    app.add_flag("--accelerated", options.accelerated, "draw through the graphics driver (more memory, less CPU)");
    app.add_option("--record", recordPath, "write the session as a scenario script that plovrin-sim replays");
    app.add_option("--ad-fill", options.ads.fillRate, "chance that a house ad loads, 0 to 1 (default 1)")->check(CLI::Range(0.0, 1.0));
    app.add_option("--ad-delay", options.ads.loadDelay, "seconds a house ad takes to load (default 0.5)")->check(CLI::Range(0.0, 60.0));
    CLI11_PARSE(app, argc, argv);

    std::string error;
    auto platform = plat::SdlPlatform::open(options, &error);
    if (!platform) {
        std::fprintf(stderr, "plovrin: %s\n", error.c_str());
        return 1;
    }
    std::unique_ptr<eng::Store> store = plat::openSqliteStore(storePath.empty() ? defaultStorePath() : storePath, &platform->device());

    // The house ads promote the game's own characters.
    std::vector<plat::LocalAdNetwork::Promo> promos;
    for (auto& c : CharacterCatalogue::characters()) {
        if (c.prizeSprite.empty()) continue;
        std::string name(c.menuName.empty() ? c.name : c.menuName);
        std::replace(name.begin(), name.end(), '\n', ' ');
        promos.push_back({std::move(name), std::string(c.prizeSprite)});
    }
    platform->ads().setPromos(std::move(promos));

    eng::Engine engine(platform->services(*store));
    engine.setDrawer(&platform->drawer());
#ifdef PLOVRIN_HAVE_ART
    // Without the art every sprite is drawn as a coloured box and every sound is silent; the game still plays.
    art::registerArt(engine);
#endif
    platform->audio().addClips(engine.resources());
    registerScenes(engine);

    // Space and Enter tap the road where its tap area is.
    platform->input().setTapPoint([&engine]() { return keyTapPoint(engine); });

    plat::SessionRecorder recorder;
    if (!recordPath.empty() && !recorder.open(recordPath, &error)) {
        std::fprintf(stderr, "plovrin: %s\n", error.c_str());
        return 1;
    }
    if (recorder.active())
        recorder.start(platform->seedUsed(), engine.clock().now(), engine.screen().deviceOrientation(),
                       options.ads.fillRate >= 1.0, options.ads.fillRate >= 1.0);
    launchGame(engine);
    int closes = 0, earns = 0;
    while (!platform->quitRequested()) {
        platform->pumpEvents();
        float dt = platform->frameTime();
        if (recorder.active()) {
            recorder.frame(engine, dt, platform->ads().earns() != earns, platform->ads().closes() != closes);
            earns = platform->ads().earns();
            closes = platform->ads().closes();
        }
        engine.step(dt);
        platform->endFrame();
    }
    recorder.finish();
    return 0;
}
