#pragma once
#include <SDL.h>

#include <cstddef>
#include <string>

#include "MappedFile.h"

namespace plat {

// The atlas's pixels as they lie in memory, mapped read-only from the file the art generator writes beside
// the PNG ("atlas.argb" beside "atlas.png": a 4,096-byte header "PLVATLAS", width and height as 32-bit
// little-endian numbers, then ARGB8888 rows). Nothing is decoded at launch; pages are read as sprites are
// baked from them, and release() hands them back to the page cache, so the atlas is no part of the game's
// resident memory between bakes.
class MappedAtlas {
public:
    static constexpr size_t kHeaderBytes = 4096;

    MappedAtlas() = default;
    ~MappedAtlas();
    MappedAtlas(const MappedAtlas&) = delete;
    MappedAtlas& operator=(const MappedAtlas&) = delete;

    // The file beside `pngPath`, as a surface over the mapping; null when there is none or it is not whole.
    SDL_Surface* open(const std::string& pngPath);
    // Lets go of the pages read so far; the surface stays valid and reads them again when used.
    void release();

    static std::string pathFor(const std::string& pngPath);

private:
    void close();
    MappedFile file_;
    SDL_Surface* surface_ = nullptr;
};

}  // namespace plat
