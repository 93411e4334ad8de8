/*
 * Carries out the steps of the splash and runs the timer that ends it. PassaMenu starts the timer,
 * which is shared state and not a member, and update() on the object named "BoxFrame" runs it down
 * and loads the main menu.
 */
#include "ZantorqStart.h"

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"
#include "state/SaveKeys.h"

void ZantorqStart::describe(eng::FieldVisitor& v) {
    v.optionalRef("BackLogo", BackLogo);  // the chewing teeth have no logo of their own
    v.ref("DZantorq", DZantorq);
    v.ref("Mastigar", Mastigar);
    v.sound("Mascar", Mascar);
    v.op("DestroiD", [this] { DestroiD(); });
    v.op("ApareceZantorq", [this] { ApareceZantorq(); });
    v.op("DestroiDentes", [this] { DestroiDentes(); });
    v.op("SetSom", [this] { SetSom(); });
    v.op("PassaMenu", [this] { PassaMenu(); });
}

void ZantorqStart::DestroiD() {
    eng::Vec3 p = gameObject().localPosition();
    if (auto* d = DZantorq.get()) engine().destroy(*d);
    if (auto* m = Mastigar.get()) {
        m->setPosition({p.x - 3, p.y + 1.7f, 49.9f});
        m->setActive(true);
    }
}

void ZantorqStart::ApareceZantorq() {
    if (auto* logo = BackLogo.get()) logo->setActive(true);
}

void ZantorqStart::DestroiDentes() {
    if (auto* m = Mastigar.get()) engine().destroy(*m);
    // DZantorq is the template to copy here, while in DestroiD it is the object to remove.
    if (auto* d = DZantorq.get()) engine().instantiate(*d, {-24.8f, 0, 49.9f});
}

void ZantorqStart::SetSom() {
    if (keys::SoundOn.get(engine().store()) != 1) return;
    if (auto* src = gameObject().get<eng::AudioSource>()) src->playOneShot(Mascar);
}

void ZantorqStart::PassaMenu() { shared().ZantorqStart.counting = 3; }

void ZantorqStart::update() {
    float& counting = shared().ZantorqStart.counting;
    // Limited to this name because every further instance would take its own frame time off the
    // shared value. At zero or below the timer is idle, so each start loads the menu once.
    if (gameObject().name() != "BoxFrame" || counting <= 0) return;
    counting -= engine().deltaTime();
    if (counting <= 0) {
        if (keys::baby_steps.get(engine().store()) == 1) shared().DontDestroyVariables.ComeBackAchievement = true;
        engine().loadScene(scene::MainMenu);
    }
}
