#include <gtest/gtest.h>

#include "ads/BonusMoedasPub.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "engine/MemoryStore.h"
#include "scenes/CoinBurstKit.h"
#include "state/SharedVariables.h"

// One burst copied from the game's template, as the bonus video makes it.
class BonusMoedasPubTest : public ::testing::Test {
protected:
    BonusMoedasPubTest() : engine(platform.services(store)) {
        resetSharedVariables();
        templ = &kit::coinBurst(engine, "ExplosaoMoedaPubEsquerda");
        burst = engine.instantiate(*templ, {0, 0, -16}).get<BonusMoedasPub>();
    }
    void frame() { platform.frame(engine, kDt); }
    bool alive() { return !engine.findAll("ExplosaoMoedaPubEsquerda(Clone)").empty(); }
    eng::GameObject& coin(int n) { return *burst->Moeda[static_cast<size_t>(n - 1)].get(); }
    // Frames until the burst is gone; coin 29's and coin 30's x in the last frame before, and coin 13's place.
    int framesToEnd(float& last29, float& last30) {
        int n = 0;
        while (alive() && n < 1000) {
            last29 = coin(29).localPosition().x;
            last30 = coin(30).localPosition().x;
            last13 = coin(13).localPosition();
            frame();
            ++n;
        }
        return n;
    }

    static constexpr float kDt = 1.0f / 60.0f;
    plat::HeadlessPlatform platform;
    eng::MemoryStore store;
    eng::Engine engine;
    eng::GameObject* templ = nullptr;
    BonusMoedasPub* burst = nullptr;
    eng::Vec3 last13{};
};

TEST_F(BonusMoedasPubTest, EveryCoinGoesStraightAtItsTargetAtTheBurstSpeed) {
    burst->Speed = 7;
    std::array<eng::Vec3, BonusMoedasPub::kCoins> before{};
    for (int n = 1; n <= 30; ++n) before[n - 1] = coin(n).localPosition();
    frame();
    for (int n = 1; n <= 30; ++n) {
        const eng::Vec3 now = coin(n).localPosition();
        const eng::Vec3 moved = now - before[n - 1];
        const eng::Vec3 wanted = BonusMoedasPub::Target(n - 1) - before[n - 1];
        EXPECT_NEAR(moved.length(), 7 * kDt, 1e-4) << n;
        // Same direction as the way to the target, z included.
        EXPECT_NEAR(moved.x * wanted.length(), wanted.x * moved.length(), 1e-4) << n;
        EXPECT_NEAR(moved.y * wanted.length(), wanted.y * moved.length(), 1e-4) << n;
        EXPECT_NEAR(moved.z * wanted.length(), wanted.z * moved.length(), 1e-4) << n;
    }
    // The template's own coins stay where they were made.
    auto* original = templ->get<BonusMoedasPub>();
    EXPECT_EQ(original->Moeda[0]->localPosition(), before[0]);
}

TEST_F(BonusMoedasPubTest, GoneInTheFrameCoin29ReachesItsMarkWhileOthersStillFly) {
    float last29 = 0, last30 = 0;
    const int frames = framesToEnd(last29, last30);
    ASSERT_LT(frames, 1000);
    EXPECT_LT(last29, 9.47f);
    EXPECT_GE(last29 + 5 * kDt, 9.47f - 1e-4f);
    EXPECT_LT(last30, 10.0f);
    // Roughly two seconds at 5 units a second, with the far-left coins still short of their targets.
    EXPECT_NEAR(frames * kDt, 1.8f, 0.1f);
    EXPECT_GT(last13.x, BonusMoedasPub::Target(12).x + 0.5f);
}

TEST_F(BonusMoedasPubTest, Coin30AloneEndsTheBurstAtTen) {
    // Coin 29 held far back: the burst lasts until coin 30 lands on x = 10.
    coin(29).setLocalPosition({-30, 0, 0});
    float last29 = 0, last30 = 0;
    const int frames = framesToEnd(last29, last30);
    ASSERT_LT(frames, 1000);
    EXPECT_LT(last29, 9.47f);
    EXPECT_LT(last30, 10.0f);
    EXPECT_GT(frames * kDt, 1.9f);
}

TEST_F(BonusMoedasPubTest, ABurstWithoutItsLastCoinsFliesOnWithoutFailing) {
    engine.destroy(coin(29));
    engine.destroy(coin(30));
    for (int i = 0; i < 600; ++i) frame();
    ASSERT_TRUE(alive());
    EXPECT_EQ(coin(13).localPosition(), BonusMoedasPub::Target(12));
}
