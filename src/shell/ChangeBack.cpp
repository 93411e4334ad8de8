#include "ChangeBack.h"

#include "engine/Engine.h"

void ChangeBack::describe(eng::FieldVisitor& v) {
    v.ref("BackBotao", BackBotao);
    v.sprite("BotaoPress", BotaoPress);
    v.sprite("BotaoUnpress", BotaoUnpress);
    v.field("TimePress", TimePress);
    v.field("BottomPress", BottomPress);
    v.op("PressFirst", [this] { PressFirst(); });
}

void ChangeBack::start() {
    TimePress = 0.1f;
    BottomPress = false;
}

void ChangeBack::PressFirst() {
    // A second press while pressed keeps the face but does not restart the tenth of a second.
    if (auto* sr = BackBotao.get()) sr->sprite = BotaoPress;
    BottomPress = true;
}

void ChangeBack::update() {
    if (!BottomPress) return;
    if (TimePress <= 0) {
        if (auto* sr = BackBotao.get()) sr->sprite = BotaoUnpress;
        TimePress = 0.1f;
        BottomPress = false;
    } else {
        TimePress -= engine().deltaTime();
    }
}
