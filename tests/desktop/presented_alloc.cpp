// Counts heap allocations in presented frames of a run in the real window (run under Xvfb by
// presented_alloc.sh): SdlPlatform, the software renderer presenting into the X window, sound on. The run is
// at score 400 with a hop every 24 frames, as steady_alloc plays it, but each frame goes through the window's
// own loop: events, the steps, the drawing and SDL_RenderPresent. Every allocation in a frame is counted, on
// any thread, and put down to the library that called malloc; one under XSync is the X server's round trip
// at the end of SDL's present. Frames that made objects or textures are told apart, as in steady_alloc.
// Prints the allocations per presented frame by caller, and fails if anything but that round trip allocated
// in a presented frame that made nothing.
#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <pthread.h>
#include <string>

#include "../perf/RunFixture.h"
#include "art/Art.h"
#include "engine/MemoryStore.h"
#include "platform/sdl/SdlPlatform.h"
#include "replay/RunReplay.h"
#include "scenes/Scenes.h"
#include "state/SharedVariables.h"

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
}

namespace {

constexpr int kCallers = 64;
struct Caller {
    std::atomic<const void*> object{nullptr};  // the calling library's base, from dladdr
    std::atomic<long> count{0}, roundTrip{0};
    std::atomic<long> otherThreads{0};
};
Caller callers[kCallers];
std::atomic<bool> counting{false};
thread_local bool inside = false;
pthread_t mainThread;
void* xsync = nullptr;
// With PRESENTED_ALLOC_STACKS set, the stacks of allocations outside the round trip are printed.
constexpr int kKept = 40;
struct Kept {
    void* frames[32];
    int n = 0;
};
Kept keptStacks[kKept];
int kept = 0;  // XSync's address, to know the round trip on the stack

const void* baseOf(const void* pc) {
    Dl_info d{};
    return dladdr(pc, &d) ? d.dli_fbase : nullptr;
}

// The caller is the first frame past malloc outside the C and C++ runtimes (operator new, strdup), so that
// an allocation is put down to the code that asked for it.
void count(const void* from) {
    if (!counting.load(std::memory_order_relaxed) || inside) return;
    inside = true;
    void* frames[32];
    const int n = backtrace(frames, 32);
    static const void* libc = baseOf(reinterpret_cast<const void*>(&std::strlen));
    static const void* libstdcxx = baseOf(reinterpret_cast<const void*>(&std::set_new_handler));
    const void* object = baseOf(from);
    bool roundTrip = false;
    for (int i = 0, past = 0; i < n; ++i) {
        if (frames[i] == from) past = 1;
        Dl_info d{};
        const bool known = dladdr(frames[i], &d);
        if (known && xsync && d.dli_saddr == xsync) roundTrip = true;
        if (past == 1 && known) {
            if (d.dli_fbase != libc && d.dli_fbase != libstdcxx) {
                object = d.dli_fbase;
                past = 2;
            }
        }
    }
    if (!roundTrip && kept < kKept) {
        Kept& k = keptStacks[kept++];
        k.n = n;
        std::memcpy(k.frames, frames, sizeof(void*) * size_t(n));
    }
    const bool other = !pthread_equal(pthread_self(), mainThread);
    for (Caller& c : callers) {
        const void* expected = nullptr;
        if (c.object.load() == object || c.object.compare_exchange_strong(expected, object) || expected == object) {
            ++c.count;
            if (roundTrip) ++c.roundTrip;
            if (other) ++c.otherThreads;
            break;
        }
    }
    inside = false;
}

std::string nameOf(const void* object) {
    Dl_info d{};
    if (!object || !dladdr(object, &d) || !d.dli_fname) return "?";
    if (object == baseOf(reinterpret_cast<const void*>(&nameOf))) return "the game";
    const char* slash = std::strrchr(d.dli_fname, '/');
    std::string name = slash ? slash + 1 : d.dli_fname;
    return name.empty() ? "the game" : name;
}

void clearCounts() {
    for (Caller& c : callers) c.count = c.roundTrip = c.otherThreads = 0;
}

}  // namespace

extern "C" void* malloc(size_t n) {
    count(__builtin_return_address(0));
    return __libc_malloc(n);
}
extern "C" void* calloc(size_t n, size_t size) {
    count(__builtin_return_address(0));
    return __libc_calloc(n, size);
}
extern "C" void* realloc(void* p, size_t n) {
    count(__builtin_return_address(0));
    return __libc_realloc(p, n);
}
int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
    mainThread = pthread_self();
    {
        void* warm[4];
        backtrace(warm, 4);  // loads the unwinder now, not inside a counted frame
    }
    std::string error;
    plat::SdlOptions options;
    auto platform = plat::SdlPlatform::open(options, &error);
    if (!platform) {
        std::fprintf(stderr, "presented_alloc: %s\n", error.c_str());
        return 1;
    }
    xsync = dlsym(RTLD_DEFAULT, "XSync");
    eng::MemoryStore store;
    store.setInt("baby_steps", 1);
    store.setInt("Tutorial3", 1);
    eng::Engine engine(platform->services(store));
    engine.setDrawer(&platform->drawer());
    art::registerArt(engine);
    platform->audio().addClips(engine.resources());
    registerScenes(engine);
    replay::install();
    startWithoutSplash(engine);
    engine.loadScene("Plovrin");
    for (int i = 0; i < 3; ++i) {
        platform->pumpEvents();
        platform->runFrame(engine);
    }
    shared().HUDManager.Points = 400;
    EndlessHopper hopper(engine);
    // A second of the run first: the lanes around the start and their sprites are made.
    long steps = 0;
    auto beforeStep = [&] { hopper.step(static_cast<int>(steps++), 24); };
    for (int i = 0; i < 60; ++i) {
        platform->pumpEvents();
        platform->runFrame(engine, beforeStep);
    }
    const plat::SdlWindow& window = platform->window();
    struct Tally {
        long all = 0, roundTrip = 0, otherThreads = 0;
    };
    struct Frames {
        long count = 0;
        std::map<const void*, Tally> byCaller;
        void add() {
            ++count;
            for (const Caller& c : callers)
                if (c.count) {
                    Tally& t = byCaller[c.object.load()];
                    t.all += c.count;
                    t.roundTrip += c.roundTrip;
                    t.otherThreads += c.otherThreads;
                }
        }
        Tally total() const {
            Tally t;
            for (const auto& [object, n] : byCaller) {
                t.all += n.all;
                t.roundTrip += n.roundTrip;
            }
            return t;
        }
        void print(const char* what) const {
            const double n = count ? double(count) : 1.0;
            std::printf("%ld presented frames that %s: %.2f allocations a frame, %.2f of them under XSync\n", count,
                        what, double(total().all) / n, double(total().roundTrip) / n);
            for (const auto& [object, t] : byCaller)
                std::printf("  %-20s %8ld allocations, %6.2f a frame (%ld under XSync, %ld on other threads)\n",
                            nameOf(object).c_str(), t.all, double(t.all) / n, t.roundTrip, t.otherThreads);
        }
    };
    Frames steady, madeObjects, madeTextures;
    long idle = 0;
    for (int i = 0; i < frames; ++i) {
        const uint64_t objects = engine.objectsMade(), textures = window.texturesMade(),
                       shown = window.framesPresented();
        clearCounts();
        kept = 0;
        counting = true;
        platform->pumpEvents();
        platform->runFrame(engine, beforeStep);
        counting = false;
        if (window.framesPresented() == shown) {
            ++idle;
            continue;
        }
        if (window.texturesMade() != textures) {
            madeTextures.add();
            continue;
        }
        if (engine.objectsMade() != objects) {
            madeObjects.add();
            continue;
        }
        steady.add();
        if (std::getenv("PRESENTED_ALLOC_STACKS"))
            for (int k = 0; k < kept; ++k) {
                std::printf("an allocation in presented frame %d:\n", i);
                backtrace_symbols_fd(keptStacks[k].frames, keptStacks[k].n, 1);
            }
    }
    steady.print("made nothing");
    madeObjects.print("made objects (a lane, a vehicle) and no texture");
    madeTextures.print("made textures (a sprite baked, a text written)");
    std::printf("%ld frames presented nothing\n", idle);
    if (steady.count == 0) {
        std::printf("no frame that made nothing was presented\n");
        return 1;
    }
    // Every allocation of a frame that made nothing must be the X server's round trip.
    return steady.total().all == steady.total().roundTrip ? 0 : 1;
}
