/*
 * Turns a recorded run into the words and picture of one leaderboard row. Show keeps the run and
 * fills the labels through the free functions, and Disable drops it again. Refuse swaps the date
 * and road for a notice, and EndNotice, called after a delay or by Show, swaps them back.
 */
#include "LinhasPlovrin.h"

#include <array>

#include "characters/CharacterCatalogue.h"
#include "engine/Engine.h"

// The year is dropped: day 0 gives "1 Jan" and day 31 gives "1 Feb".
std::string ShortDate(int32_t day) {
    static constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int y = 0, m = 0, d = 0;
    civilFromDays(day, y, m, d);
    // Keeps the index m - 1 within the twelve names; a month out of range gives an empty text.
    if (m < 1 || m > 12) return {};
    return std::to_string(d) + " " + std::string(kMonths[static_cast<size_t>(m - 1)]);
}

std::string_view RoadMark(RecordedRun::Road road) {
    switch (road) {
        case RecordedRun::Road::Day: return "Day";
        case RecordedRun::Road::Challenge: return "Challenge";
        case RecordedRun::Road::Free: break;
    }
    return "";
}

std::string AvatarSprite(std::string_view character) {
    return CharacterTable::frameSprite(CharacterTable::lookOf(CharacterCatalogue::rowOrDefault(character)),
                                       CharacterTable::Pose::Down, 0);
}

void LinhasPlovrin::describe(eng::FieldVisitor& v) {
    v.ref("CenaDoTescu", CenaDoTescu);
    v.ref("avatar", avatar);
    v.ref("Posicao", Posicao);
    v.ref("Pontos", Pontos);
    v.ref("Data", Data);
    v.ref("Estrada", Estrada);
    v.ref("Aviso", Aviso);
    v.field("TemCorrida", TemCorrida);
    v.op("Disable", [this] { Disable(); });
    v.op("EndNotice", [this] { EndNotice(); });
}

void LinhasPlovrin::Show(int rank, const RecordedRun& run) {
    TemCorrida = true;
    Corrida = run;
    auto say = [](eng::Ref<eng::TextMesh>& t, std::string s) {
        if (auto* mesh = t.get()) mesh->text = std::move(s);
    };
    say(Posicao, std::to_string(rank));
    say(Pontos, std::to_string(run.score));
    say(Data, ShortDate(run.day));
    say(Estrada, std::string(RoadMark(run.road)));
    if (auto* a = avatar.get())
        if (auto* sr = a->get<eng::SpriteRenderer>()) sr->sprite = AvatarSprite(run.character);
    // A row can be filled again while its notice is up, so the date and road are brought back
    // first.
    EndNotice();
    gameObject().setActive(true);
}

void LinhasPlovrin::Refuse(float seconds) {
    if (auto* t = Aviso.get()) t->gameObject().setActive(true);
    // The notice lies over these two, so they are hidden while it shows.
    for (auto* t : {Data.get(), Estrada.get()})
        if (t) t->gameObject().setActive(false);
    // A second touch keeps the notice for its full time again.
    engine().cancelInvoke(*this, "EndNotice");
    // The name is the one describe gives the operation; keep the two the same.
    engine().invoke(*this, "EndNotice", seconds);
}

void LinhasPlovrin::EndNotice() {
    if (auto* t = Aviso.get()) t->gameObject().setActive(false);
    for (auto* t : {Data.get(), Estrada.get()})
        if (t) t->gameObject().setActive(true);
}

void LinhasPlovrin::Disable() {
    // With this false, LeaderBoardScriptPlovrin::Replay turns a touch on the row down.
    TemCorrida = false;
    Corrida = {};
    gameObject().setActive(false);
}
