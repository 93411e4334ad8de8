/*
 * Turns the raw pixel file beside a PNG into an SDL surface that points straight into a read-only
 * mapping. open() lets go of what it held, maps the file, checks its header against its size and
 * wraps the rows without copying them. The surface does not own its pixels, so close() frees it
 * before it unmaps the file.
 */
#include "MappedAtlas.h"

#include <cstdint>
#include <cstring>

namespace plat {

namespace {
constexpr char kMagic[8] = {'P', 'L', 'V', 'A', 'T', 'L', 'A', 'S'};

// The top byte is widened first: 128 or more shifted by 24 would reach the sign bit of an int.
uint32_t little32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
}  // namespace

std::string MappedAtlas::pathFor(const std::string& pngPath) {
    const std::string png = ".png";
    if (pngPath.size() >= png.size() && pngPath.compare(pngPath.size() - png.size(), png.size(), png) == 0)
        return pngPath.substr(0, pngPath.size() - png.size()) + ".argb";
    return pngPath + ".argb";
}

MappedAtlas::~MappedAtlas() { close(); }

void MappedAtlas::close() {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    file_.close();
}

SDL_Surface* MappedAtlas::open(const std::string& pngPath) {
    close();
    if (!file_.open(pathFor(pngPath)) || file_.size() < kHeaderBytes) {
        close();
        return nullptr;
    }
    const unsigned char* head = file_.data();
    const uint32_t w = little32(head + 8), h = little32(head + 12);
    // The size must match exactly: a 2×3 atlas takes 4096 + 24 = 4120 bytes, so a file cut short
    // is refused before SDL could read past the mapping.
    if (std::memcmp(head, kMagic, sizeof kMagic) != 0 || w == 0 || h == 0 || w > 16384 || h > 16384 ||
        file_.size() != kHeaderBytes + size_t(w) * h * 4) {
        close();
        return nullptr;
    }
    // SDL only reads a source surface's pixels; the mapping is read-only all the same.
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(head) + kHeaderBytes, int(w), int(h), 32,
                                                  int(w * 4), SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) close();
    return surface_;
}

void MappedAtlas::release() { file_.release(); }

}  // namespace plat
