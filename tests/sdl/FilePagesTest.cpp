/*
 * Checks which mapped pages of a process may be given back to the system, and that giving them
 * back loses nothing. The first tests feed text in the layout of Linux's smaps to mappingLine and
 * mappingField, and droppable judges the mapping they build up. The last one maps a real file
 * twice, calls handBackFilePages and compares the bytes afterwards.
 */
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/FilePages.h"

namespace {

struct Case {
    const char* what;
    std::vector<std::string> lines;  // a mapping's first line, then its fields
    bool droppable;
};

// The order matters: the first line sets up the mapping and the fields are then added to the same
// m. Each field is offered to mappingLine first, which must turn it down.
plat::FileMapping parse(const std::vector<std::string>& lines) {
    plat::FileMapping m;
    EXPECT_TRUE(plat::mappingLine(lines.front(), &m)) << lines.front();
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_FALSE(plat::mappingLine(lines[i], &m)) << "a field read as a mapping: " << lines[i];
        plat::mappingField(lines[i], &m);
    }
    return m;
}

}  // namespace

// Only pages a file holds unchanged may go: never written data (relocated tables), the heap, shared memory.
TEST(FilePages, DropsOnlyPagesTheFileHoldsUnchanged) {
    const char* lib = "7f60bb4ce000-7f60bbc67000 r-xp 00020000 08:01 1234   /usr/lib/x86_64-linux-gnu/libx.so.1";
    const Case cases[] = {
        {"library code", {lib, "Rss:                 640 kB", "Anonymous:             0 kB"}, true},
        {"read-only data not written",
         {"7f60bb000000-7f60bb100000 r--p 00000000 08:01 1234 /usr/lib/libx.so.1", "Rss: 12 kB", "Anonymous: 0 kB"},
         true},
        {"relocated, then made read-only",
         {"7f60bb000000-7f60bb100000 r--p 00000000 08:01 1234 /usr/lib/libx.so.1", "Rss: 12 kB", "Anonymous: 8 kB"},
         false},
        {"writable data",
         {"7f60bb000000-7f60bb100000 rw-p 00000000 08:01 1234 /usr/lib/libx.so.1", "Rss: 12 kB"},
         false},
        {"the heap", {"55d0c0000000-55d0c1000000 rw-p 00000000 00:00 0      [heap]", "Rss: 900 kB"}, false},
        {"anonymous", {"7f60bb000000-7f60bb100000 r--p 00000000 00:00 0", "Rss: 12 kB"}, false},
        {"shared memory", {"7f60bb000000-7f60bb100000 r--s 00000000 00:01 77 /SYSV00000000", "Rss: 12 kB"}, false},
        {"a deleted file", {"7f60bb000000-7f60bb100000 r--p 00000000 08:01 9 /tmp/x (deleted)", "Rss: 12 kB"}, false},
        {"nothing resident", {lib, "Rss:                   0 kB", "Anonymous:             0 kB"}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::droppable(parse(c.lines)), c.droppable) << c.what;
    const plat::FileMapping m = parse({lib, "Rss:                 640 kB"});
    EXPECT_EQ(m.start, 0x7f60bb4ce000u);
    EXPECT_EQ(m.end, 0x7f60bbc67000u);
    EXPECT_EQ(m.residentKb, 640u);
}

TEST(FilePages, FieldsAndOtherLinesAreNoMappings) {
    plat::FileMapping m;
    // In the last line the end, 10, lies below the start, 12; in the one before, zz is no hex
    // number.
    for (const char* line : {"Rss:                 640 kB", "VmFlags: rd ex mr mw me", "THPeligible:    0", "",
                             "zz-12 r-xp 0 0 0 /x", "12-10 r-xp 0 0 0 /x"})
        EXPECT_FALSE(plat::mappingLine(line, &m)) << line;
}

// In the process itself: a file's pages read and handed back read the same again, and a private copy written
// after it was mapped (as relocated data is) keeps what was written.
TEST(FilePages, WhatIsHandedBackReadsTheSameAndWrittenPagesStay) {
    char path[] = "/tmp/file-pages-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const size_t page = size_t(sysconf(_SC_PAGESIZE)), size = 64 * page;
    std::vector<unsigned char> bytes(size);
    // Page sizes are multiples of 256, so each page starts with byte 3, which the 0xAB written
    // below cannot be mistaken for.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    ASSERT_EQ(write(fd, bytes.data(), size), ssize_t(size));
    auto* read = static_cast<unsigned char*>(mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0));
    auto* written = static_cast<unsigned char*>(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0));
    close(fd);
    ASSERT_NE(read, MAP_FAILED);
    ASSERT_NE(written, MAP_FAILED);
    unsigned sum = 0;
    // One read per page brings it into memory; pages that are not resident would not count towards
    // the size expected below.
    for (size_t i = 0; i < size; i += page) sum += read[i];
    // One written byte gives the whole page a private copy. Dropping that page would bring back
    // the file's 3 in place of 0xAB.
    for (size_t i = 0; i < size; i += page) written[i] = 0xAB;
    // Now read-only like the first mapping, so permissions no longer tell the two apart; the
    // anonymous pages do.
    mprotect(written, size, PROT_READ);

    EXPECT_GE(plat::handBackFilePages(), size);

    for (size_t i = 0; i < size; ++i) ASSERT_EQ(read[i], bytes[i]) << "at " << i;
    for (size_t i = 0; i < size; ++i) ASSERT_EQ(written[i], i % page == 0 ? 0xAB : bytes[i]) << "at " << i;
    EXPECT_GT(sum, 0u);
    munmap(read, size);
    munmap(written, size);
    // Removed last: with the name gone earlier, the mapping would be listed as (deleted) and not
    // be dropped.
    std::remove(path);
}
