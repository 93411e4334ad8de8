// plovrin-web: the game in a browser page. The page loads the atlas and the sound list, then runs main,
// which starts the game and hands the frames to the browser's animation loop.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "art/Art.h"
#include "engine/Collider.h"
#include "engine/Renderers.h"
#include "platform/web/WebPlatform.h"
#include "replay/RunReplay.h"
#include "scenes/Scenes.h"

namespace {

struct Game {
    plat::WebPlatform platform;
    std::unique_ptr<eng::Engine> engine;
};

// Lives as long as the page: main returns to the browser, and the animation loop runs on it.
Game* game = nullptr;

void frame() { game->platform.frame(*game->engine); }

}  // namespace

// For the page's tests: the scene playing, an int in the save, a text on screen, the last run's code, and where
// an object (or the house ad's close button, "ad-close") is on the page, in CSS pixels.
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* plovrin_debug_scene() {
    static std::string scene;
    scene = game && game->engine ? game->engine->activeScene() : "";
    return scene.c_str();
}
// For the benchmark: a run at score 400, nine lanes built at that score beside the start's nine, the
// player at the start line where no lane reaches it (as the desktop's drawn-frame benchmark builds it).
EMSCRIPTEN_KEEPALIVE void plovrin_debug_dense_run() { startDenseRun(*game->engine); }
EMSCRIPTEN_KEEPALIVE void plovrin_debug_frame_stats(float* out) { game->platform.frameStats(out); }
// For the tests that compare pictures: hold the game on one frame, and draw it with nothing left out.
EMSCRIPTEN_KEEPALIVE void plovrin_debug_hold(int hold) { game->platform.holdSteps(hold != 0); }
EMSCRIPTEN_KEEPALIVE void plovrin_debug_draw_everything(int all) { game->platform.renderer().drawEverything(all != 0); }
// The engine's steps so far: sixty a second whatever the page's frame rate.
EMSCRIPTEN_KEEPALIVE double plovrin_debug_steps() {
    return game && game->engine ? double(game->engine->frameCount()) : 0;
}
// The code of the run played last, once it has ended (empty before): the native runner proves it.
EMSCRIPTEN_KEEPALIVE const char* plovrin_debug_last_run_code() {
    static std::string code;
    code = lastRunCode();
    return code.c_str();
}
// A text on screen, by its object's name; empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* plovrin_debug_text(const char* name) {
    static std::string text;
    eng::GameObject* obj = game && game->engine ? game->engine->find(name) : nullptr;
    const auto* mesh = obj && obj->activeInHierarchy() ? obj->get<eng::TextMesh>() : nullptr;
    text = mesh ? mesh->text : "";
    return text.c_str();
}
// The replay's figure on this page: the milliseconds a three-minute run (a figure standing 10,800 frames
// beside the traffic, as bench_replay plays it natively) takes to prove; negative if it did not play whole.
EMSCRIPTEN_KEEPALIVE double plovrin_debug_replay_ms() {
    RecordedRun run;
    run.seed = 7;
    run.day = 20820;
    run.character = "Normal Sheep";
    run.endFrame = 3 * 60 * 60;
    const double start = emscripten_get_now();
    const replay::Result r = replay::play(run);
    const double ms = emscripten_get_now() - start;
    return r.frames >= run.endFrame ? ms : -ms;
}
EMSCRIPTEN_KEEPALIVE const char* plovrin_debug_store_string(const char* key) {
    static std::string value;
    value = game && game->engine ? game->engine->store().getString(key, "") : "";
    return value.c_str();
}
EMSCRIPTEN_KEEPALIVE int plovrin_debug_store_int(const char* key) {
    return game && game->engine ? game->engine->store().getInt(key, 0) : 0;
}
EMSCRIPTEN_KEEPALIVE int plovrin_debug_where(const char* name, float* xy) {
    if (!game || !game->engine) return 0;
    eng::Vec2 at;
    const auto& ad = game->platform.ads().overlay();
    if (std::string_view(name) == "ad-close") {
        if (!ad.visible) return 0;
        const auto close = plat::LocalAdNetwork::cardLayout(game->engine->screen().size()).close;
        at = {close.x + close.w / 2, close.y + close.h / 2};
    } else {
        eng::GameObject* obj = game->engine->find(name);
        if (!obj || !obj->activeInHierarchy()) return 0;
        eng::Vec3 world = obj->position();
        if (auto* col = obj->get<eng::Collider>()) world = {col->worldCenter().x, col->worldCenter().y, 0};
        at = game->engine->worldToScreen(world);
    }
    eng::Vec2 page = game->platform.toPage(at);
    xy[0] = page.x;
    xy[1] = page.y;
    return 1;
}
}

int main() {
    game = new Game;
    std::string error;
    if (!game->platform.open(&error)) {
        std::fprintf(stderr, "plovrin: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& line : mendSave(*game->platform.services().store)) game->platform.device().log(line);

    game->engine = std::make_unique<eng::Engine>(game->platform.services());
    eng::Engine& engine = *game->engine;
    engine.setDrawer(&game->platform.drawer());
    // The manifest is built into the program; the atlas and the sounds are the page's own files.
    if (!art::registerArt(engine.resources(), "/art", &error, false)) engine.device().log(error);
    registerScenes(engine);
    replay::install();
    // A scene whose wiring is broken says so once in the log rather than failing silently.
    engine.checkScenesAsTheyLoad(true);

    game->platform.input().setTapPoint([&engine]() { return engine.keyTapPoint(); });

    launchGame(engine);
    // A challenge link the page was opened with is opened as the desktop's --challenge opens one; a link put
    // in the address later is opened as soon as the game is where it can be.
    if (std::string link = game->platform.takeOpeningLink(); !link.empty()) challengeAtLaunch(std::move(link));
    game->platform.onLink([&engine](std::string link) { challengeWhileRunning(engine, std::move(link)); });
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
