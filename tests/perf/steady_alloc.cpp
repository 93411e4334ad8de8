// Counts heap allocations, SDL's included, in steady run frames once the lanes are built: headless, headless
// with a hop every 24 frames, and drawn by the software renderer at 1280x720 with the same hops, twice: as the
// run is, and with two sprites and a text beside the player fading out and in again over and over (another
// opacity at every frame, opaque once in each round), next to an opaque copy of the same sprite. Frames that
// make objects (a hop builds a lane of vehicles ahead) or textures (a sprite seen at a new size or colour, or
// for the first time translucent) may allocate for them; every other frame, drawn or not, must allocate
// nothing. A build without SDL has no software renderer: it counts the headless frames only.
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <new>

#include "RunFixture.h"
#include "engine/Camera.h"
#include "engine/Renderers.h"
#ifdef PLOVRIN_HAVE_SDL
#include "platform/sdl/SoftwareFrame.h"
#endif

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
}

namespace {
long allocations = 0;
bool counting = false;
#ifdef PLOVRIN_HAVE_SDL
const plat::SoftwareFrame* drawn = nullptr;
#endif

struct Tally {
    long frames = 0, allocations = 0, making = 0;
    // Frames that drew the fading sprite translucent, the same sprite turned opaque again, the fading text
    // translucent.
    long fadedSprites = 0, opaqueAgain = 0, fadedTexts = 0;
};

#ifdef PLOVRIN_HAVE_SDL
// Fades out and in again every 90 frames, each at another phase: 255 down to 0 and up again. The hops come
// every 24 frames, so the frames where it turns opaque are not all frames that make a lane.
uint8_t fadeAt(int frame, int phase) {
    const int i = (frame + phase) % 90;
    return static_cast<uint8_t>(std::abs(i - 45) * 255 / 45);
}

// Sprites and a text held beside the player by the world's camera.
struct Faders {
    eng::SpriteRenderer* sprite = nullptr;    // fading
    eng::SpriteRenderer* mirrored = nullptr;  // the same sprite mirrored, fading at another phase
    eng::TextMesh* text = nullptr;            // fading
    void step(int frame) const {
        sprite->color.a = fadeAt(frame, 0);
        mirrored->color.a = fadeAt(frame, 31);
        text->color.a = fadeAt(frame, 59);
    }
};

Faders addFaders(sim::Session& s) {
    eng::GameObject* camera = nullptr;
    for (eng::GameObject* o : s.engine().objects())
        if (const auto* c = o->get<eng::Camera>(); c && c->view == eng::View::World && !camera) camera = o;
    const eng::SpriteRenderer* player = s.engine().find("PLAYER")->get<eng::SpriteRenderer>();
    // On the plane of the road, wherever the camera stands.
    const float z = -camera->position().z;
    auto sprite = [&](const char* name, eng::Vec2 at, bool mirrored) {
        eng::GameObject& o = s.engine().create(name, camera);
        o.setLocalPosition({at.x, at.y, z});
        auto& sr = o.add<eng::SpriteRenderer>();
        sr.sprite = player ? player->sprite : "Fader";
        sr.color = {255, 255, 255, 255};
        sr.flipX = mirrored;
        sr.sortingOrder = 100;
        return &sr;
    };
    Faders f;
    f.sprite = sprite("Fading sprite", {-2, 1}, false);
    f.mirrored = sprite("Fading mirrored sprite", {2, 1}, true);
    sprite("Opaque sprite", {0, 1}, false);
    eng::GameObject& o = s.engine().create("Fading text", camera);
    o.setLocalPosition({0, -1, z});
    f.text = &o.add<eng::TextMesh>();
    f.text->text = "Fading";
    f.text->color = {250, 240, 60, 255};
    f.text->view = eng::View::World;
    f.text->sortingOrder = 100;
    return f;
}
#else
struct Faders {
    void step(int) const {}
};
#endif

// `frames` frames, hopping every `hopEvery` (0: never); allocations are counted in frames that made nothing.
Tally play(sim::Session& s, int frames, int hopEvery, const Faders* faders = nullptr) {
    EndlessHopper hopper(s);
    Tally t;
#ifdef PLOVRIN_HAVE_SDL
    std::vector<plat::FrameRenderer::Drawn> quads;
    quads.reserve(4096);
    if (drawn) drawn->frameRenderer()->recordInto(&quads);
    auto texturesMade = [] { return drawn ? drawn->texturesMade() : 0; };
#else
    auto texturesMade = [] { return uint64_t{0}; };
#endif
    for (int i = 0; i < frames; ++i) {
        if (hopEvery) hopper.step(i, hopEvery);
        if (faders) faders->step(i);
        const uint64_t made = s.engine().objectsMade(), textures = texturesMade();
#ifdef PLOVRIN_HAVE_SDL
        quads.clear();
#endif
        allocations = 0;
        counting = true;
        s.frame();
        counting = false;
        if (s.engine().objectsMade() != made || texturesMade() != textures) {
            ++t.making;
            continue;
        }
        ++t.frames;
        t.allocations += allocations;
#ifdef PLOVRIN_HAVE_SDL
        for (const auto& q : quads) {
            if (faders && q.sprite == faders->sprite) ++(q.sprite->color.a != 255 ? t.fadedSprites : t.opaqueAgain);
            if (faders && q.text == faders->text && q.text->color.a != 255) ++t.fadedTexts;
        }
#endif
    }
#ifdef PLOVRIN_HAVE_SDL
    if (drawn) drawn->frameRenderer()->recordInto(nullptr);
#endif
    return t;
}

bool report(const char* what, const Tally& t, long allowed = 0) {
    std::printf("%s: %ld heap allocations over %ld frames that made nothing (%ld frames made objects or textures)\n",
                what, t.allocations, t.frames, t.making);
    return t.allocations <= allowed;
}
}  // namespace

// SDL allocates with malloc, the game with new: both are counted.
extern "C" void* malloc(size_t n) {
    if (counting) ++allocations;
    return __libc_malloc(n);
}
extern "C" void* calloc(size_t n, size_t size) {
    if (counting) ++allocations;
    return __libc_calloc(n, size);
}
extern "C" void* realloc(void* p, size_t n) {
    if (counting) ++allocations;
    return __libc_realloc(p, n);
}
extern "C" void free(void* p) { __libc_free(p); }

void* operator new(std::size_t n) {
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

int main() {
    bool ok = true;
    {
        sim::Session s;
        buildDenseRun(s);
        for (int i = 0; i < 300; ++i) s.frame();
        ok &= report("headless, standing", play(s, 1000, 0));
    }
    {
        sim::Session s;
        buildDenseRun(s);
        play(s, 240, 24);
        ok &= report("headless, a hop every 24 frames", play(s, 2000, 24));
    }
#ifdef PLOVRIN_HAVE_SDL
    for (const bool fading : {false, true}) {
        sim::Session s;
        buildDenseRun(s);
        const Faders faders = fading ? addFaders(s) : Faders{};
        plat::SoftwareFrame frame(1280, 720);
        s.engine().setDrawer(&frame);
        drawn = &frame;
        play(s, 240, 24, fading ? &faders : nullptr);
        const Tally t = play(s, 960, 24, fading ? &faders : nullptr);
        ok &= report(fading ? "drawn 1280x720, a hop every 24 frames, fading" : "drawn 1280x720, a hop every 24 frames",
                     t);
        if (fading) {
            // The fading must have been drawn in most of the frames counted, or they show nothing.
            std::printf("  the fading sprite drawn translucent in %ld of them and opaque again in %ld, the fading text "
                        "translucent in %ld\n",
                        t.fadedSprites, t.opaqueAgain, t.fadedTexts);
            ok &= t.fadedSprites > t.frames / 2 && t.opaqueAgain > 0;
            ok &= t.fadedTexts > t.frames / 2 || !frame.error().empty();
        }
        drawn = nullptr;
    }
#endif
    return ok ? 0 : 1;
}
