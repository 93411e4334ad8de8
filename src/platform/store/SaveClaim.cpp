#include "SaveClaim.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

SaveClaim::Result SaveClaim::take(const std::string& path) {
    release();
    created_ = false;
    fd_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0 && errno == ENOENT) {
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        created_ = fd_ >= 0;
    }
    // A save the game may only read is still claimed: a read-only descriptor holds the lock as well.
    if (fd_ < 0) fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return Result::NoFile;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) {
            release();
            return Result::InUse;
        }
        break;  // a file system without flock: nothing to hold, play on as before
    }
    return Result::Held;
}

bool SaveClaim::goneFrom(const std::string& path) const {
    struct stat held {
    }, there{};
    if (fd_ < 0 || ::fstat(fd_, &held) != 0) return false;
    if (::stat(path.c_str(), &there) == 0) return false;
    return errno == ENOENT || errno == ENOTDIR;
}

void SaveClaim::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace plat
