// plovrin: the desktop game.
#include <CLI/CLI.hpp>
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/sdl/SdlPlatform.h"
#include "scenes/Scenes.h"
#ifdef PLOVRIN_HAVE_ART
#include "art/Art.h"
#endif

#if __has_include("platform/store/SqliteStore.h")
#include "platform/store/SqliteStore.h"
constexpr bool kSqliteStore = true;
#else
#include "platform/store/MemoryStore.h"
constexpr bool kSqliteStore = false;
#endif

namespace {

constexpr const char* kVersion = "Plovrin 0.1";

std::string defaultStorePath() {
    char* folder = SDL_GetPrefPath("Plovrin", "Plovrin");
    std::string path = folder ? std::string(folder) + "plovrin.db" : "plovrin.db";
    SDL_free(folder);
    return path;
}

std::unique_ptr<eng::Store> openStore(const std::string& path, eng::Device& log) {
    if constexpr (kSqliteStore)
        return plat::openSqliteStore(path, &log);
    else
        return std::make_unique<plat::MemoryStore>();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plovrin, the desktop game."};
    std::string storePath;
    std::string window = "1280x720";
    plat::SdlOptions options;
    app.set_version_flag("--version", kVersion);
    app.add_option("--store", storePath, "the save file (default: plovrin.db in the user's data folder)");
    app.add_option("--window", window, "window size in pixels, WxH")
        ->check([&](const std::string& s) -> std::string {
            int w = 0, h = 0;
            char x = 0, extra = 0;
            if (std::sscanf(s.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 1 ||
                h < 1)
                return "expected WxH, like 1280x720";
            options.width = w;
            options.height = h;
            return {};
        });
    app.add_flag("--verbose", options.verbose, "print the game's log");
    CLI11_PARSE(app, argc, argv);

    std::string error;
    auto platform = plat::SdlPlatform::open(options, &error);
    if (!platform) {
        std::fprintf(stderr, "plovrin: %s\n", error.c_str());
        return 1;
    }
    std::unique_ptr<eng::Store> store = openStore(storePath.empty() ? defaultStorePath() : storePath, platform->device());

    eng::Engine engine(platform->services(*store));
    engine.setDrawer(&platform->drawer());
#ifdef PLOVRIN_HAVE_ART
    // Without the art every sprite is drawn as a coloured box and every sound is silent; the game still plays.
    art::registerArt(engine);
#endif
    platform->audio().addClips(engine.resources());
    registerScenes(engine);
    launchGame(engine);
    while (!platform->quitRequested()) {
        platform->pumpEvents();
        engine.step(platform->frameTime());
        platform->endFrame();
    }
    return 0;
}
