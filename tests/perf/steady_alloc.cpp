// Counts heap allocations, SDL's included, in steady run frames once the lanes are built: headless, headless
// with a hop every 24 frames, and drawn by the software renderer at 1280x720 with the same hops. Frames that
// make objects (a hop builds a lane of vehicles ahead) or textures (a sprite seen at a new size or colour) may
// allocate for them; every other frame must allocate nothing. One exception is SDL's own: the software renderer
// sets a copy up anew, with a few allocations, when a texture's opacity changes (a sprite fading in or out);
// drawn frames are held to less than one allocation in ten frames for that.
#include <cstdio>
#include <cstdlib>
#include <new>

#include "RunFixture.h"
#include "platform/sdl/SoftwareFrame.h"

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
}

namespace {
long allocations = 0;
bool counting = false;
const plat::SoftwareFrame* drawn = nullptr;

struct Tally {
    long frames = 0, allocations = 0, making = 0;
};

// `frames` frames, hopping every `hopEvery` (0: never); allocations are counted in frames that made nothing.
Tally play(sim::Session& s, int frames, int hopEvery) {
    EndlessHopper hopper(s);
    Tally t;
    for (int i = 0; i < frames; ++i) {
        if (hopEvery) hopper.step(i, hopEvery);
        const uint64_t made = s.engine().objectsMade(), textures = drawn ? drawn->texturesMade() : 0;
        allocations = 0;
        counting = true;
        s.frame();
        counting = false;
        if (s.engine().objectsMade() != made || (drawn && drawn->texturesMade() != textures)) {
            ++t.making;
            continue;
        }
        ++t.frames;
        t.allocations += allocations;
    }
    return t;
}

bool report(const char* what, const Tally& t, long allowed = 0) {
    std::printf("%s: %ld heap allocations over %ld frames that made nothing (%ld frames made objects or textures)\n", what,
                t.allocations, t.frames, t.making);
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
        play(s, 2400, 24);  // the engine's lists grow to the size the road ahead needs
        ok &= report("headless, a hop every 24 frames", play(s, 2000, 24));
    }
    {
        sim::Session s;
        buildDenseRun(s);
        plat::SoftwareFrame frame(1280, 720);
        s.engine().setDrawer(&frame);
        drawn = &frame;
        play(s, 240, 24);
        const Tally t = play(s, 960, 24);
        ok &= report("drawn 1280x720, a hop every 24 frames", t, t.frames / 10);
        drawn = nullptr;
    }
    return ok ? 0 : 1;
}
