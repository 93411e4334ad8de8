/*
 * Fills gaps in the sound list: addSound adds a clip only when its name is not found, so sounds
 * loaded beforehand are kept and a second run adds nothing.
 */
#include "CharacterResources.h"

#include "state/CharacterTable.h"
#include "engine/Resources.h"

namespace {
void addSound(eng::Resources& r, std::string_view name, float length = 0.5f) {
    if (!r.audioClip(name)) r.addAudioClip({std::string(name), length});
}
}  // namespace

AnimSet AnimationSetClips(std::string_view set) { return CharacterTable::poseClips(set); }

void AddMissingCharacterResources(eng::Resources& r) {
    for (const auto& s : PlayerCharacterData::Sounds()) addSound(r, s.name);
    for (const char* s : {"Death", "CatchFruits", "CatchCoins", "NumbersSound", "GoSound", "Kame", "Victory"})
        addSound(r, s);
    addSound(r, "Background", 30);
    // Characters that share a track add it once.
    for (const CharacterEntry& c : CharacterTable::kRows)
        if (!c.powers.music.empty()) addSound(r, c.powers.music, 30);
}
