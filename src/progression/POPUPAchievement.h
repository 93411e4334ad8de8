#pragma once
#include <string>

#include "engine/Component.h"
#include "progression/AchievementTable.h"

// The achievement pop-up. On the scene's template it is the unlock desk: an unlock operation fills the
// template, pays and sets the key. On a copy it is the slide: wait for its turn in the scene's queue, slide
// down, hold, slide back up and hand over to the next one.
class POPUPAchievement : public eng::Behaviour<POPUPAchievement> {
public:
    static constexpr std::string_view kTypeName = "POPUPAchievement";

    // Medal sprites, lowest first.
    std::string Burro, Bronze, Prata, Ouro, Platina;

    float YDoPopUpAchievement = 0;
    float TempoAchievement = 1.5f;
    bool MoveAchievmentDown = false;
    bool RegistaYPopUp = false;
    int LugarNaPilha = 0;
    std::string OrientacaoEcran;

    // Fills the pop-up with the medal, title and coins paid (ten times Valor_Moeda) and pays them.
    void ChangePopUp(const std::string& Logo, std::string_view Titulo, int Valor_Moeda);
    // The unlock operation of one achievement; the named operations all come here.
    void Unlock(const AchievementEntry& a);
    const std::string& medalSprite(Medal m) const;

    void start() override;
    void update() override;
    void describe(eng::FieldVisitor& v) override;

private:
    void followOrientation();
    // A pop-up waiting its turn stands above the design frame, which a tall window still shows: it keeps out
    // of sight until it plays.
    void Show(bool on);
    bool Hidden = false;
};
