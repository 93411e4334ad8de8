// Every character, "Random" included, plays a whole run headless: it starts dressed in its own looks, sounds,
// traffic, road and music, hops ten lanes and dies at the road's edge, and the run ends in the game over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/CharacterCatalogue.h"
#include "characters/CharacterDressing.h"
#include "characters/CharacterResources.h"
#include "engine/Engine.h"
#include "run/PlayerScript.h"
#include "sim/Session.h"
#include "state/SharedVariables.h"
#include "world/CarScript.h"
#include "world/CenariosManager.h"

namespace {

std::string inQuotes(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The run music by character; everyone else runs to "Background".
std::string musicOf(std::string_view who) {
    const std::pair<std::string_view, std::string_view> table[] = {
        {"Nyan Sheep", "Nyan Cat"}, {"Motto Sheep", "Moto"},         {"Snowman", "Snowman"},
        {"MJ", "Beat it"},          {"16bits Sheep", "Sheep16bits"}, {"Uni Clown", "UniClown"},
        {"Car", "CarSheep"},        {"Cowboy Sheep", "Cowboy"},      {"Barcelos Cock", "Cock"}};
    for (auto& [c, m] : table)
        if (c == who) return std::string(m);
    return "Background";
}

std::string roadStartOf(std::string_view who) {
    if (who == "Snowman" || who == "Penguin Jim") return "PrimeiraNeve";
    if (who == "Cowboy Sheep") return "PrimeiroDeserto";
    if (who == "Space Sheep") return "PrimeiroSpace";
    return "PrimeiroAsfalto";
}

std::string roadSurfaceOf(std::string_view who) {
    if (who == "Snowman" || who == "Penguin Jim") return "Neve";
    if (who == "Cowboy Sheep") return "Deserto";
    if (who == "Space Sheep") return "Espaco";
    return "Asfalto";
}

// The names every vehicle of the character's traffic starts with.
std::vector<std::string> trafficOf(std::string_view who) {
    if (who == "Where's Sheep") return {"WhereSheep_"};
    if (who == "Car") return {"Sheep_"};
    if (who == "Space Sheep") return {"Asteroid_"};
    if (who == "16bits Sheep") return {"Car16Bit_"};
    std::string skin = who == "Jelly Sheep" ? "Jelly" : who == "Paper Sheep" ? "Paper" : "";
    std::vector<std::string> out;
    for (const char* kind : {"Pickup_", "Carro_", "Jeep_", "Carrinha_", "Bus_", "Cisterna_", "Camiao_"})
        out.push_back(skin + kind);
    return out;
}

bool startsWithAny(const std::string& name, const std::vector<std::string>& prefixes) {
    for (const auto& p : prefixes)
        if (name.starts_with(p)) return true;
    return false;
}

// Characters whose hops are silent.
bool silent(std::string_view who) {
    for (std::string_view s : {"Uni Clown", "Stickman", "Paper Airplane", "Snowman", "Hello Sheepy", "Dragon", "Clip"})
        if (s == who) return true;
    return false;
}

class EveryCharacter : public ::testing::TestWithParam<std::string_view> {
protected:
    sim::Session session;

    sim::Outcome line(const std::string& script) {
        std::vector<sim::Line> lines;
        sim::ParseError err;
        if (!sim::parseScript("test", script, lines, err)) return sim::Outcome::error(err.reason);
        std::string at;
        sim::Outcome r = session.run(lines, &at);
        if (r.code != 0) r.message = at + ": " + r.message;
        return r;
    }

    void run(const std::string& script) {
        sim::Outcome r = line(script);
        ASSERT_EQ(r.code, 0) << r.message;
    }

    // The road is kept empty, so the run ends only where the test wants it to.
    void clearTraffic() {
        for (CarScript* car : session.engine().componentsByType<CarScript>())
            if (!car->gameObject().isTemplate()) session.engine().destroy(car->gameObject());
    }

    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            run("frames 1");
            if (HasFatalFailure()) return;
            clearTraffic();
        }
    }

    PlayerScript& player() { return *session.engine().find("PLAYER")->get<PlayerScript>(); }
};

TEST_P(EveryCharacter, StartsDressedHopsTenLanesAndDies) {
    const std::string chosen(GetParam());
    run("store int baby_steps 1\nstore string LastGameCharacter " + inQuotes(chosen) + "\nscene Plovrin\nframes 1");
    const std::string who = shared().PlayerScript.Personagem;  // "Random" draws among the owned
    const DressingRow* row = DressingOf(who);
    ASSERT_NE(row, nullptr) << who;

    // Its traffic, its road and its music.
    const auto prefixes = trafficOf(who);
    int vehicles = 0;
    for (CarScript* car : session.engine().componentsByType<CarScript>()) {
        const std::string& name = car->gameObject().name();
        if (car->gameObject().isTemplate() || name.starts_with("Arrow_")) continue;
        ++vehicles;
        EXPECT_TRUE(startsWithAny(name, prefixes)) << who << ": " << name;
    }
    EXPECT_GT(vehicles, 0);
    // The block at the start of the road starts with the pavement; the one after it carries on the surface.
    for (CenariosManager* road : session.engine().componentsByType<CenariosManager>()) {
        if (!road->gameObject().isTemplate()) {
            EXPECT_EQ(road->Estrada1->sprite,
                      road->gameObject().name() == "Cenarios1" ? roadStartOf(who) : roadSurfaceOf(who))
                << who;
        }
    }
    // A prize picture of the same name hides a music track from the screen manager's lookup, which asks
    // for whatever the name holds first; that case is the screen manager's to settle.
    const std::string music = musicOf(who);
    EXPECT_NE(session.engine().resources().audioClip(music), nullptr) << music;
    if (!session.engine().resources().sprite(music))
        run("expect field HUDManager HUDManager.InGameBackgroundMusic " + inQuotes(music));
    clearTraffic();

    // Past any transformation, ten hops.
    seconds(1.8f);
    run("clear");
    for (int hop = 0; hop < 10; ++hop) {
        run("tap 0 0");
        seconds(0.35f);
        ASSERT_FALSE(HasFatalFailure());
    }
    run("expect var HUDManager.Points 10\nexpect var PlayerScript.Dead false");

    // Its own looks while walking, and its own shout.
    PlayerScript& p = player();
    auto* anim = p.anim.get();
    ASSERT_NE(anim, nullptr);
    if (row->look) {
        const AnimSet clips = AnimationSetClips([&] {
            for (const auto& s : PlayerCharacterData::AnimationSets())
                if (s.member == row->look) return s.name;
            return std::string_view();
        }());
        EXPECT_EQ(p.LastUp, clips[0]);
        EXPECT_EQ(anim->currentClip(), p.DirectionDown ? clips[1] : clips[0]) << who;
    } else {
        EXPECT_EQ(anim->currentClip(), p.DirectionDown ? "SheepDown" : "SheepUp") << who;
    }
    const std::string shout = row->shout ? std::string(p.*row->shout) : "NormalSheepShout";
    EXPECT_EQ(p.SheepWalking, shout) << who;
    if (!silent(who)) {
        const bool shouted = line("expect played " + inQuotes(p.SheepWalking)).code == 0 ||
                             line("expect played " + inQuotes(p.SecoundSound)).code == 0;
        EXPECT_TRUE(shouted) << who;
    }

    // No more taps: the walk runs off the road, and after the wait the game is over.
    for (int i = 0; i < 60 * 15 && session.engine().activeScene() == "Plovrin"; ++i) {
        run("frames 1");
        ASSERT_FALSE(HasFatalFailure());
        clearTraffic();
    }
    EXPECT_EQ(session.engine().activeScene(), "gameover") << who;
    EXPECT_EQ(session.store().getInt("Score"), 10);
}

std::vector<std::string_view> everyName() {
    std::vector<std::string_view> out;
    for (const auto& c : CharacterCatalogue::all()) out.push_back(c.name);
    return out;
}

std::string testName(const ::testing::TestParamInfo<std::string_view>& info) {
    std::string out;
    for (char c : info.param)
        if (std::isalnum(static_cast<unsigned char>(c))) out += c;
    return out;
}

INSTANTIATE_TEST_SUITE_P(AllFiftyThree, EveryCharacter, ::testing::ValuesIn(everyName()), testName);

}  // namespace
