// Every name a scene hands to the art resolves to something the art made: a sprite that draws as itself
// rather than as a coloured box, a clip whose every frame the art drew, a sound that plays.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "art/Art.h"
#include "characters/CharacterDressing.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Renderers.h"
#include "engine/Resources.h"
#include "run/PlayerScript.h"
#include "sim/Session.h"
#include "state/SceneNames.h"

namespace {

// Behaviour fields that hold a sprite or a sound by name, by the behaviour's type name. Texts, character
// names and keys are strings too, so only these are checked.
struct NamedField {
    std::string_view type, field;
    eng::ResourceKind kind;
};
constexpr eng::ResourceKind kSprite = eng::ResourceKind::Sprite;
constexpr eng::ResourceKind kSound = eng::ResourceKind::AudioClip;

class NameCollector : public eng::FieldVisitor {
public:
    explicit NameCollector(std::vector<std::pair<std::string, std::string>>& out) : out_(out) {}
    void field(std::string_view name, std::string& value) override { out_.emplace_back(name, value); }

private:
    std::vector<std::pair<std::string, std::string>>& out_;
};

class NamesExist : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(art::registerArt(art, art::findArtDirectory(), &why)) << why;
    }

    void load(std::string_view scene) {
        sim::Line line;
        line.args = {"scene", std::string(scene)};
        ASSERT_EQ(session.runLine(line).code, 0) << scene;
        for (int i = 0; i < 3; ++i) session.frame();
        where = std::string(scene);
    }

    void miss(const eng::GameObject& obj, const std::string& what) {
        missing.insert(where + ": " + obj.name() + ": " + what);
    }

    // A clip is the game's; the art draws each of its frames.
    void checkClip(const eng::GameObject& obj, const std::string& name) {
        const eng::AnimationClip* played = session.engine().resources().clip(name);
        if (!played) {
            miss(obj, "clip \"" + name + "\"");
            return;
        }
        for (const eng::SpriteKey& key : played->sprites)
            checkSprite(obj, key.sprite, ("clip " + name + "'s frame").c_str());
    }

    void checkSprite(const eng::GameObject& obj, const std::string& name, const char* what = "sprite") {
        if (!name.empty() && !art.sprite(name)) miss(obj, std::string(what) + " \"" + name + "\"");
    }

    void checkSound(const eng::GameObject& obj, const std::string& name, const char* what = "sound") {
        if (!name.empty() && !art.audioClip(name)) miss(obj, std::string(what) + " \"" + name + "\"");
    }

    void checkFields(const eng::GameObject& obj, eng::Component& c) {
        static constexpr NamedField kFields[] = {
            {"ChangeBack", "BotaoPress", kSprite},
            {"ChangeBack", "BotaoUnpress", kSprite},
            {"HUDManager", "SSoundOn", kSprite},
            {"HUDManager", "SSoundOff", kSprite},
            {"CharMenuScale", "SomDeMovimento", kSound},
            {"ZantorqStart", "Mascar", kSound},
            {"CharObjs", "NumbersSound", kSound},
            {"CharObjs", "GoSound", kSound},
            {"CharObjs", "Kame", kSound},
            {"ConfetisScript", "Victory", kSound},
            {"PlayerScript", "Death", kSound},
            {"PlayerScript", "CatchFruits", kSound},
            {"PlayerScript", "CatchCoins", kSound},
            {"PlayerScript", "SheepWalking", kSound},
            {"PlayerScript", "Wood", kSprite},
            {"PlayerScript", "Sushi", kSprite},
            {"PlayerScript", "Rize", kSprite},
        };
        std::vector<std::pair<std::string, std::string>> fields;
        NameCollector collect(fields);
        c.describe(collect);
        const std::string_view type = c.typeName();
        for (const auto& [name, value] : fields) {
            // Every string a road block or a vehicle holds is a sprite.
            bool sprite = type == "CenariosManager" || type == "CarScript";
            bool sound = false;
            for (const NamedField& f : kFields)
                if (f.type == type && f.field == name) (f.kind == kSprite ? sprite : sound) = true;
            if (sprite) checkSprite(obj, value, (std::string(type) + "." + name).c_str());
            if (sound) checkSound(obj, value, (std::string(type) + "." + name).c_str());
        }
    }

    // Every object of the scene, templates and their parts included.
    void walk() {
        for (eng::GameObject* obj : session.engine().objects()) {
            if (auto* sr = obj->get<eng::SpriteRenderer>()) checkSprite(*obj, sr->sprite);
            if (auto* src = obj->get<eng::AudioSource>()) checkSound(*obj, src->clip, "audio clip");
            if (auto* a = obj->get<eng::Animator>(); a && a->controller)
                for (const eng::AnimState& s : a->controller->states) checkClip(*obj, a->clipFor(s.clip));
            for (const auto& c : obj->components())
                if (c->isBehaviour()) checkFields(*obj, *c);
        }
    }

    // Each character's looks and sounds as the dressing picks them from the player.
    void dressings() {
        eng::GameObject* obj = session.engine().find("PLAYER");
        ASSERT_NE(obj, nullptr);
        PlayerScript& player = *obj->get<PlayerScript>();
        for (const DressingRow& row : DressingTable()) {
            const std::string who(row.character);
            if (row.look)
                for (const std::string& clip : player.*row.look) checkClip(*obj, clip);
            for (auto sound : {row.shout, row.second})
                if (sound) checkSound(*obj, player.*sound, (who + "'s sound").c_str());
        }
    }

    sim::Session session;
    eng::Resources art;
    std::string where;
    std::set<std::string> missing;
};

TEST_F(NamesExist, EverySceneNamesOnlyWhatTheArtMade) {
    for (std::string_view scene : scene::All) {
        load(scene);
        if (HasFatalFailure()) return;
        walk();
        if (scene == scene::Run) dressings();
    }
    std::string list;
    for (const std::string& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " names without art:" << list;
}

}  // namespace
