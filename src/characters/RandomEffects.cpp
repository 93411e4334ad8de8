/*
 * Gathers the catalogue entries that have a random effect into a table, built once on the first
 * lookup and searched by name; the table never changes afterwards, so a returned pointer may be
 * kept.
 */
#include "RandomEffects.h"

#include <vector>

#include "CharacterCatalogue.h"
#include "CharacterDressing.h"

namespace {
std::vector<RandomEffectRow> effects() {
    std::vector<RandomEffectRow> rows;
    for (const CharacterEntry& c : CharacterCatalogue::all())
        if (c.powers.effect != RandomEffect::None)
            rows.push_back(
                {c.name, c.powers.chance, c.powers.effect, SoundField(c.powers.effectSound), c.powers.coolDown});
    return rows;
}
}  // namespace

const RandomEffectRow* RandomEffectOf(std::string_view character) {
    static const std::vector<RandomEffectRow> rows = effects();
    for (const RandomEffectRow& r : rows)
        if (r.character == character) return &r;
    return nullptr;
}
