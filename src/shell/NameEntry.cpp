#include "NameEntry.h"

#include "engine/Engine.h"
#include "state/RunBoard.h"
#include "state/RunCode.h"

namespace {
// What a device that asks in a box of its own (a phone's browser) writes over the box.
constexpr std::string_view kQuestion = "Your name, as friends see it on your runs";

void dropLastCharacter(std::string& s) {
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    if (!s.empty()) s.pop_back();
}
}  // namespace

void NameEntry::describe(eng::FieldVisitor& v) {
    v.ref("Label", Label);
    v.ref("Hint", Hint);
    v.field("Typing", Typing);
    v.field("Draft", Draft);
    v.op("Touched", [this] { Touched(); });
    v.op("Keep", [this] { Keep(); });
    v.op("Cancel", [this] { Cancel(); });
}

void NameEntry::start() {
    Typing = false;
    Show();
}

void NameEntry::update() {
    if (!Typing) return;
    const eng::Typed typed = engine().input().typed();
    if (typed.erased == 0 && typed.text.empty() && !typed.done) return;
    for (int i = 0; i < typed.erased && !Draft.empty(); ++i) dropLastCharacter(Draft);
    if (!typed.text.empty()) Draft = typedName(Draft + std::string(typed.text));
    if (typed.done) Keep();
    else Show();
}

// Leaving the screen while typing keeps nothing, and the device stops typing for a screen that is gone.
void NameEntry::onDisable() {
    if (Typing) Stop();
}

void NameEntry::Touched() {
    if (Typing) {
        Keep();
        return;
    }
    Draft = RunBoard::PlayerName(engine().store());
    Typing = true;
    engine().input().startTextEntry(kQuestion, Draft);
    Show();
}

void NameEntry::Keep() {
    if (!Typing) return;
    RunBoard::SetPlayerName(engine().store(), Draft);
    Stop();
    Show();
}

void NameEntry::Cancel() {
    if (!Typing) return;
    Stop();
    Show();
}

void NameEntry::Stop() {
    Typing = false;
    engine().input().stopTextEntry();
}

void NameEntry::Show() {
    if (eng::GameObject* hint = Hint.get()) hint->setActive(Typing);
    eng::TextMesh* label = Label.get();
    if (!label) return;
    if (Typing) {
        // The mark shows where the next letter goes.
        label->text = "Name: " + Draft + "_";
        return;
    }
    const std::string name = RunBoard::PlayerName(engine().store());
    label->text = name.empty() ? "Name: tap to choose" : "Name: " + name;
}
