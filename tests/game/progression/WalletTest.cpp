/*
 * Checks how the wallet texts of the HUD follow coins spent, gained and picked up. A test seeds
 * the stored wallet through build(), calls Moedas or UpdateCarteira and steps frames. Moedas
 * writes the store at once and leaves the shown count to an animation that catches up, whereas
 * UpdateCarteira changes store, count and the shared ValorDasMoedas together. play() drives the
 * animation to its end and returns the steps it showed.
 */
#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "scenes/SceneKit.h"
#include "shell/HUDManager.h"

// A screen manager with its four wallet texts, stepped by frames as in a scene.
class WalletTest : public ProgressionTest {
protected:
    // The wallet is stored and the four texts are assigned before the first frame, because the
    // creation step in that frame reads the amount and writes it to the count texts.
    void build(int wallet) {
        store.setInt("Carteira", wallet);
        hud = &engine.create("HUDManager").add<HUDManager>();
        hud->Moeda = kit::text(engine, "Moeda", "", {0, 0, 0}).get<eng::TextMesh>();
        hud->Moeda1 = kit::text(engine, "Moeda1", "", {0, 0, 0}).get<eng::TextMesh>();
        hud->VariacaoMoeda = kit::text(engine, "VariacaoMoeda", "", {0, 0, 0}).get<eng::TextMesh>();
        hud->VariacaoMoeda1 = kit::text(engine, "VariacaoMoeda1", "", {0, 0, 0}).get<eng::TextMesh>();
        frame();  // creation step
    }
    std::string count() const { return hud->Moeda->text; }
    std::string variation() const { return hud->VariacaoMoeda->text; }
    // Runs frames until the animation has finished, noting each shown step.
    struct Step {
        std::string variation, count;
        int alpha;
    };
    // A frame is kept when it changed the amount or its alpha and left the animation running. The
    // finishing frame is therefore not in the list, and tests check the end state on the HUD
    // itself. The limit of 2000 frames ends the loop if the animation does not stop.
    std::vector<Step> play() {
        std::vector<Step> steps;
        for (int i = 0; i < 2000 && hud->AnimacaoVariacao; ++i) {
            const std::string before = variation();
            const int alphaBefore = hud->TranparenciaDaVariacao;
            frame();
            if (hud->AnimacaoVariacao && (variation() != before || hud->TranparenciaDaVariacao != alphaBefore))
                steps.push_back({variation(), count(), hud->VariacaoMoeda->color.a});
        }
        return steps;
    }

    HUDManager* hud = nullptr;
};

TEST_F(WalletTest, CreationShowsTheWalletAndArmsTheFirstAnimation) {
    build(1234);
    EXPECT_EQ(count(), "1234");
    EXPECT_EQ(hud->Moeda1->text, "1234");
    EXPECT_EQ(hud->NumeroDeCiclosVariacaoMoedas, 30);
    EXPECT_FLOAT_EQ(hud->TempoDeVariacaoDeMoedas, 0.05f);
    EXPECT_FALSE(hud->AnimacaoVariacao);
}

TEST_F(WalletTest, SpendStoresAtOnceAndCountsDownInRed) {
    build(150);
    shared().HUDManager.ValorDasMoedas = 150;
    hud->Moedas(100, false);
    EXPECT_EQ(store.getInt("Carteira"), 50);
    EXPECT_EQ(count(), "150");
    EXPECT_EQ(variation(), "- 100");
    EXPECT_EQ(hud->VariacaoMoeda1->text, "- 100");
    EXPECT_EQ(hud->VariacaoMoeda->color, (eng::Color{255, 0, 0, 255}));
    EXPECT_EQ(hud->VariacaoMoeda1->color, (eng::Color{0, 0, 0, 255}));
    EXPECT_EQ(shared().HUDManager.ValorDasMoedas, 150);  // Moedas leaves the mirror alone

    const auto steps = play();
    // Each step takes 21 from the alpha: 255 becomes 234 at the first and 255 - 12 x 21 = 3 at the
    // twelfth, before the finish sets 0. The amount shrinks by a tenth, so 100 becomes 90 and the
    // count shows 50 + 90 = 140.
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps.front().variation, "- 90");
    EXPECT_EQ(steps.front().count, "140");
    EXPECT_EQ(steps.front().alpha, 234);
    EXPECT_EQ(steps.back().alpha, 3);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(std::stoi(steps[i].count), std::stoi(steps[i - 1].count));
    EXPECT_EQ(hud->VariacaoMoeda->color, (eng::Color{255, 0, 0, 0}));
    EXPECT_EQ(hud->VariacaoMoeda1->color.a, 0);
    EXPECT_EQ(count(), "50");
    EXPECT_EQ(hud->Moeda1->text, "50");
    EXPECT_EQ(shared().HUDManager.ValorDasMoedas, 50);
    EXPECT_EQ(hud->NumeroDeCiclosVariacaoMoedas, 20);
}

TEST_F(WalletTest, GainShowsShrinkingGreenAmounts) {
    build(0);
    hud->Moedas(300, true);
    EXPECT_EQ(store.getInt("Carteira"), 300);
    EXPECT_EQ(variation(), "+ 300");
    EXPECT_EQ(hud->VariacaoMoeda->color, (eng::Color{0, 255, 0, 255}));
    const auto steps = play();
    ASSERT_GE(steps.size(), 3u);
    // Each amount is nine tenths of the one before, rounded for display: 300, 270, 243, then 218.7
    // shown as 219. The count is the total less what remains, 300 - 270 = 30.
    EXPECT_EQ(steps[0].variation, "+ 270");
    EXPECT_EQ(steps[1].variation, "+ 243");
    EXPECT_EQ(steps[2].variation, "+ 219");
    EXPECT_EQ(steps[0].count, "30");
    EXPECT_EQ(count(), "300");
}

// The first animation of a scene waits 19 ticks before counting, later ones 9.
TEST_F(WalletTest, LaterAnimationsStartCountingSooner) {
    build(500);
    const float tick = 0.05f + 1.0f / 60.0f;
    auto framesToFirstStep = [&] {
        int n = 0;
        const std::string start = variation();
        while (variation() == start && n < 1000) {
            frame();
            ++n;
        }
        return n;
    };
    hud->Moedas(100, true);
    const int first = framesToFirstStep();
    play();
    hud->Moedas(100, true);
    const int later = framesToFirstStep();
    EXPECT_GT(first, later);
    // At 60 frames a second, 0.05 seconds plus one frame is about 4 frames, so ten fewer ticks
    // save about 40. One frame of slack per tick allows for the timer's rounding.
    EXPECT_NEAR((first - later) / 60.0f, 10 * tick, 10 * (1.0f / 60.0f));
}

TEST_F(WalletTest, CoinPickedUpDuringAnAnimationShowsAtOnceAndTheFinishShowsTheTotal) {
    build(0);
    hud->Moedas(300, true);
    while (hud->NumeroDeCiclosVariacaoMoedas > 8) frame();
    ASSERT_TRUE(hud->AnimacaoVariacao);
    // The pickup adds 10 to the 300 already stored, not to the partly counted amount on screen.
    hud->UpdateCarteira();
    EXPECT_EQ(store.getInt("Carteira"), 310);
    EXPECT_EQ(count(), "310");
    EXPECT_EQ(shared().HUDManager.ValorDasMoedas, 310);
    const auto steps = play();
    ASSERT_FALSE(steps.empty());
    EXPECT_LT(std::stoi(steps.front().count), 300);  // the animated value takes the count back
    EXPECT_EQ(count(), "310");
}

TEST_F(WalletTest, CoinPickupAddsTen) {
    build(95);
    hud->UpdateCarteira();
    EXPECT_EQ(store.getInt("Carteira"), 105);
    EXPECT_EQ(count(), "105");
    EXPECT_EQ(hud->Moeda1->text, "105");
    EXPECT_EQ(shared().HUDManager.ValorDasMoedas, 105);
    EXPECT_FALSE(hud->AnimacaoVariacao);
}

TEST_F(WalletTest, OperationsAreReachableByName) {
    build(7);
    store.setInt("Carteira", 70);
    EXPECT_TRUE(hud->callOperation("UpdateMoedaHud"));
    EXPECT_EQ(count(), "70");
    EXPECT_TRUE(hud->callOperation("UpdateCarteira"));
    EXPECT_EQ(count(), "80");
}

TEST_F(ProgressionTest, AchievementPayoutRefreshesTheCoinCount) {
    auto& hudObj = engine.create("HUDManager");
    auto& hud = hudObj.add<HUDManager>();
    hud.Moeda = kit::text(engine, "Moeda", "0", {0, 0, 0}).get<eng::TextMesh>();
    store.setInt("Carteira", 40);
    fire("gravel");
    // Only Moeda is assigned here, and the payout of 200 on top of the stored 40 must reach it.
    EXPECT_EQ(hud.Moeda->text, "240");
    EXPECT_EQ(shared().HUDManager.ValorDasMoedas, 0);  // only the display follows a payout
}
