/*
 * Keeps the road going under the camera with one block of six tiles that leaps ahead whenever the
 * camera has gone far enough past it. start() dresses the block in the character's first surface,
 * and each leap in update() looks up RetornosDoMapa in that character's stage table to decide the
 * new surfaces. SetTile then puts each picture on a tile and its stacked copies. The counter
 * starts at 1 and goes up once per leap, so the tables are in effect a timetable of the run.
 */
#include "CenariosManager.h"

#include <span>

#include "characters/CharacterCatalogue.h"
#include "engine/Engine.h"
#include "state/SharedVariables.h"

namespace {
using S = CenariosManager::Surface;

constexpr float kJumpBehind = 74.75f;  // how far the camera gets past the block before it jumps
constexpr float kJump = 52.5f;         // 30 lanes of 1.75

// At the jump made while RetornosDoMapa is `at`, the block turns from one surface to the next (a transition
// row) or is all of one surface (from == to).
struct Stage {
    // Leaps without a row leave the tiles as they are: in kUsual the earth of leap 4 also lasts
    // through leap 5. After a table's last row its surface stays for the rest of the run.
    int at;
    S from, to;
};
constexpr Stage kUsual[] = {{1, S::Asfalto, S::Gravila},  {2, S::Gravila, S::Gravila},  {3, S::Gravila, S::Terra},
                            {4, S::Terra, S::Terra},      {6, S::Terra, S::Deserto},    {7, S::Deserto, S::Deserto},
                            {10, S::Deserto, S::Pantano}, {11, S::Pantano, S::Pantano}, {16, S::Pantano, S::Neve},
                            {17, S::Neve, S::Neve}};
// Ends on desert at leap 11, while kPenguin has the same rows up to there and then goes on to
// swamp.
constexpr Stage kSnowman[] = {{1, S::Neve, S::Asfalto},    {2, S::Asfalto, S::Asfalto}, {3, S::Asfalto, S::Gravila},
                              {4, S::Gravila, S::Gravila}, {6, S::Gravila, S::Terra},   {7, S::Terra, S::Terra},
                              {10, S::Terra, S::Deserto},  {11, S::Deserto, S::Deserto}};
constexpr Stage kPenguin[] = {{1, S::Neve, S::Asfalto},    {2, S::Asfalto, S::Asfalto},  {3, S::Asfalto, S::Gravila},
                              {4, S::Gravila, S::Gravila}, {6, S::Gravila, S::Terra},    {7, S::Terra, S::Terra},
                              {10, S::Terra, S::Deserto},  {11, S::Deserto, S::Deserto}, {16, S::Deserto, S::Pantano},
                              {17, S::Pantano, S::Pantano}};
// The only one of the three special tables that reaches snow, at leaps 22 and 23.
constexpr Stage kCowboy[] = {{1, S::Deserto, S::Asfalto},  {2, S::Asfalto, S::Asfalto},  {3, S::Asfalto, S::Gravila},
                             {4, S::Gravila, S::Gravila},  {6, S::Gravila, S::Terra},    {7, S::Terra, S::Terra},
                             {10, S::Terra, S::Deserto},   {11, S::Deserto, S::Deserto}, {16, S::Deserto, S::Pantano},
                             {17, S::Pantano, S::Pantano}, {22, S::Pantano, S::Neve},    {23, S::Neve, S::Neve}};

Road roadOf(const std::string& who) { return CharacterCatalogue::rowOrDefault(who).powers.road; }

std::span<const Stage> stagesOf(Road road) {
    switch (road) {
        case Road::FromSnow: return kSnowman;
        case Road::FromSnowToSwamp: return kPenguin;
        case Road::FromDesert: return kCowboy;
        case Road::Space: return {};  // the space road never changes
        case Road::Usual: break;
    }
    return kUsual;
}

// Must agree with the `from` of the first row in the matching table, or the road would change
// surface abruptly at the first leap.
S startOf(Road road) {
    switch (road) {
        case Road::FromSnow:
        case Road::FromSnowToSwamp: return S::Neve;
        case Road::FromDesert: return S::Deserto;
        case Road::Space: return S::Espaco;
        case Road::Usual: break;
    }
    return S::Asfalto;
}
}  // namespace

void CenariosManager::describe(eng::FieldVisitor& v) {
    v.ref("Estrada1", Estrada1);
    v.ref("Estrada2", Estrada2);
    v.ref("Estrada3", Estrada3);
    v.ref("Estrada4", Estrada4);
    v.ref("Estrada5", Estrada5);
    v.ref("Estrada6", Estrada6);
    v.sprite("PrimeiroAsfalto", PrimeiroAsfalto);
    v.sprite("PrimeiraNeve", PrimeiraNeve);
    v.sprite("PrimeiroDeserto", PrimeiroDeserto);
    v.sprite("PrimeiroSpace", PrimeiroSpace);
    v.sprite("Asfalto", Asfalto);
    v.sprite("Gravila", Gravila);
    v.sprite("Terra", Terra);
    v.sprite("Deserto", Deserto);
    v.sprite("Pantano", Pantano);
    v.sprite("Neve", Neve);
    v.sprite("Espaco", Espaco);
    v.sprite("AsfaltoGravila", AsfaltoGravila);
    v.sprite("GravilaTerra", GravilaTerra);
    v.sprite("TerraDeserto", TerraDeserto);
    v.sprite("DesertoPantano", DesertoPantano);
    v.sprite("PantanoNeve", PantanoNeve);
    v.sprite("NeveAsfalto", NeveAsfalto);
    v.sprite("DesertoAsfalto", DesertoAsfalto);
    v.field("RetornosDoMapa", RetornosDoMapa);
    v.ref("CameraTransform", CameraTransform);
}

eng::SpriteRenderer* CenariosManager::Tile(int i) const {
    const eng::Ref<eng::SpriteRenderer>* tiles[] = {&Estrada1, &Estrada2, &Estrada3, &Estrada4, &Estrada5, &Estrada6};
    // The index is not checked, so callers must stay within 0 to 5. The result is null when that
    // tile's reference is empty.
    return tiles[i]->get();
}

void CenariosManager::SetTile(int i, const std::string& sprite) {
    eng::SpriteRenderer* t = Tile(i);
    // With no tile there are no copies to reach either, so the whole column is skipped.
    if (!t) return;
    t->sprite = sprite;
    // The copies stacked above and below the tile show the same road.
    for (eng::ObjectId id : t->gameObject().childIds())
        if (eng::GameObject* copy = engine().resolve(id))
            if (auto* sr = copy->get<eng::SpriteRenderer>()) sr->sprite = sprite;
}

const std::string& CenariosManager::Full(Surface s) const {
    // Indexed by the value of Surface, so the order here must follow that enum.
    const std::string* full[] = {&Asfalto, &Gravila, &Terra, &Deserto, &Pantano, &Neve, &Espaco};
    return *full[static_cast<int>(s)];
}

const std::string* CenariosManager::Between(Surface from, Surface to) const {
    struct Pair {
        S from, to;
        const std::string* tile;
    };
    // Each pair works in one direction only: snow to asphalt has a picture, asphalt to snow does
    // not. Each change of surface in the stage tables has its row here, and a new one needs a row
    // too.
    const Pair pairs[] = {{S::Asfalto, S::Gravila, &AsfaltoGravila}, {S::Gravila, S::Terra, &GravilaTerra},
                          {S::Terra, S::Deserto, &TerraDeserto},     {S::Deserto, S::Pantano, &DesertoPantano},
                          {S::Pantano, S::Neve, &PantanoNeve},       {S::Neve, S::Asfalto, &NeveAsfalto},
                          {S::Deserto, S::Asfalto, &DesertoAsfalto}};
    for (const Pair& p : pairs)
        if (p.from == from && p.to == to) return p.tile;
    // The caller then uses the full picture of the new surface, which gives a hard edge instead of
    // a blend.
    return nullptr;
}

void CenariosManager::start() {
    RetornosDoMapa = 1;
    const S first = startOf(roadOf(shared().PlayerScript.Personagem));
    // Also indexed by Surface. The null places are gravel, earth and swamp, which startOf does not
    // return; a road starting on one of them needs a picture here first, because the next line
    // dereferences the entry.
    const std::string* startTile[] = {&PrimeiroAsfalto, nullptr,       nullptr,       &PrimeiroDeserto,
                                      nullptr,          &PrimeiraNeve, &PrimeiroSpace};
    SetTile(0, *startTile[static_cast<int>(first)]);
    // Only the first tile has a special opening picture; the other five show the plain surface.
    for (int i = 1; i < 6; ++i) SetTile(i, Full(first));
}

void CenariosManager::update() {
    if (shared().PlayerScript.Dead || shared().HUDManager.InPause) return;
    eng::GameObject* camera = CameraTransform.get();
    eng::GameObject& self = gameObject();
    // A leap of 52.5 leaves the camera 22.25 past the block's new position, well short of the next
    // leap. At most one leap happens per frame.
    if (!camera || camera->position().x < self.position().x + kJumpBehind) return;
    self.setPosition({self.position().x + kJump, 0, 10});

    for (const Stage& st : stagesOf(roadOf(shared().PlayerScript.Personagem))) {
        if (st.at != RetornosDoMapa) continue;
        // Stays null when the block is all of one surface, and the fourth tile then gets the full
        // picture like the rest.
        const std::string* between = st.from == st.to ? nullptr : Between(st.from, st.to);
        // On the usual road's first leap, tiles 0 to 2 are asphalt, tile 3 blends asphalt into
        // gravel, and tiles 4 and 5 are gravel.
        for (int i = 0; i < 6; ++i) SetTile(i, i < 3 ? Full(st.from) : i == 3 && between ? *between : Full(st.to));
        break;
    }
    // Counted even when no row matched; otherwise the road would stop changing at the first gap in
    // a table, such as 5 in kUsual.
    RetornosDoMapa += 1;
}
