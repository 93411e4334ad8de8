#pragma once
#include <cstddef>
#include <string>

namespace plat {

// A file mapped read-only. Its pages are read from the page cache as they are touched and count towards
// the game's resident memory only until release() hands them back; the mapping stays valid throughout.
class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // False when the file cannot be mapped (missing, empty, or no mapping on this system).
    bool open(const std::string& path);
    void close();
    const unsigned char* data() const { return static_cast<const unsigned char*>(map_); }
    size_t size() const { return bytes_; }
    void release();

private:
    void* map_ = nullptr;
    size_t bytes_ = 0;
};

}  // namespace plat
