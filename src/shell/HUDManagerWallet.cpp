// The wallet display of the screen manager: the coin count and the animated variation text.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "shell/HUDManager.h"
#include "state/SharedVariables.h"
#include "state/SaveKeys.h"
#include "engine/Saturate.h"

namespace {

// Seconds between two cycles of the animation, counted down in WalletTick with the frame time.
constexpr float kTick = 0.05f;
constexpr int kFirstCycles = 30;  // a fresh scene waits longer before the first count shows
constexpr int kLaterCycles = 20;
constexpr int kShownFrom = 10;  // steps are shown while the counter goes from here down to -1
constexpr float kShrink = 0.9f;
// Twelve steps take 12 * 21 = 252 from 255, so the text is almost clear, at alpha 3, when
// WalletTick hides it.
constexpr int kFade = 21;
constexpr eng::Color kGain{0, 255, 0, 255};
constexpr eng::Color kSpend{255, 0, 0, 255};
constexpr eng::Color kShadow{0, 0, 0, 255};

// The animated count is a float: it never shows more than the wallet can hold.
std::string whole(float v) { return std::to_string(std::clamp(std::llround(v), -2147483648LL, 2147483647LL)); }

std::string signedAmount(bool gain, const std::string& amount) { return (gain ? "+ " : "- ") + amount; }

eng::Color withAlpha(eng::Color c, int alpha) {
    // Clamp before the cast, since a uint8_t wraps: 256 would become 0.
    c.a = static_cast<uint8_t>(std::clamp(alpha, 0, 255));
    return c;
}

}  // namespace

void HUDManager::ShowWallet(const std::string& text) {
    if (auto* t = Moeda.get()) t->text = text;
    if (auto* t = Moeda1.get()) t->text = text;
}

void HUDManager::ShowVariation(const std::string& text, int alpha) {
    if (auto* t = VariacaoMoeda.get()) {
        t->text = text;
        t->color = withAlpha(VariacaoValorMoedasPositivo ? kGain : kSpend, alpha);
    }
    if (auto* t = VariacaoMoeda1.get()) {
        t->text = text;
        t->color = withAlpha(kShadow, alpha);
    }
}

void HUDManager::WalletSetUp() {
    TempoDeVariacaoDeMoedas = kTick;
    NumeroDeCiclosVariacaoMoedas = kFirstCycles;
    UpdateMoedaHud();
}

// Hands the new total to SetWallet at once; the animation is display only and starts from the old
// total. With 100 in the wallet and a gain of 50, the labels show 100 and "+ 50" while 150 goes to
// SetWallet. Pass valor without a sign, as Positivo gives the direction. The timer and cycle
// counter are not reset here, so a call during an animation gets the cycles still left.
void HUDManager::Moedas(int valor, bool Positivo) {
    eng::Store& store = engine().store();
    const int wallet = keys::Carteira.get(store);
    ValorDasMoedasParaVariacao = static_cast<float>(wallet);
    ShowWallet(std::to_string(wallet));

    AnimacaoVariacao = true;
    VariacaoValorMoedas = OldVariacaoValorMoedas = static_cast<float>(valor);
    VariacaoValorMoedasPositivo = Positivo;
    TranparenciaDaVariacao = 255;
    ShowVariation(signedAmount(Positivo, std::to_string(valor)), TranparenciaDaVariacao);
    SetWallet(store, Positivo ? eng::addSat(wallet, valor) : eng::subSat(wallet, valor));
}

void HUDManager::UpdateCarteira() {
    // A reference, so the assignment below also updates the shared count.
    int& coins = shared().HUDManager.ValorDasMoedas;
    coins = eng::addSat(keys::Carteira.get(engine().store()), 10);
    ShowWallet(std::to_string(coins));
    SetWallet(engine().store(), coins);
}

void HUDManager::UpdateMoedaHud() { ShowWallet(std::to_string(keys::Carteira.get(engine().store()))); }

void HUDManager::UpdateMoedas() {
    VariacaoValorMoedas *= kShrink;
    // Twelve steps from 255 never go below zero; saturate anyway rather than wrap to opaque.
    TranparenciaDaVariacao = std::max(0, TranparenciaDaVariacao - kFade);
    ShowVariation(signedAmount(VariacaoValorMoedasPositivo, whole(VariacaoValorMoedas)), TranparenciaDaVariacao);

    // What the variation lost in this step moves into the count. A gain of 100 on 500 goes to "+
    // 90" and 510, then "+ 81" and 519; a spend counts down the same way.
    const float counted = OldVariacaoValorMoedas - VariacaoValorMoedas;
    ValorDasMoedasParaVariacao += VariacaoValorMoedasPositivo ? counted : -counted;
    ShowWallet(whole(ValorDasMoedasParaVariacao));
    // Must come after the difference is taken: the next step measures from here, and a stale value
    // would count the same coins twice.
    OldVariacaoValorMoedas = VariacaoValorMoedas;
}

void HUDManager::WalletTick() {
    if (!AnimacaoVariacao) return;
    // The counter reaches -1 on the twelfth step, and the next call ends the animation.
    if (NumeroDeCiclosVariacaoMoedas < 0) {
        int& coins = shared().HUDManager.ValorDasMoedas;
        // About 28% of the amount is still uncounted after twelve steps (0.9^12), so the count
        // jumps to the saved wallet.
        coins = keys::Carteira.get(engine().store());
        AnimacaoVariacao = false;
        TempoDeVariacaoDeMoedas = kTick;
        NumeroDeCiclosVariacaoMoedas = kLaterCycles;
        ShowWallet(std::to_string(coins));
        if (auto* t = VariacaoMoeda.get()) t->color.a = 0;
        if (auto* t = VariacaoMoeda1.get()) t->color.a = 0;
        return;
    }
    // Runs at most one cycle per call. At 0.02 s a frame the timer goes 0.05, 0.03, 0.01, -0.01,
    // and the fourth call does the cycle.
    if (TempoDeVariacaoDeMoedas >= 0) {
        TempoDeVariacaoDeMoedas -= engine().deltaTime();
        return;
    }
    TempoDeVariacaoDeMoedas = kTick;
    // Decremented before the test: from 30 the first step comes on the twentieth cycle, from 20 on
    // the tenth.
    if (--NumeroDeCiclosVariacaoMoedas <= kShownFrom) UpdateMoedas();
}

void HUDManager::describeWallet(eng::FieldVisitor& v) {
    v.ref("Moeda", Moeda);
    v.ref("Moeda1", Moeda1);
    v.ref("VariacaoMoeda", VariacaoMoeda);
    v.ref("VariacaoMoeda1", VariacaoMoeda1);
    v.field("AnimacaoVariacao", AnimacaoVariacao);
    v.field("VariacaoValorMoedasPositivo", VariacaoValorMoedasPositivo);
    v.field("TranparenciaDaVariacao", TranparenciaDaVariacao);
    v.field("ValorDasMoedasParaVariacao", ValorDasMoedasParaVariacao);
    v.field("OldVariacaoValorMoedas", OldVariacaoValorMoedas);
    v.field("VariacaoValorMoedas", VariacaoValorMoedas);
    v.field("TempoDeVariacaoDeMoedas", TempoDeVariacaoDeMoedas);
    v.field("NumeroDeCiclosVariacaoMoedas", NumeroDeCiclosVariacaoMoedas);
    v.op("UpdateCarteira", [this] { UpdateCarteira(); });
    v.op("UpdateMoedaHud", [this] { UpdateMoedaHud(); });
    v.op("UpdateMoedas", [this] { UpdateMoedas(); });
}
