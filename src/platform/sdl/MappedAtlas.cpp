#include "MappedAtlas.h"

#include <cstdint>
#include <cstring>

#if (defined(__unix__) || defined(__APPLE__)) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define PLOVRIN_CAN_MAP 1
#endif

namespace plat {

namespace {
constexpr char kMagic[8] = {'P', 'L', 'V', 'A', 'T', 'L', 'A', 'S'};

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
#ifdef PLOVRIN_CAN_MAP
    if (map_) munmap(map_, bytes_);
#endif
    map_ = nullptr;
    bytes_ = 0;
}

SDL_Surface* MappedAtlas::open(const std::string& pngPath) {
    close();
#ifdef PLOVRIN_CAN_MAP
    int fd = ::open(pathFor(pngPath).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    void* map = MAP_FAILED;
    if (fstat(fd, &st) == 0 && static_cast<size_t>(st.st_size) >= kHeaderBytes)
        map = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED) return nullptr;
    map_ = map;
    bytes_ = static_cast<size_t>(st.st_size);
    const auto* head = static_cast<const unsigned char*>(map_);
    const uint32_t w = little32(head + 8), h = little32(head + 12);
    if (std::memcmp(head, kMagic, sizeof kMagic) != 0 || w == 0 || h == 0 || w > 16384 || h > 16384 ||
        bytes_ != kHeaderBytes + size_t(w) * h * 4) {
        close();
        return nullptr;
    }
    // SDL only reads a source surface's pixels; the mapping is read-only all the same.
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(static_cast<unsigned char*>(map_) + kHeaderBytes, int(w), int(h), 32,
                                                  int(w * 4), SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) close();
    return surface_;
#else
    (void)pngPath;
    return nullptr;
#endif
}

void MappedAtlas::release() {
#ifdef PLOVRIN_CAN_MAP
    if (map_) madvise(map_, bytes_, MADV_DONTNEED);
#endif
}

}  // namespace plat
