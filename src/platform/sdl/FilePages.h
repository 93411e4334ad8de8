#pragma once
#include <cstddef>
#include <string_view>

namespace plat {

// Much of what the libraries map is read once and never again: their start-up code, relocation tables, the
// save's and the font's opening, a screen's code that ran when it opened. Those pages stay in the process's
// resident set until the kernel wants them back; this hands back the ones mapped from files and never
// written, so they live on only in the page cache, and what runs afterwards maps its own pages again (from
// memory, not the disk). Allocates nothing. Returns the bytes handed back, 0 where /proc/self/smaps cannot be
// read.
size_t handBackFilePages();

// One mapping of /proc/self/smaps, as far as handBackFilePages needs it.
struct FileMapping {
    size_t start = 0, end = 0;
    bool readOnly = false;   // neither writable nor shared
    bool fromFile = false;   // a file's path, not [heap], [stack], an anonymous or a deleted file's mapping
    size_t anonymousKb = 0;  // pages written since it was mapped (relocated data): the file no longer holds them
    size_t residentKb = 0;
};

// A mapping's first line ("start-end perms offset device inode path") into `m`; false for any other line.
bool mappingLine(std::string_view line, FileMapping* m);
// A line of the fields after it ("Rss:   12 kB") into `m`; other lines are left alone.
void mappingField(std::string_view line, FileMapping* m);
// Whether the mapping's pages can be dropped and read again from its file unchanged.
bool droppable(const FileMapping& m);

}  // namespace plat
