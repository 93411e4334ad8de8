/*
 * Maps a whole file read-only through the POSIX calls and keeps it until close(), the next open()
 * or the destructor. Where mapping is compiled out, open() returns false and the size stays 0.
 */
#include "MappedFile.h"

#if (defined(__unix__) || defined(__APPLE__)) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define PLOVRIN_CAN_MAP 1
#endif

namespace plat {

MappedFile::~MappedFile() { close(); }

void MappedFile::close() {
#ifdef PLOVRIN_CAN_MAP
    if (map_) munmap(map_, bytes_);
#endif
    map_ = nullptr;
    bytes_ = 0;
}

bool MappedFile::open(const std::string& path) {
    close();
#ifdef PLOVRIN_CAN_MAP
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    void* map = MAP_FAILED;
    if (fstat(fd, &st) == 0 && st.st_size > 0)
        map = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    // The descriptor is closed by now; a mapping lives on without it.
    if (map == MAP_FAILED) return false;
    map_ = map;
    bytes_ = static_cast<size_t>(st.st_size);
    return true;
#else
    (void)path;
    return false;
#endif
}

void MappedFile::release() {
#ifdef PLOVRIN_CAN_MAP
    // Nothing is written to these pages, so dropping them loses nothing.
    if (map_) madvise(map_, bytes_, MADV_DONTNEED);
#endif
}

}  // namespace plat
