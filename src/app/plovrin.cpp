// plovrin: the desktop game.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/common/BoardUrl.h"
#include "platform/sdl/HttpBoardLink.h"
#include "platform/sdl/SavePath.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/store/SqliteStore.h"
#include "replay/RunReplay.h"
#include "scenes/Scenes.h"
#include "sim/ArgChecks.h"
#include "sim/SessionRecorder.h"
#include "sim/Values.h"
#ifdef PLOVRIN_HAVE_ART
#include "art/Art.h"
#endif

namespace {

constexpr const char* kVersion = "Plovrin 0.1";

// SIGHUP (the terminal closed) ends the game the way SIGTERM does: the loop stops and the save closes cleanly.
volatile std::sig_atomic_t hungUp = 0;
void onHangUp(int) { hungUp = 1; }

// A number the options take is written in decimal, as a script's are: CLI11 would read 0x10 as 16 and let
// NaN through its range.
std::string decimalNumber(const std::string& s) {
    double v = 0;
    return sim::parseFloat(s, v) && std::isfinite(v) ? std::string() : "must be a decimal number, like 0.5";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Plovrin, the desktop game. Click or touch to play; Space or Enter hops, Escape is Back, F11 is full screen."};
    std::string storePath, recordPath;
    plat::SdlOptions options;
    app.set_version_flag("--version", kVersion);
    app.add_option("--store", storePath, "the save file (default: plovrin.db in the user's data folder)")
        ->check([](const std::string& v) {
            return v.empty() ? std::string("the save file name is empty") : plat::notASaveFile(v);
        });
    app.add_option("--window", "window size in pixels, WxH (default 1280x720)")
        ->check([&](const std::string& s) -> std::string {
            int w = 0, h = 0;
            char x = 0, extra = 0;
            if (std::sscanf(s.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 1 || h < 1)
                return "expected WxH, like 1280x720";
            if (w > plat::SdlWindow::kMaxSide || h > plat::SdlWindow::kMaxSide)
                return "at most " + std::to_string(plat::SdlWindow::kMaxSide) + " pixels a side";
            options.width = w;
            options.height = h;
            return {};
        });
    app.add_flag("--verbose", options.verbose, "print the game's log");
    app.add_flag("--accelerated", options.accelerated, "draw through the graphics driver (more memory, less CPU)");
    app.add_option("--record", recordPath, "write the session as a scenario script that plovrin-sim replays")
        ->check([](const std::string& v) {
            return v.empty() ? std::string("the record file name is empty") : sim::cannotOpenFor(v, "writing");
        });
    const CLI::Validator decimal(decimalNumber, "DECIMAL");
    app.add_option("--ad-fill", options.ads.fillRate, "chance that a house ad loads, 0 to 1 (default 1)")
        ->check(decimal)
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--ad-delay", options.ads.loadDelay, "seconds a house ad takes to load (default 0.5)")
        ->check(decimal)
        ->check(CLI::Range(0.0, 60.0));
    std::string challenge;
    app.add_option("--challenge", challenge, "race a friend's run: their challenge link or code, opened at the menu");
    plat::BoardUrl board;
    std::string boardAddress;
    app.add_option(
           "--board", boardAddress,
           "the online board's address (http:// or https://): runs of the day's road and challenge results go there")
        ->check([&board](const std::string& v) { return plat::parseBoardUrl(v, board); });
    // A bad argument is a usage error, status 2, whatever CLI11's own code for it.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }

    std::string error;
    auto platform = plat::SdlPlatform::open(options, &error);
    if (!platform) {
        std::fprintf(stderr, "plovrin: %s\n", error.c_str());
        return 1;
    }
    std::unique_ptr<eng::Store> store = plat::openSqliteStore(storePath.empty() ? plat::defaultStorePath() : storePath,
                                                              &platform->device());
    for (const std::string& line : mendSave(*store)) platform->device().log(line);

    // Without --board the game has no board: nothing is sent and nothing waits to be.
    std::unique_ptr<plat::HttpBoardLink> boardLink;
    eng::Services services = platform->services(*store);
    if (!boardAddress.empty()) services.board = (boardLink = std::make_unique<plat::HttpBoardLink>(board)).get();
    eng::Engine engine(services);
    engine.setDrawer(&platform->drawer());
#ifdef PLOVRIN_HAVE_ART
    // Without the art every sprite is drawn as a coloured box and every sound is silent; the game still plays.
    art::registerArt(engine);
#endif
    platform->audio().addClips(engine.resources());
    registerScenes(engine);
    replay::install();
    // A scene whose wiring is broken says so once in the log rather than failing silently.
    engine.checkScenesAsTheyLoad(true);

    platform->input().setTapPoint([&engine]() { return engine.keyTapPoint(); });

    sim::SessionRecorder recorder;
    if (!recordPath.empty() && !recorder.open(recordPath, &error)) {
        std::fprintf(stderr, "plovrin: %s\n", error.c_str());
        return 1;
    }
    if (recorder.active())
        recorder.start(platform->seedUsed(), engine.clock().now(), engine.screen().deviceOrientation(),
                       options.ads.fillRate >= 1.0, options.ads.fillRate >= 1.0);
    launchGame(engine);
    if (!challenge.empty()) challengeAtLaunch(challenge);
    std::signal(SIGHUP, onHangUp);
    int closes = 0, earns = 0;
    auto record = [&] {
        if (!recorder.active()) return;
        recorder.frame(engine, float(plat::FixedStep::kStepSeconds), platform->ads().earns() != earns,
                       platform->ads().closes() != closes);
        earns = platform->ads().earns();
        closes = platform->ads().closes();
    };
    auto* save = dynamic_cast<plat::CachedStore*>(store.get());
    while (!platform->quitRequested() && !hungUp) {
        platform->pumpEvents();
        platform->runFrame(engine, record);
        if (save) save->keepUp(std::chrono::steady_clock::now());
    }
    recorder.finish();
    return 0;
}
