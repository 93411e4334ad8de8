#pragma once
#include <string>

namespace plat {

// One game on one save: an exclusive claim on the save file, held for the whole launch. A second window (or
// runner) on the same file finds it taken and plays without saving instead of writing over the first one's
// progress. The claim is an flock() on the file itself, so it needs no extra file, works in a folder that is
// read-only, and is gone the moment the holding process dies, even by SIGKILL.
class SaveClaim {
public:
    enum class Result { Held, InUse, NoFile };

    SaveClaim() = default;
    SaveClaim(const SaveClaim&) = delete;
    SaveClaim& operator=(const SaveClaim&) = delete;
    ~SaveClaim() { release(); }

    // Claims `path`, making an empty file when there is none and the folder allows it (`created` says so).
    Result take(const std::string& path);
    // Lets go. SQLite's own locks on the file go with any descriptor of it that closes, so release only after
    // the database handle on it is closed.
    void release();
    bool created() const { return created_; }
    // The claimed file is no longer at `path` (it, or its folder, was deleted while the game ran): writes would
    // go on into a file that nobody can find again.
    bool goneFrom(const std::string& path) const;

private:
    int fd_ = -1;
    bool created_ = false;
};

}  // namespace plat
