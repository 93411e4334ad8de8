// The game over's machine button and ad button: which of them shows, and where.
#include "ads/Admobe.h"
#include "engine/Engine.h"
#include "shell/HUDManager.h"
#include "state/SaveKeys.h"

namespace {
// Decides whether the game over's machine button and ad button show, and at which x they sit.
// SetMaquinaAndPub is the central step: it hides first, then works from the stored bonus, wallet
// and tutorial values and from the ad component's answer. The x values it picks stay in
// PublicidadeX and MaquinaX, which ApplyLayout reads again, so a mode change has to run it before
// the layout pass. Unset object references are skipped throughout.
void show(eng::ObjectRef& o, bool on) {
    if (auto* obj = o.get()) obj->setActive(on);
}

void placeX(eng::ObjectRef& o, float x) {
    if (auto* obj = o.get()) {
        eng::Vec3 p = obj->position();
        obj->setPosition({x, p.y, p.z});
    }
}
}  // namespace

void HUDManager::describeButtons(eng::FieldVisitor& v) {
    v.ref("PublicidadeB", PublicidadeB);
    v.ref("BotaoMaquinaPersonagens", BotaoMaquinaPersonagens);
    v.field("PublicidadeX", PublicidadeX);
    v.field("MaquinaX", MaquinaX);
    v.op("AtivaPublicidade", [this] { AtivaPublicidade(); });
    v.op("DesativaPublicidade", [this] { DesativaPublicidade(); });
    v.op("AtivaMaquinaBotao", [this] { AtivaMaquinaBotao(); });
    v.op("DesativaMaquinaBotao", [this] { DesativaMaquinaBotao(); });
    v.op("AtivaMaquina", [this] { AtivaMaquina(); });
    v.op("DesativaMaquina", [this] { DesativaMaquina(); });
    v.op("SetMaquinaAndPub", [this] { SetMaquinaAndPub(); });
    v.op("AfterPub", [this] { AfterPub(); });
    v.op("SetPublicidadeOnly", [this] { SetPublicidadeOnly(); });
    v.op("SetMaquinaOnly", [this] { SetMaquinaOnly(); });
}

// A scene without the "AdMob" object, or with one lacking its Admobe component, counts as having
// no ad ready.
bool HUDManager::RewardedAdReady() const {
    eng::GameObject* admob = engine().find("AdMob");
    auto* ads = admob ? admob->get<Admobe>() : nullptr;
    return ads && ads->CheckRewardedAd();
}

bool HUDManager::DailyBonusWaiting() const {
    eng::Store& store = engine().store();
    return keys::DailyQuest.get(store) >= 5 && keys::DailyFeita.get(store) == 0;
}

void HUDManager::AtivaPublicidade() { show(PublicidadeB, true); }

// Hides the ad button only while a full day's bonus is uncollected; at other times the call leaves
// the button as it was.
void HUDManager::DesativaPublicidade() {
    if (DailyBonusWaiting()) show(PublicidadeB, false);
}

void HUDManager::AtivaMaquinaBotao() { show(BotaoMaquinaPersonagens, true); }

void HUDManager::DesativaMaquinaBotao() { show(BotaoMaquinaPersonagens, false); }

void HUDManager::AtivaMaquina() {
    MaquinaDasPersonagensActiva = true;
    FullScreenDesactive();
    AtivaMaquinaBotao();
}

void HUDManager::DesativaMaquina() {
    MaquinaDasPersonagensActiva = false;
    FullScreenActive();
    DesativaMaquinaBotao();
}

void HUDManager::SetMaquinaAndPub() {
    DesativaMaquinaBotao();
    DesativaPublicidade();
    // With the bonus waiting, the two calls above have hidden both buttons, so returning here
    // leaves neither showing.
    if (DailyBonusWaiting()) return;
    // Paid but not yet closed, the bonus panel still covers their place: a turn of the device, which lays
    // them out again, leaves them hidden until the panel closes.
    if (AuxiliarDailys) {
        show(BotaoMaquinaPersonagens, false);
        show(PublicidadeB, false);
        return;
    }

    const bool r = RewardedAdReady();
    const bool c = keys::Carteira.get(engine().store()) >= 100;
    const bool t = keys::Tutorial2.get(engine().store()) == 1;
    if (c) AtivaMaquinaBotao();
    // With 120 coins, Tutorial2 at 1 and an ad ready, the pair sits side by side: ad at 1.5,
    // machine at -1.5. With 40 coins only the ad's x is reset to the centre.
    if (r && c && t) {
        AtivaPublicidade();
        PublicidadeX = 1.5f;
        MaquinaX = -1.5f;
    } else if (r && !c && t) {
        PublicidadeX = 0;
    } else if (c && !t) {
        MaquinaX = 0;
    }

    if (r) {
        placeX(BotaoMaquinaPersonagens, MaquinaX);
        placeX(PublicidadeB, PublicidadeX);
    } else {
        // With no ad to offer, the machine button takes the centre directly instead of the x kept
        // in MaquinaX.
        show(PublicidadeB, false);
        placeX(BotaoMaquinaPersonagens, 0);
    }
}

void HUDManager::AfterPub() {
    show(PublicidadeB, false);
    placeX(BotaoMaquinaPersonagens, 0);
}

void HUDManager::SetPublicidadeOnly() { PublicidadeX = 0; }

void HUDManager::SetMaquinaOnly() { MaquinaX = 0; }
