/*
 * Runs the daily bonus from the tap to the closing of the panel, as a small state machine stepped
 * by update(). A tap sets BonusCarregado; Collect() then flies the clover to the day's board, pays
 * once, and lets coin bursts or a character prize end the collection. That end clears
 * BonusCarregado and raises NumeroAcao to 1, so the next tap closes the panel. The save holds the
 * streak day and the amounts paid, from which start() lights the boards already won.
 */
#include "shell/DailyQuests.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "characters/CharacterCatalogue.h"
#include "engine/Engine.h"
#include "progression/DailyWeek.h"
#include "shell/HUDManager.h"
#include "engine/Saturate.h"
#include "state/SaveKeys.h"

namespace {

constexpr int kLastDay = 3;
constexpr float kFlight = 5;          // units (and scale) per second of the clover
constexpr float kCloverScale = 0.1f;  // the clover has shrunk into its board at this scale
constexpr float kBurstGap = 0.3f;     // seconds between two coin bursts
constexpr eng::Color kWhite{255, 255, 255, 255};
constexpr eng::Color kBlack{0, 0, 0, 255};

// Where the clover flies on each streak day: the board of that day.
constexpr std::array<eng::Vec2, kLastDay> kBoards{{{-4.5f, 0.4f}, {0, 0.4f}, {4.5f, 0.4f}}};

struct CoinDraw {
    int lo, hi;  // tens of coins, both ends included
};
// Draws are multiplied by 10 when paid: day one gives 200 to 1000 coins, day two 1200 to 2000, and
// day three without a character left 2200 to 3000.
constexpr CoinDraw kDayOne{20, 100};
constexpr CoinDraw kDayTwo{120, 200};
constexpr CoinDraw kNoCharacterLeft{220, 300};

void show(eng::ObjectRef& obj, bool on) {
    if (eng::GameObject* o = obj.get()) o->setActive(on);
}

void setText(eng::Ref<eng::TextMesh>& t, const std::string& s, eng::Color c) {
    if (auto* m = t.get()) {
        m->text = s;
        m->color = c;
    }
}

void light(eng::Ref<eng::SpriteRenderer>& sr) {
    if (auto* s = sr.get()) s->color = kWhite;
}

std::string slotName(const char* stem, int board) { return stem + std::to_string(board); }

}  // namespace

// Each sprite slot starts with the catalogue's sprite name, which describe() also uses as the name
// of the field. Catalogue numbers start at 1, hence the index of number - 1.
DailyQuests::DailyQuests() {
    for (const CharacterEntry& c : CharacterCatalogue::characters())
        if (CharacterCatalogue::isObtainable(c)) Prizes[static_cast<size_t>(c.number - 1)] = std::string(c.prizeSprite);
}

// A stored 5 reads as 3, but a stored 0 stays 0, so callers must check for a day of at least 1
// before using it as a board number.
int DailyQuests::StreakDay() const { return std::min(keys::ContaDailys.get(engine().store()), kLastDay); }

void DailyQuests::start() {
    // Puts the collection back to its first step, so a tap after start() collects instead of
    // closing.
    AchievementObject = {};
    TrevoRodaUmaVez = BonusCarregado = AuxiliarAtribuicaoPontos = AuxiliarDoTerceiroDiaEmCasoDeCoins = false;
    NumeroAcao = NumeroDeRodasPublicidade = 0;
    TempoDeMoeda = 0;

    eng::Store& store = engine().store();
    const int day = StreakDay();
    // The boards already won in this streak, with what they paid.
    if (day >= 2) {
        LightBoard(1);
        ShowAmount(1, std::to_string(keys::DailyQuest1.get(store)));
    }
    if (day >= 3) {
        LightBoard(2);
        ShowAmount(2, std::to_string(keys::DailyQuest2.get(store)));
    }
}

void DailyQuests::update() {
    if (!BonusCarregado) return;
    eng::Store& store = engine().store();
    // Marking the same weekday again on later frames changes nothing; the achievement needs all
    // seven marks.
    if (keys::healthy.get(store) != 1) {
        DailyWeek::Mark(engine().clock().now().weekday).set(store, 1);
        if (DailyWeek::CountMarks(store) == 7) FireAchievement(*this, "healthy");
    }
    // This is reached by the tap after the collection ended. The return matters because Close()
    // destroys the panel's object.
    if (NumeroAcao == 1) {
        Close();
        return;
    }
    if (NumeroAcao == 0) Collect();
    // On day three Collect() sets the stored streak to 0, so from the next frame it sees day 0 and
    // makes no bursts. This flag keeps them coming until the third.
    if (AuxiliarDoTerceiroDiaEmCasoDeCoins) CoinBurstAtClover();
}

void DailyQuests::Collect() {
    eng::Store& store = engine().store();
    const int day = StreakDay();
    // Day 0 has no board, and day - 1 would fall outside kBoards.
    if (day >= 1) {
        if (day == 1 && keys::love_fruits.get(store) != 1) FireAchievement(*this, "Love_Fruits");
        if (day == 3 && keys::deserved.get(store) != 1) FireAchievement(*this, "Deserved");

        bool arrived = true;  // a panel without its clover pays at once
        if (eng::GameObject* clover = Trevo.get()) {
            const eng::Vec2 board = kBoards[static_cast<size_t>(day - 1)];
            // At 5 units per second, a flight of 4.5 units takes 0.9 seconds whatever the frame
            // rate.
            const float step = kFlight * engine().deltaTime();
            eng::Vec3 p = clover->localPosition();
            clover->setLocalPosition(eng::moveTowards(p, {board.x, board.y, p.z}, step));
            eng::Vec3 s = clover->localScale();
            clover->setLocalScale(eng::moveTowards(s, {kCloverScale, kCloverScale, s.z}, step));
            if (!TrevoRodaUmaVez) {
                if (auto* spin = TrevoRoda.get()) spin->play("TrevoRoda");
                TrevoRodaUmaVez = true;
            }
            // Read again after the move, so an arrival counts in this same frame.
            p = clover->localPosition();
            const bool shrunk = clover->localScale().x <= kCloverScale;
            // One axis decides for each day: x down to -4.5 on day 1, y up to 0.4 on day 2, x up
            // to 4.5 on day 3. The clover must have shrunk as well.
            const bool there = day == 1 ? p.x <= board.x : day == 2 ? p.y >= board.y : p.x >= board.x;
            arrived = shrunk && there;
        }
        if (arrived) {
            keys::DailyFeita.set(store, 1);
            // On days 1 and 2 this block runs again on each frame until the third burst, which
            // gives the bursts their timing; ValueCoin() pays on the first pass alone.
            if (day < kLastDay) {
                show(Trevo, false);
                CoinBurstAtClover();
            } else {
                keys::ContaDailys.set(store, 0);  // the streak starts again
            }
            LightBoard(day);
            ValueCoin(day);
        }
    }
    show(TapToCollectTXT, false);
    show(ComeBackTXT, true);
}

// Without a display the panel is simply destroyed. The tutorial follows only while Tutorial2 is
// still 0 in the save.
void DailyQuests::Close() {
    eng::Store& store = engine().store();
    if (HUDManager* hud = TheHUDManager.get()) {
        hud->DailyOff();
        if (keys::Tutorial2.get(store) == 0) hud->GameOverTutorial();
    }
    engine().destroy(gameObject());
}

void DailyQuests::CoinBurstAtClover() {
    // A hidden clover still gives its position, so bursts go on at the board after it is switched
    // off. Without a clover they appear at the panel itself.
    eng::Vec3 p = Trevo ? Trevo->position() : gameObject().position();
    ChamaMoedas(p.x, p.y, p.z - 1);
}

// Must be called on each frame while bursts are due, since the wait is counted down inside it.
// Starting from zero, the bursts go right, left, right, about 0.3 seconds apart. A missing burst
// object still counts, so the collection ends without it.
void DailyQuests::ChamaMoedas(float x, float y, float z) {
    if (TempoDeMoeda <= 0) {
        const bool left = NumeroDeRodasPublicidade == 1 || NumeroDeRodasPublicidade == 3;
        if (eng::GameObject* burst = (left ? ExplosaoMoedaPubEsquerda : ExplosaoMoedaPubDireita).get())
            engine().instantiate(*burst, {x, y, z});
        const int before = NumeroDeRodasPublicidade++;
        if (before == 2) {  // the third burst: the collection is over
            AuxiliarDoTerceiroDiaEmCasoDeCoins = false;
            NumeroDeRodasPublicidade = 1;
            // With BonusCarregado cleared, update() rests until the next tap, which finds
            // NumeroAcao at 1.
            NumeroAcao += 1;
            BonusCarregado = false;
        }
        TempoDeMoeda = kBurstGap;
    }
    TempoDeMoeda -= engine().deltaTime();
}

void DailyQuests::ValueCoin(int Accao) {
    // Collect() calls this on each frame after the arrival; the flag set at the end keeps the
    // prize from being paid twice.
    if (AuxiliarAtribuicaoPontos) return;
    eng::Engine& e = engine();
    if (Accao == 1 || Accao == 2) {
        const CoinDraw draw = Accao == 1 ? kDayOne : kDayTwo;
        const int amount = 10 * e.random().range(draw.lo, draw.hi);
        (Accao == 1 ? keys::DailyQuest1 : keys::DailyQuest2).set(e.store(), amount);
        PayCoins(Accao, amount);
    } else if (Accao == 3) {
        PersonagemRandom();
    }
    AuxiliarAtribuicaoPontos = true;
}

void DailyQuests::PersonagemRandom() {
    eng::Engine& e = engine();
    std::vector<std::string_view> left = CharactersNotYetOwned(e.store());
    // With every character owned, coins take the prize's place: the icon replaces the prize
    // picture, and the flag hands the remaining bursts to update().
    if (left.empty()) {
        const int amount = 10 * e.random().range(kNoCharacterLeft.lo, kNoCharacterLeft.hi);
        show(IconMoeda3, true);
        show(PremioDaily3, false);
        CoinBurstAtClover();
        AuxiliarDoTerceiroDiaEmCasoDeCoins = true;
        const std::string shown = std::to_string(amount);
        // Written here because PayCoins() shows amounts on boards 1 and 2 alone.
        setText(ValorDaily[2], shown, kBlack);
        setText(Valor1Daily[2], shown, kWhite);
        PayCoins(3, amount);
    } else {
        // Both ends can be drawn, so five characters left give a pick from 0 to 4.
        const int pick = e.random().range(0, static_cast<int>(left.size()) - 1);
        MudaCharacter(std::string(left[static_cast<size_t>(pick)]));
        ContaChars();
        // A character brings no bursts, so the collection ends here at once and the next tap
        // closes the panel.
        BonusCarregado = false;
        NumeroAcao += 1;
    }
    show(Trevo, false);
}

void DailyQuests::MudaCharacter(const std::string& Personagem) {
    eng::GameObject* prize = PremioDaily3.get();
    const CharacterEntry* c = CharacterCatalogue::byName(Personagem);
    if (prize && c && CharacterCatalogue::isObtainable(*c))
        if (auto* sr = prize->get<eng::SpriteRenderer>()) sr->sprite = Prizes[static_cast<size_t>(c->number - 1)];
    // Granted even when the panel has no prize object to show it on.
    GrantCharacter(engine().store(), Personagem);
    if (prize)
        if (auto* anim = prize->get<eng::Animator>()) anim->setEnabled(true);
}

void DailyQuests::ContaChars() { CountCharactersAndFire(*this); }

// The coins go through exactly one of two ways, the display or the wallet in the save, so they are
// not added twice here.
void DailyQuests::PayCoins(int board, int amount) {
    if (board < kLastDay) ShowAmount(board, std::to_string(amount));
    if (HUDManager* hud = TheHUDManager.get()) {
        hud->Moedas(amount, true);
    } else {  // no display to animate; the coins are the player's all the same
        eng::Store& store = engine().store();
        // The saturating sum holds a very full wallet at the limit instead of overflowing.
        SetWallet(store, eng::addSat(keys::Carteira.get(store), amount));
    }
}

void DailyQuests::LightBoard(int board) {
    // The clamp keeps the index within the three boards: 0 lights board 1, and 4 lights board 3.
    const size_t i = static_cast<size_t>(std::clamp(board, 1, kLastDay) - 1);
    light(TabuaDaily[i]);
    for (auto* t : {&TextDaily[i], &ValorDaily[i]})
        if (auto* m = t->get()) m->color = kBlack;
    for (auto* t : {&Text1Daily[i], &Valor1Daily[i]})
        if (auto* m = t->get()) m->color = kWhite;
    if (board == 1) light(MoedaDaily1);
    if (board == 2)
        for (auto* sr : {&MoedaDaily2, &MoedaDaily2_1, &MoedaDaily2_2}) light(*sr);
}

// Changes the text alone; the colours come from LightBoard().
void DailyQuests::ShowAmount(int board, const std::string& amount) {
    const size_t i = static_cast<size_t>(std::clamp(board, 1, kLastDay) - 1);
    if (auto* m = ValorDaily[i].get()) m->text = amount;
    if (auto* m = Valor1Daily[i].get()) m->text = amount;
}

void DailyQuests::describe(eng::FieldVisitor& v) {
    v.ref("Trevo", Trevo);
    v.ref("TrevoRoda", TrevoRoda);
    v.ref("ExplosaoMoedaPubEsquerda", ExplosaoMoedaPubEsquerda);
    v.ref("ExplosaoMoedaPubDireita", ExplosaoMoedaPubDireita);
    v.ref("ComeBackTXT", ComeBackTXT);
    v.ref("TapToCollectTXT", TapToCollectTXT);
    // Builds the numbered field names from 1 while the arrays count from 0, so "TabuaDaily1" is
    // bound to TabuaDaily[0].
    for (int b = 1; b <= kLastDay; ++b) {
        const size_t i = static_cast<size_t>(b - 1);
        v.ref(slotName("TabuaDaily", b), TabuaDaily[i]);
        v.ref(slotName("TextDaily", b), TextDaily[i]);
        v.ref(slotName("Text1Daily", b), Text1Daily[i]);
        v.ref(slotName("ValorDaily", b), ValorDaily[i]);
        v.ref(slotName("Valor1Daily", b), Valor1Daily[i]);
    }
    v.ref("MoedaDaily1", MoedaDaily1);
    v.ref("MoedaDaily2", MoedaDaily2);
    v.ref("MoedaDaily2_1", MoedaDaily2_1);
    v.ref("MoedaDaily2_2", MoedaDaily2_2);
    v.ref("PremioDaily3", PremioDaily3);
    v.ref("IconMoeda3", IconMoeda3);
    for (const CharacterEntry& c : CharacterCatalogue::characters())
        if (CharacterCatalogue::isObtainable(c)) v.field(c.prizeSprite, Prizes[static_cast<size_t>(c.number - 1)]);
    v.field("TrevoRodaUmaVez", TrevoRodaUmaVez);
    v.field("BonusCarregado", BonusCarregado);
    v.field("NumeroAcao", NumeroAcao);
    v.field("NumeroDeRodasPublicidade", NumeroDeRodasPublicidade);
    v.field("TempoDeMoeda", TempoDeMoeda);
    v.field("AuxiliarAtribuicaoPontos", AuxiliarAtribuicaoPontos);
    v.field("AuxiliarDoTerceiroDiaEmCasoDeCoins", AuxiliarDoTerceiroDiaEmCasoDeCoins);
    v.ref("TheHUDManager", TheHUDManager);
    v.ref("AchievementPopUp", AchievementPopUp);
    eng::describeRefs(v, "AchievementObject", AchievementObject, true);
    // Exposes the tap by name; calling it sets the flag, and the work waits for the next update().
    v.op("CarregaBonus", [this] { CarregaBonus(); });
    v.op("PersonagemRandom", [this] { PersonagemRandom(); });
    v.op("ContaChars", [this] { ContaChars(); });
}
