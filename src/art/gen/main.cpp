// plovrin-artgen <dir> [--contact-sheet <png>]: draws the atlas, synthesises the sounds and writes the
// manifest into <dir>; with a contact sheet, also writes a picture of every character and vehicle.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Atlas.h"
#include "Characters.h"
#include "ContactSheet.h"
#include "Sounds.h"
#include "World.h"
#include "art/Looks.h"
#include "art/SpriteNames.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: plovrin-artgen <dir> [--contact-sheet <png>]\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::string sheet;
    for (int i = 2; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--contact-sheet") == 0) sheet = argv[i + 1];

    // Three pages: the first screens' art (what the splash and the menu show, and the plain sheep), the rest
    // of the interface with the road and its traffic, and the flock.
    gen::Atlas atlas;
    atlas.setPage(2);
    gen::addCharacters(atlas);
    atlas.setPage(1);
    gen::addWorld(atlas);
    for (std::string_view name : art::names::kFirstScreens)
        if (!atlas.moveToPage(std::string(name), 0))
            std::fprintf(stderr, "artgen: no sprite %.*s\n", int(name.size()), name.data());
    for (art::Pose p : art::kPoses)
        for (int f = 0; f < art::framesOf(p); ++f) atlas.moveToPage(art::frameSprite("Sheep", p, f), 0);
    const std::string audioIndex = gen::writeSounds(dir + "/audio.pcm");
    if (audioIndex.empty() || !atlas.write(dir, "audio.pcm", audioIndex)) {
        std::fprintf(stderr, "artgen: cannot write the art into %s\n", dir.c_str());
        return 1;
    }
    if (!sheet.empty()) {
        // Three characters to a row, every frame of each; the world on a second sheet.
        std::vector<std::vector<std::string>> rows;
        const auto& looks = CharacterTable::kRows;
        for (size_t i = 0; i < looks.size(); ++i) {
            if (i % 3 == 0) rows.emplace_back();
            for (art::Pose p : art::kPoses)
                for (int f = 0; f < art::framesOf(p); ++f)
                    rows.back().push_back(art::frameSprite(CharacterTable::lookOf(looks[i]), p, f));
        }
        const std::string world = sheet.substr(0, sheet.rfind('.')) + "-world.png";
        if (!gen::writeContactSheet(atlas, rows, 1, sheet) ||
            !gen::writeContactSheet(atlas, gen::worldContactRows(), 1, world))
            return 1;
    }
    return 0;
}
