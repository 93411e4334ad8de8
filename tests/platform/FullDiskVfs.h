#pragma once

// A full disk for tests, without mount rights: a SQLite VFS put in front of the default one that, while
// full, fails every write, truncate and shared-memory growth the way a full disk does. A small tmpfs would
// need mount rights (CAP_SYS_ADMIN), which CI containers lack, and an LD_PRELOAD shim does not mix with the
// sanitizers; this needs neither and fails at exactly the calls SQLite makes to the disk.
namespace fulldisk {

// Makes the shim the default VFS (once) and sets whether the disk is full.
void setFull(bool full);

// Undoes setFull(true) at the end of a scope.
struct Full {
    Full() { setFull(true); }
    ~Full() { setFull(false); }
};

}  // namespace fulldisk
