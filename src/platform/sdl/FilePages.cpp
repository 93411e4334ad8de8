/*
 * Reads the process's own memory map and tells the kernel to drop pages that can be read again
 * from their files. Each mapping is a header line followed by field lines, so handBackFilePages
 * collects fields in one FileMapping and judges it only when the next header or the end of the
 * file shows it is complete. Lines are parsed in place in a static buffer, which avoids the heap
 * but means calls must not overlap.
 */
#include "FilePages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <charconv>
#include <cstring>

namespace plat {

namespace {

// The number must fill the whole string: "7f3c" passes, "7fzz" stops early and fails.
bool hex(std::string_view s, size_t* v) {
    return !s.empty() && std::from_chars(s.data(), s.data() + s.size(), *v, 16).ptr == s.data() + s.size();
}

// "Name:   123 kB" → 123, when the line is that field.
bool field(std::string_view line, std::string_view name, size_t* kb) {
    // The colon must follow the name directly, so a longer field name that merely begins with it
    // does not match.
    if (line.size() <= name.size() || line.substr(0, name.size()) != name || line[name.size()] != ':') return false;
    size_t i = name.size() + 1;
    while (i < line.size() && line[i] == ' ') ++i;
    return std::from_chars(line.data() + i, line.data() + line.size(), *kb).ec == std::errc();
}

// Counts what the map reported as resident: 12 kB gives 12288 bytes. A refused madvise counts as
// 0.
size_t drop(const FileMapping& m) {
    if (!droppable(m) || madvise(reinterpret_cast<void*>(m.start), m.end - m.start, MADV_DONTNEED) != 0) return 0;
    return m.residentKb * 1024;
}

}  // namespace

bool mappingLine(std::string_view line, FileMapping* m) {
    const size_t dash = line.find('-'), sp = line.find(' ');
    // Headers have their dash before the first space, and need four permission characters after
    // it.
    if (dash == std::string_view::npos || sp == std::string_view::npos || dash > sp || line.size() < sp + 5)
        return false;
    FileMapping found;
    if (!hex(line.substr(0, dash), &found.start) || !hex(line.substr(dash + 1, sp - dash - 1), &found.end) ||
        found.end <= found.start)
        return false;
    const std::string_view perms = line.substr(sp + 1, 4);
    // "r-xp" and "r--p" qualify; "rw-p" is writable and "r--s" is shared.
    found.readOnly = perms[0] == 'r' && perms[1] == '-' && perms[3] == 'p';
    const size_t path = line.find('/', sp);
    found.fromFile = path != std::string_view::npos && line.find(" (deleted)", path) == std::string_view::npos;
    *m = found;
    return true;
}

void mappingField(std::string_view line, FileMapping* m) {
    if (!field(line, "Rss", &m->residentKb)) field(line, "Anonymous", &m->anonymousKb);
}

// Dropping a private page discards anything written to it, so a single written page keeps the
// whole mapping.
bool droppable(const FileMapping& m) { return m.readOnly && m.fromFile && m.anonymousKb == 0 && m.residentKb > 0; }

size_t handBackFilePages() {
    const int fd = open("/proc/self/smaps", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    // Read a block at a time, line by line; a line cut at the end of a block is carried to the next.
    static char buf[1 << 16];
    size_t held = 0, handed = 0;
    FileMapping m;
    bool inMapping = false;
    for (ssize_t n; (n = read(fd, buf + held, sizeof buf - held)) > 0;) {
        held += size_t(n);
        size_t at = 0;
        for (const char* nl; (nl = static_cast<const char*>(std::memchr(buf + at, '\n', held - at)));) {
            const std::string_view line(buf + at, size_t(nl - (buf + at)));
            at = size_t(nl - buf) + 1;
            FileMapping next;
            if (mappingLine(line, &next)) {
                if (inMapping) handed += drop(m);
                // Also resets both counts to 0, so a mapping never inherits the previous one's.
                m = next;
                inMapping = true;
            } else if (inMapping) {
                mappingField(line, &m);
            }
        }
        std::memmove(buf, buf + at, held - at);
        held -= at;
        // With a full buffer the next read would have room for 0 bytes, return 0 and end the loop
        // early.
        if (held == sizeof buf) held = 0;  // a line longer than the block: not one of ours
    }
    // No header follows the last mapping, so it is judged here.
    if (inMapping) handed += drop(m);
    close(fd);
    return handed;
}

}  // namespace plat
