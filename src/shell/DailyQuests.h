#pragma once
#include <array>
#include <string>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"
#include "progression/AchievementFire.h"

class HUDManager;

// The daily bonus menu of the game-over screen, on the panel object `DailyQuestMenu`: three boards, one per
// streak day, and a clover that flies to the board of today's streak day when the panel is tapped, paying
// coins on days 1 and 2 and a character not yet owned on day 3 (coins when none is left).
class DailyQuests : public eng::Behaviour<DailyQuests> {
public:
    static constexpr std::string_view kTypeName = "DailyQuests";
    static constexpr int kPrizes = 49;  // the obtainable characters, catalogue numbers 1..49

    eng::ObjectRef Trevo;
    eng::Ref<eng::Animator> TrevoRoda;
    eng::ObjectRef ExplosaoMoedaPubEsquerda, ExplosaoMoedaPubDireita;
    eng::ObjectRef ComeBackTXT;
    // Says the panel is touched to take the bonus, until it is.
    eng::ObjectRef TapToCollectTXT;
    std::array<eng::Ref<eng::SpriteRenderer>, 3> TabuaDaily;  // TabuaDaily1..3
    eng::Ref<eng::SpriteRenderer> MoedaDaily1, MoedaDaily2, MoedaDaily2_1, MoedaDaily2_2;
    // Board labels and amounts, each with its shadow copy; index 0 is board 1.
    std::array<eng::Ref<eng::TextMesh>, 3> TextDaily, Text1Daily, ValorDaily, Valor1Daily;
    eng::ObjectRef PremioDaily3;
    eng::ObjectRef IconMoeda3;
    // Prize sprites by catalogue number - 1, exposed under the machine's slot names.
    std::array<std::string, kPrizes> Prizes;

    bool TrevoRodaUmaVez = false;
    bool BonusCarregado = false;
    int NumeroAcao = 0;
    int NumeroDeRodasPublicidade = 0;
    float TempoDeMoeda = 0;
    bool AuxiliarAtribuicaoPontos = false;
    bool AuxiliarDoTerceiroDiaEmCasoDeCoins = false;

    eng::Ref<HUDManager> TheHUDManager;
    eng::ObjectRef AchievementPopUp;
    AchievementSlots AchievementObject;

    DailyQuests();
    void start() override;
    void update() override;
    void describe(eng::FieldVisitor& v) override;

    // The touch on the panel (kBonusLayer) that no other button took.
    void CarregaBonus() { BonusCarregado = true; }

    void ChamaMoedas(float x, float y, float z);
    void ValueCoin(int Accao);
    void PersonagemRandom();
    void MudaCharacter(const std::string& Personagem);
    void ContaChars();

    // The streak day the panel acts on: the stored one, with a streak above 3 read as the third day.
    int StreakDay() const;

private:
    void Collect();
    void Close();
    void LightBoard(int board);
    void ShowAmount(int board, const std::string& amount);
    void CoinBurstAtClover();
    void PayCoins(int board, int amount);
};
