// A run on a road as dense as score 400, played by a careful tapper until a vehicle kills the figure, ends in
// the very state it always ended in: the same frame, the same score and, frame by frame, the same transform,
// bit for bit, of every object. A proof replays runs like this one, so a change to how the engine steps the
// traffic must not move a vehicle by the last bit of a float.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "../../perf/RunFixture.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Renderers.h"
#include "state/Layers.h"
#include "state/SharedVariables.h"

namespace {

struct Digest {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    void vec(eng::Vec3 v) { bytes(&v, sizeof v); }
    void f(float v) { bytes(&v, sizeof v); }
    void text(std::string_view s) { bytes(s.data(), s.size()); }
};

// What a frame leaves of the scene: every live object's place, size and turn as the game reads them, whether
// it is on, and what its renderer shows (a vehicle's paint is drawn at random as it loops).
void addFrame(eng::Engine& e, std::vector<eng::GameObject*>& all, Digest& d) {
    e.objects(all);
    for (eng::GameObject* o : all) {
        if (o->isTemplate() || !o->activeInHierarchy()) continue;
        d.text(o->name());
        d.vec(o->position());
        d.vec(o->localScale());
        d.f(o->angle());
        if (const auto* sprite = o->get<eng::SpriteRenderer>()) d.text(sprite->sprite);
        if (const auto* body = o->get<eng::Collider>()) {
            const eng::Collider::WorldShape w = body->worldShape();
            d.bytes(&w.center, sizeof w.center);
            d.bytes(&w.half, sizeof w.half);
        }
    }
}

struct Life {
    uint32_t seed;
    uint64_t frames;  // up to and with the one the figure died in
    int points;
    uint64_t digest;
};

Life play(uint32_t seed) {
    sim::Session s;
    s.platform().random.seed(seed);
    startRunAtScore400(s);
    eng::Engine& e = s.engine();
    eng::GameObject* player = e.find("PLAYER");
    auto& input = s.platform().input;
    const eng::Vec2 road = e.worldToScreen({0, 0, 0});
    std::vector<eng::GameObject*> all;
    Digest d;
    Life life{seed, 0, 0, 0};
    int sinceTap = 24;
    for (; player && life.frames < 6000 && !shared().PlayerScript.Dead; ++life.frames, ++sinceTap) {
        if (sinceTap == 1) input.pointerGoesUp();
        if (sinceTap >= 24) {
            // The lane one hop ahead clear of vehicles near the figure: a careful player's tap.
            const eng::Vec3 at = player->position();
            bool clear = true;
            e.objects(all);
            for (eng::GameObject* o : all) {
                const auto* body = o->layer() == kVehicleLayer && o->activeInHierarchy() ? o->get<eng::Collider>()
                                                                                         : nullptr;
                if (!body || !body->isActiveAndEnabled()) continue;
                const eng::Collider::WorldShape w = body->worldShape();
                if (std::fabs(w.center.x - (at.x + 1.75f)) < w.half.x + 0.5f &&
                    std::fabs(w.center.y - at.y) < w.half.y + 0.4f)
                    clear = false;
            }
            if (clear) {
                input.pointerGoesDown(road);
                sinceTap = 0;
            }
        }
        s.frame();
        addFrame(e, all, d);
    }
    life.points = shared().HUDManager.Points;
    life.digest = d.h;
    return life;
}

TEST(DenseRun, EndsInTheSameStateBitForBit) {
    // Measured on the engine as it stepped every vehicle through its own behaviour, animator and collider.
    const Life pinned[] = {
        {1, 2006, 481, 0xc15d0af835d4f8c9ull}, {2, 276, 409, 0xa1297821e58e5e4dull},
        {3, 254, 407, 0xa74385f0e391bc70ull},  {4, 277, 409, 0x48163f4d0e2a44faull},
        {5, 277, 408, 0x41d2c47349a5572cull},  {6, 263, 409, 0x779491e55c2cb89eull},
    };
    for (const Life& want : pinned) {
        const Life got = play(want.seed);
        EXPECT_EQ(got.frames, want.frames) << "seed " << want.seed;
        EXPECT_EQ(got.points, want.points) << "seed " << want.seed;
        EXPECT_EQ(got.digest, want.digest) << "seed " << want.seed << " digest 0x" << std::hex << got.digest;
    }
}

}  // namespace
