// The machine's hints and the achievement pop-up are drawn in front of the open machine, and the cabinet's
// layers come in the order that makes it read as a claw machine: the heap and the claw behind the glass, the
// controls in front of it, the reveal over all of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/common/DrawList.h"
#include "sim/Script.h"
#include "sim/Session.h"
#include "support/RunScript.h"

namespace {

class MachineDrawOrder : public testing::Test {
protected:
    void run(const std::string& script) { runScript(s, script, "draw order"); }

    // Place of each drawn HUD item in the frame's drawing order, by object name; later is in front. The
    // last place of a name counts, and a name drawn nowhere is -1.
    int place(const std::string& name) {
        plat::DrawList list;
        list.collect(s.engine());
        const auto& items = list.items(eng::View::Hud);
        int at = -1;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].object->name() == name) at = static_cast<int>(i);
        return at;
    }

    // The frontmost place of anything drawn under the machine.
    int machineFront() {
        plat::DrawList list;
        list.collect(s.engine());
        const eng::GameObject* machine = s.engine().find("MaquinaCompletaDasPersonagens");
        const auto& items = list.items(eng::View::Hud);
        int at = -1;
        for (size_t i = 0; i < items.size(); ++i)
            for (const eng::GameObject* o = items[i].object; o; o = o->parent())
                if (o == machine) at = static_cast<int>(i);
        return at;
    }

    sim::Session s;
};

const char* kOpenForFirstPlay = R"(store int Carteira 250
store int Tutorial2 0
store int Tutorial3 1
store int baby_steps 1
ads interstitial nofill
scene gameover
frames 2
touch Maquina
frames 1
)";

}  // namespace

TEST_F(MachineDrawOrder, BothHintsAreInFrontOfEveryPartOfTheMachine) {
    for (const char* turn : {"orientation landscape-left\n", "orientation portrait\n"}) {
        SCOPED_TRACE(turn);
        run(std::string(turn) + kOpenForFirstPlay);
        ASSERT_GE(place("FirstMaquinaTutorialText"), 0);
        EXPECT_GT(place("FirstMaquinaTutorial(Clone)"), machineFront());
        EXPECT_GT(place("FirstMaquinaTutorialText"), place("FirstMaquinaTutorial(Clone)"));
        run("touch ForeGround\nframes 1\n");
        ASSERT_GE(place("SecondMaquinaTutorialText"), 0);
        EXPECT_GT(place("SecondMaquinaTutorial(Clone)"), machineFront());
        EXPECT_GT(place("SecondMaquinaTutorialText"), place("SecondMaquinaTutorial(Clone)"));
    }
}

TEST_F(MachineDrawOrder, AnAchievementWonInTheMachineIsInFrontOfIt) {
    run(std::string(kOpenForFirstPlay) + "touch ForeGround\nuntil var MaquinaDePersonagens.NumeroDaTarefa 0 max 3\n"
                                         "seconds 10.2\nexpect object \"AchievementPopUp(Clone)\" 1\n");
    EXPECT_GT(place("AchievementPopUp(Clone)"), machineFront());
    EXPECT_GT(place("AchievementTitulo"), machineFront());
}

TEST_F(MachineDrawOrder, HeapAndClawBehindTheGlassControlsInFrontAndTheRevealOverAll) {
    run(std::string(kOpenForFirstPlay) +
        "touch ForeGround\nuntil var MaquinaDePersonagens.NumeroDaTarefa 0 max 3\n"
        "rng 5\ntouch Botoes\nuntil var MaquinaDePersonagens.NumeroDaTarefa 1 max 3\n");
    const int glass = place("Vidro");
    EXPECT_GT(glass, place("ForeGround"));
    EXPECT_LT(place("PremioNoVidro"), glass);
    EXPECT_LT(place("Garra"), glass);
    EXPECT_LT(place("Premio"), glass) << "the carried prize is behind the glass";
    EXPECT_GT(place("JoyStickLook"), glass);
    EXPECT_GT(place("Botoes"), glass);
    run("until active @MaquinaDePersonagens.BotaoPlay true max 8\nframes 2\n");
    const int backdrop = place("Fundo");
    for (const char* covered : {"Vidro", "JoyStickLook", "Botoes", "ForeGround"})
        EXPECT_LT(place(covered), backdrop) << covered;
    for (const char* onTop : {"Premio", "GodOrBad", "NomeDaChar", "Sol", "Play", "Sair"})
        EXPECT_GT(place(onTop), backdrop) << onTop;
}
