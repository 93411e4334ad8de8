/*
 * Checks the raw atlas file that the game maps into memory in place of decoding a PNG. One test
 * compares the mapped pixels with the decoded ones, and is built only where the art directory is
 * defined; the others write damaged files and expect open to return null. The file's path always
 * comes from the PNG's path through pathFor.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "Snapshot.h"
#include "platform/sdl/MappedAtlas.h"

#ifdef PLOVRIN_TEST_ART_DIR
// The pixels the game maps are the PNG's, pixel for pixel.
TEST(MappedAtlas, HoldsThePixelsOfThePng) {
    const std::string png = std::string(PLOVRIN_TEST_ART_DIR) + "/atlas.png";
    plat::MappedAtlas mapped;
    SDL_Surface* raw = mapped.open(png);
    ASSERT_NE(raw, nullptr) << "no " << plat::MappedAtlas::pathFor(png);
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr);
    // Converted to ARGB8888 so that both surfaces can be compared as whole 32-bit values.
    SDL_Surface* decoded = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(raw->w, decoded->w);
    ASSERT_EQ(raw->h, decoded->h);
    long differ = 0;
    for (int y = 0; y < raw->h; ++y)
        for (int x = 0; x < raw->w; ++x) {
            // Rows are found through each surface's own pitch, since the two may pad their rows
            // differently.
            auto at = [&](SDL_Surface* s) {
                return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
            };
            differ += at(raw) != at(decoded);
        }
    EXPECT_EQ(differ, 0);
    mapped.release();
    // The index is column 10 of row 10, with rows taken to be exactly w pixels long. The surface
    // must stay usable after release.
    EXPECT_EQ(reinterpret_cast<const uint32_t*>(raw->pixels)[raw->w * 10 + 10],
              reinterpret_cast<const uint32_t*>(decoded->pixels)[decoded->w * 10 + 10])
        << "pages let go of are read again";
    SDL_FreeSurface(decoded);
}
#endif

// The bytes are a std::string because they contain zeros, at which a C string would end.
struct BadFile {
    const char* name;
    std::string bytes;
};

class MappedAtlasRefuses : public testing::TestWithParam<BadFile> {};

// A file that is not a whole atlas is not mapped; the game decodes the PNG instead.
TEST_P(MappedAtlasRefuses, AFileThatIsNotAWholeAtlas) {
    const std::string png = snap::tempPng(std::string("mapped-") + GetParam().name);
    const std::string path = plat::MappedAtlas::pathFor(png);
    {
        // The inner block closes the stream, so the bytes are on disk before open reads them.
        std::ofstream out(path, std::ios::binary);
        out << GetParam().bytes;
    }
    plat::MappedAtlas mapped;
    EXPECT_EQ(mapped.open(png), nullptr);
    std::remove(path.c_str());
    EXPECT_EQ(mapped.open(png), nullptr) << "no file at all";
}

namespace {
// Takes exactly eight characters of magic, then width and height as four bytes each, lowest byte
// first: a width of 2 becomes 2, 0, 0, 0.
std::string header(const char* magic, uint32_t w, uint32_t h) {
    std::string s(plat::MappedAtlas::kHeaderBytes, '\0');
    s.replace(0, 8, magic, 8);
    for (int i = 0; i < 4; ++i) {
        s[8 + i] = static_cast<char>(w >> (8 * i));
        s[12 + i] = static_cast<char>(h >> (8 * i));
    }
    return s;
}
}  // namespace

// A 2x2 atlas needs 2 * 2 * 4 = 16 bytes of pixels, so 15 is too short and 17 too long. The wrong
// magic comes with the right 16, leaving the magic as the one thing to refuse.
INSTANTIATE_TEST_SUITE_P(Cases, MappedAtlasRefuses,
                         testing::Values(BadFile{"empty", ""}, BadFile{"short_header", "PLVATLAS"},
                                         BadFile{"other_magic", header("NOTATLAS", 2, 2) + std::string(16, '\0')},
                                         BadFile{"truncated", header("PLVATLAS", 2, 2) + std::string(15, '\0')},
                                         BadFile{"too_long", header("PLVATLAS", 2, 2) + std::string(17, '\0')},
                                         BadFile{"no_pixels", header("PLVATLAS", 0, 0)}),
                         [](const auto& info) { return std::string(info.param.name); });
