/*
 * Opens the SQLite save store on real files in good and bad condition and checks what the game
 * reads back, what lands on disk, and what the log and notKept() tell the player. A typical test
 * spoils the save or its surroundings, opens the store, plays a little, drops the store, then
 * inspects the folder or opens the save again as the next launch. That order matters, because
 * closing is the last chance for held writes and ends the store's claim on the file. Scenarios
 * that need a private mount or dropped privileges run in a forked child, whose one line of text is
 * compared whole.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include <grp.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FullDiskVfs.h"

#include "platform/headless/Recorder.h"
#include "engine/MemoryStore.h"
#include "platform/store/SqliteStore.h"

namespace fs = std::filesystem;

// Gives a test its own folder and one Recorder. The stores a test opens with `&log` share that
// Recorder, so logLines counts add up over successive launches within the test.
class StoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart and the test name keeps tests of one run apart.
        // A parameterised test's name contains a slash, as in
        // IsPlayedWithoutLosingOrTouchingIt/ReadOnlyFile, so `dir` can be two levels deep and
        // needs create_directories.
        dir = fs::temp_directory_path() / ("plovrin-store-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids get reused, so leftovers of a run that died could otherwise be counted by
        // tests that list the folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "save.db").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    // Returns bare names in no particular order; callers put `dir /` in front before touching a
    // file.
    std::vector<fs::path> files() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
        return out;
    }
    fs::path dir;
    std::string path;
    // Stores receive its address. As a fixture member it outlives the stores local to a test body,
    // which may still log while they close.
    plat::Recorder log;
};

namespace {
// Runs SQL on the file as another program would; `leaveJournal` closes it the way a killed process leaves it,
// with the -wal beside the file and not folded in.
void runSql(const std::string& path, const char* sql, bool leaveJournal = false) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    // Closing the last connection to a WAL database normally folds the -wal in and deletes it. The
    // flag must be set on this connection before the close, and it matters only when the file is
    // in WAL mode.
    if (leaveJournal) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
}
}  // namespace

// The same expectations hold for the store in memory and on disk.
template <class Make>
void checkKinds(Make make) {
    // A template because the two factories return different pointer types; only the calls made
    // below have to exist on both.
    auto s = make();
    s->setInt("Where's Sheep", 1);
    s->setFloat("TempoJogo", 12.5f);
    s->setString("LastGameCharacter", "Space Sheep");
    EXPECT_EQ(s->getInt("Where's Sheep"), 1);
    EXPECT_FLOAT_EQ(s->getFloat("TempoJogo"), 12.5f);
    EXPECT_EQ(s->getString("LastGameCharacter", "Normal Sheep"), "Space Sheep");
    // Another kind than the key holds reads as the default asked for.
    EXPECT_EQ(s->getInt("TempoJogo", 7), 7);
    // There is no conversion between kinds: the stored int 1 does not read as "1", just as 12.5
    // above reads as the default 7 and not as 12.
    EXPECT_EQ(s->getString("Where's Sheep", "x"), "x");
    EXPECT_EQ(s->getFloat("LastGameCharacter"), 0.0f);
    EXPECT_EQ(s->getInt("absent"), 0);
    EXPECT_EQ(s->getInt("SoundOn", 1), 1);
    EXPECT_EQ(s->getInt("where's sheep"), 0) << "keys are case-sensitive";
    // Comes after getInt("absent") on purpose: reading with a default must not create the key.
    EXPECT_FALSE(s->has("absent"));
}

TEST(MemoryStore, KeepsKindsPerKey) {
    checkKinds([] { return std::make_unique<eng::MemoryStore>(); });
}

TEST_F(StoreFile, KeepsKindsPerKey) {
    checkKinds([&] { return plat::openSqliteStore(path, &log); });
}

// The inner scope closes the first store before the second opens. Were both open, the second would
// count as another window, log a line and fail the last expectation.
TEST_F(StoreFile, ALaterLaunchReadsEveryWrite) {
    {
        auto s = plat::openSqliteStore(path, &log);
        s->setInt("Carteira", 250);
        s->setInt("Carteira", 300);
        // Both the key and the value hold characters that would end an SQL string, so they survive
        // only if the store passes them as data and not as part of the statement.
        s->setString("Key with \"quotes\"; DROP TABLE store; --", "it's fine");
        s->setFloat("Time_in_Game", 3600.0f);
    }
    auto s = plat::openSqliteStore(path, &log);
    EXPECT_EQ(s->getInt("Carteira"), 300);
    EXPECT_EQ(s->getString("Key with \"quotes\"; DROP TABLE store; --"), "it's fine");
    EXPECT_FLOAT_EQ(s->getFloat("Time_in_Game"), 3600.0f);
    EXPECT_TRUE(log.logLines.empty());
}

TEST_F(StoreFile, WritesReachTheFileWithoutAClose) {
    auto writer = plat::openSqliteStore(path, &log);
    writer->setInt("HiScore", 42);
    // A second reader sees the write while the first is still open, as a killed process would leave it.
    sqlite3* db = nullptr;
    // Goes through SQLite directly, since a second openSqliteStore would take the path for a
    // second window. Opening read-only ensures that the check itself cannot alter the file.
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM store WHERE key = 'HiScore'", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 42);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(StoreFile, ASecondWindowOnTheSaveSaysItIsInUseAndWritesNothing) {
    auto first = plat::openSqliteStore(path, &log);
    first->setInt("Carteira", 500);
    auto second = plat::openSqliteStore(path, &log);
    // The Recorder is shared, so a size of one also proves that the first window opened without a
    // word.
    ASSERT_EQ(log.logLines.size(), 1u);
    EXPECT_NE(log.logLines[0].find("in use by another window"), std::string::npos) << log.logLines[0];
    EXPECT_EQ(second->getInt("Carteira"), 500) << "the second window shows the save as it is";
    EXPECT_FALSE(second->notKept().empty());
    EXPECT_TRUE(first->notKept().empty());
    // The second window earns 200 and spends 100 in its own copy; the first one plays on.
    second->setInt("Carteira", 700);
    second->setInt("Carteira", 600);
    // Two writes to the same key count as one: unsavedWrites() counts keys whose latest value is
    // not on disk, not calls.
    EXPECT_EQ(second->unsavedWrites(), 1);
    // From here the order is the point. The second window closes while the first still holds the
    // save, so its 600 must be dropped and not flushed; the first then writes once more, which
    // shows that its claim outlived the other's close.
    first->setInt("Carteira", 510);
    second.reset();
    first->setInt("HiScore", 3);
    first.reset();
    auto later = plat::openSqliteStore(path, &log);
    EXPECT_EQ(later->getInt("Carteira"), 510) << "only the window that holds the save writes it";
    EXPECT_EQ(later->getInt("HiScore"), 3);
    EXPECT_TRUE(later->notKept().empty()) << "the claim goes with the window that held it";
}

namespace {
// What goes wrong under a session and how it passes: a disk that fills and frees, by SQLite's own calls
// failing (the shim) or on a real file system of 256 KiB that a filler file fills up to its last byte; or the
// save's folder deleted, which the game itself has to notice.
struct Disk {
    // `fill` starts the trouble and `free` ends it. They are std::function because some of them
    // carry a path.
    std::function<void()> fill, free;
};

// The shim's switch is global to the process, so the disk stays full for other SQLite files too
// until `free` runs.
Disk shimDisk() {
    return {[] { fulldisk::setFull(true); }, [] { fulldisk::setFull(false); }};
}

Disk realDisk(const std::string& folder) {
    const std::string filler = folder + "/filler";
    return {[filler] {
                std::FILE* f = std::fopen(filler.c_str(), "wb");
                // Without a buffer each fwrite reaches the file system at once, so a full disk
                // shows in its return value and not later at fclose.
                std::setvbuf(f, nullptr, _IONBF, 0);
                const std::string block(4096, 'f');
                while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {
                }
                // Blocks of 4096 stop fitting while a few bytes may still be left; single bytes
                // use up that remainder, so that not even a tiny write by the store can succeed.
                while (std::fputc('f', f) != EOF) {
                }
                std::fclose(f);
            },
            [filler] { fs::remove(filler); }};
}

// `free` does nothing because nobody restores the folder: the store has to make it again and write
// the save anew.
Disk folderDeleted(const std::string& folder) {
    return {[folder] { fs::remove_all(folder); }, [] {}};
}

// Runs `body` in a child with a private mount of a small tmpfs at `folder` (gone with the child), and brings
// back its one line of report; needs root.
// Runs `child` in a forked child and brings back the line it reports.
std::string inChild(const std::function<std::string()>& child) {
    // The child is a copy of the process, so gtest failures or log lines recorded in it never
    // reach the parent. Whatever the parent should know has to be in the returned string; a child
    // that dies early yields an empty one, which matches no expected report.
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const std::string out = child();
        if (::write(fds[1], out.data(), out.size()) < 0) _exit(2);
        // _exit skips the exit handlers and stdio flushing inherited from the test program, which
        // would otherwise run a second time in the child.
        _exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buf[256];
    // Read returns 0 only when no write end is open, hence the parent's own close just before.
    // Reading to the end before waitpid also keeps a child with a long report from blocking on a
    // full pipe that nobody empties.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return out;
}

std::string onSmallDisk(const std::string& folder, const std::function<std::string()>& body) {
    return inChild([&] {
        fs::create_directories(folder);
        // Order matters: the child first leaves the shared mount namespace, then marks all mounts
        // private so that nothing propagates back, and only then mounts the tmpfs. The chain stops
        // at the first failure, so errno in the message belongs to that step.
        return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                       ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") == 0
                   ? body()
                   : std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    });
}

// The save takes writes again: how the held ones get there.
enum class Back { NextWrite, FrameLoop, Close };

// A session plays on through a full disk; space comes back; this says what was seen then and what the next
// launch reads.
std::string fillAndFree(const std::string& path, const Disk& disk, Back back) {
    // Uses a Recorder of its own because it may run in a forked child, where the fixture's log
    // would be only a copy.
    plat::Recorder log;
    std::ostringstream out;
    auto s = plat::openSqliteStore(path, &log);
    // keepUp() is reached through the concrete class, while the rest of the session uses the
    // general store interface.
    auto* save = dynamic_cast<plat::SqliteStore*>(s.get());
    // Gets an older value onto the disk before the trouble, so a lost write would show as 100 in
    // the next launch instead of 200.
    s->setInt("Carteira", 100);
    disk.fill();
    s->setInt("Carteira", 200);
    s->setString("LastGameCharacter", "Space Sheep");
    out << "full: '" << s->notKept() << "' held " << s->unsavedWrites() << " lines " << log.logLines.size();
    // Time is passed in, not waited for: one reading of the clock plus offsets stands for the
    // frames of the game loop, so the test never sleeps.
    const auto now = std::chrono::steady_clock::now();
    save->keepUp(now);  // a first try, still full
    disk.free();
    // Writes a third key, so "held 0" afterwards means that the new write took the two older ones
    // along with it.
    if (back == Back::NextWrite) s->setInt("HiScore", 9);
    if (back == Back::FrameLoop) {
        // Space is already free here, but one second after the failed try is still within
        // kRetryEvery, so the two writes must stay held. The next call, exactly kRetryEvery after
        // that try, is the first allowed to retry.
        save->keepUp(now + std::chrono::seconds(1));
        out << "; too soon: held " << s->unsavedWrites();
        save->keepUp(now + plat::SqliteStore::kRetryEvery);
    }
    if (back != Back::Close) out << "; back: '" << s->notKept() << "' held " << s->unsavedWrites();
    // In the Close case this is the only chance for the held writes. It also gives up the claim,
    // without which the next open would be a second window.
    s.reset();
    auto again = plat::openSqliteStore(path, &log);
    out << "; next launch: " << again->getInt("Carteira") << " " << again->getString("LastGameCharacter") << ", said "
        << log.logLines.size();
    return out.str();
}
}  // namespace

// Only names the trouble; the Disk itself is built inside the test, because its paths depend on
// the fixture's folder.
enum class Trouble { ShimDisk, RealDisk, FolderDeleted };

struct TroubleCase {
    const char* name;
    Trouble trouble;
    Back back;
    // The whole report of fillAndFree, compared as one string, so a change to the store's notice
    // text or to the number of its log lines has to be made here as well.
    const char* seen;
};

class TroubleWhilePlaying : public StoreFile, public ::testing::WithParamInterface<TroubleCase> {};

TEST_P(TroubleWhilePlaying, NothingEarnedIsLostOnceItPasses) {
    const TroubleCase& c = GetParam();
    std::string seen;
    if (c.trouble == Trouble::ShimDisk) {
        seen = fillAndFree(path, shimDisk(), c.back);
    } else if (c.trouble == Trouble::FolderDeleted) {
        // The save lives one level down so that deleting its folder leaves the fixture's own
        // folder in place.
        const std::string folder = (dir / "saves").string();
        fs::create_directories(folder);
        seen = fillAndFree(folder + "/save.db", folderDeleted(folder), c.back);
    } else {
        if (::geteuid() != 0) GTEST_SKIP() << "a real full disk is a tmpfs mounted for the test, which needs root";
        const std::string disk = (dir / "disk").string();
        // Everything, the next launch included, has to happen inside the body: the tmpfs and the
        // save on it vanish with the child.
        seen = onSmallDisk(disk, [&] { return fillAndFree(disk + "/save.db", realDisk(disk), c.back); });
    }
    EXPECT_EQ(seen, c.seen);
}

// With a full disk one line is logged when writes are first refused and a second by the end, hence
// "said 2". With a deleted folder no write is refused, so nothing is logged at first and the total
// is 1.
INSTANTIATE_TEST_SUITE_P(
    Returns, TroubleWhilePlaying,
    ::testing::Values(
        TroubleCase{"NextWrite", Trouble::ShimDisk, Back::NextWrite,
                    "full: 'the disk is full' held 2 lines 1; back: '' held 0; next launch: 200 Space Sheep, said 2"},
        TroubleCase{"FrameLoop", Trouble::ShimDisk, Back::FrameLoop,
                    "full: 'the disk is full' held 2 lines 1; too soon: held 2; back: '' held 0; next launch: 200 "
                    "Space Sheep, said 2"},
        TroubleCase{"Close", Trouble::ShimDisk, Back::Close,
                    "full: 'the disk is full' held 2 lines 1; next launch: 200 Space Sheep, said 2"},
        TroubleCase{"RealDiskFrameLoop", Trouble::RealDisk, Back::FrameLoop,
                    "full: 'the disk is full' held 2 lines 1; too soon: held 2; back: '' held 0; next launch: 200 "
                    "Space Sheep, said 2"},
        TroubleCase{"RealDiskClose", Trouble::RealDisk, Back::Close,
                    "full: 'the disk is full' held 2 lines 1; next launch: 200 Space Sheep, said 2"},
        // A deleted folder refuses nothing: writes go on into a file nobody can find, until the game looks.
        TroubleCase{"FolderDeletedFrameLoop", Trouble::FolderDeleted, Back::FrameLoop,
                    "full: '' held 0 lines 0; too soon: held 0; back: '' held 0; next launch: 200 Space Sheep, said 1"},
        TroubleCase{"FolderDeletedClose", Trouble::FolderDeleted, Back::Close,
                    "full: '' held 0 lines 0; next launch: 200 Space Sheep, said 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreFile, NumbersOutOfRangeInTheFileReadClamped) {
    // Creates a store with the real table. The temporary is destroyed at the end of the statement,
    // so the file is closed before runSql changes it.
    plat::openSqliteStore(path, nullptr)->setInt("seed", 1);
    // The columns are key, kind and value, with kind 0 read back by getInt and 1 by getFloat.
    // 2147483648 is INT_MAX + 1, the smallest value that must clamp; '99999999999' is text, so it
    // has to be converted first; 12 is in range and must come through unchanged.
    runSql(path,
           "INSERT OR REPLACE INTO store VALUES ('Carteira', 0, 2147483648), ('HiScore', 0, 1e300),"
           " ('Score', 0, -1e300), ('Number_of_Lanes', 0, -9223372036854775808), ('Times_Kill', 0, '99999999999'),"
           " ('TempoJogo', 1, 1e300), ('Time_in_Game', 1, -1e300), ('DailyQuest', 0, 12)");
    auto s = plat::openSqliteStore(path, &log);
    EXPECT_EQ(s->getInt("Carteira"), INT_MAX);
    EXPECT_EQ(s->getInt("HiScore"), INT_MAX);
    EXPECT_EQ(s->getInt("Score"), INT_MIN);
    EXPECT_EQ(s->getInt("Number_of_Lanes"), INT_MIN);
    EXPECT_EQ(s->getInt("Times_Kill"), INT_MAX);
    EXPECT_EQ(s->getFloat("TempoJogo"), FLT_MAX);
    EXPECT_EQ(s->getFloat("Time_in_Game"), -FLT_MAX);
    EXPECT_EQ(s->getInt("DailyQuest"), 12);
    // Clamping is silent: such a file is still a good save and earns no log line.
    EXPECT_TRUE(log.logLines.empty());
}

TEST_F(StoreFile, AFileThatIsNotADatabaseIsKeptAsideAndAFreshStoreStarts) {
    {
        std::ofstream junk(path, std::ios::binary);
        junk << std::string(4096, '\x5a') << "not a database";
    }
    auto s = plat::openSqliteStore(path, &log);
    EXPECT_EQ(s->getInt("HiScore"), 0);
    s->setInt("HiScore", 5);
    ASSERT_EQ(log.logLines.size(), 1u);
    EXPECT_NE(log.logLines[0].find("kept it as"), std::string::npos) << log.logLines[0];
    // Counts only the main file moved aside. Its -wal and -shm companions carry the same prefix
    // and would inflate the count. The expected size is the 4096 filler bytes plus the 14 of "not
    // a database".
    int aside = 0;
    for (auto& f : files())
        if (f.string().find("save.db.unreadable-") == 0 && f.string().find("-wal") == std::string::npos &&
            f.string().find("-shm") == std::string::npos) {
            ++aside;
            EXPECT_EQ(fs::file_size(dir / f), 4096u + 14u) << "the player's file is kept whole";
        }
    EXPECT_EQ(aside, 1);
    auto again = plat::openSqliteStore(path, &log);
    EXPECT_EQ(again->getInt("HiScore"), 5);
}

// Two levels of the path are absent. The caller still gets a usable store and not a null pointer,
// and the one log line tells that the save is not on disk.
TEST_F(StoreFile, AFolderThatCannotHoldAStorePlaysInMemory) {
    auto s = plat::openSqliteStore((dir / "missing" / "deeper" / "save.db").string(), &log);
    ASSERT_NE(s, nullptr);
    s->setInt("HiScore", 3);
    EXPECT_EQ(s->getInt("HiScore"), 3);
    EXPECT_EQ(log.logLines.size(), 1u);
}

namespace {
// What the game does with a save file it cannot simply use.
enum class Outcome {
    Plays,         // it is our store after all: played and written as usual, no log line
    Aside,         // not a store of ours: moved aside as it was, with its journal, and a fresh store starts
    JournalApart,  // our store beside a journal of another database: the journal alone is kept apart as it was
    ReadOnly,      // the player's save, unwritable for now: played as it is, the file untouched
    InMemory,      // nothing of the player's there and no file can be made: nothing is left behind
};

// A fault that lasts while the game opens the store; released by dropping it.
using Fault = std::shared_ptr<void>;

struct BadFile {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // path as their argument. A null Fault means that nothing has to be undone.
    Fault (*make)(const std::string& path);
    Outcome outcome;
    int hiScore;  // what the game reads under "HiScore" at the start
};

// The temporary stream closes at the end of the statement, so the bytes are in the file when the
// function returns.
void writeBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A file that does not exist reads as an empty string, which lets the test compare journals
// without first asking whether there was one.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// 400 values of 200 characters make about 80,000 bytes, enough to spread over many pages, so
// cutting the file to a third really loses data. The store is closed on return, leaving the file
// free for the caller to damage.
void makeRealStore(const std::string& path) {
    auto s = plat::openSqliteStore(path, nullptr);
    for (int i = 0; i < 400; ++i) s->setString("Key" + std::to_string(i), std::string(200, 'x'));
    s->setInt("HiScore", 77);
}

Fault noFault() { return nullptr; }

// The journal mode changes first because in WAL mode an exclusive transaction still lets others
// read. The uncommitted 1 is a marker: the game must read 77, and the rollback on release leaves
// the save as it was.
Fault lockedByAnotherProgram(const std::string& p) {
    makeRealStore(p);
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    // Another program holds the save's write lock for longer than the game waits.
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; UPDATE store SET value = 1 WHERE key = 'HiScore'",
                 nullptr, nullptr, nullptr);
    return Fault(db, [](void* d) {
        sqlite3_exec(static_cast<sqlite3*>(d), "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(static_cast<sqlite3*>(d));
    });
}

// shared_ptr<void> remembers how to destroy the Full it was made from, so dropping the Fault frees
// the disk again.
Fault diskFull() { return std::make_shared<fulldisk::Full>(); }
}  // namespace

class BadStoreFile : public StoreFile, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadStoreFile, TheGameStartsKeepsTheFileAndSaysWhatItDidInOneLine) {
    const BadFile& c = GetParam();
    Fault fault = c.make(path);
    const bool existed = fs::exists(path);
    // Taken after the fault is set up and before the game opens anything, so these bytes are
    // exactly what the game finds.
    const std::string before = readBytes(path), walBefore = readBytes(path + "-wal");
    auto s = plat::openSqliteStore(path, &log);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getInt("HiScore"), c.hiScore);
    s->setInt("HiScore", 12);
    EXPECT_EQ(s->getInt("HiScore"), 12) << "the launch plays on with its progress in memory at least";
    // notKept() must be empty exactly for the outcomes where progress reaches the disk; ReadOnly
    // and InMemory have to give the player a reason.
    EXPECT_EQ(s->notKept().empty(),
              c.outcome == Outcome::Plays || c.outcome == Outcome::Aside || c.outcome == Outcome::JournalApart)
        << s->notKept();
    // The store closes while the fault still lasts, so it gets no chance to push the 12 into a
    // save expected to stay untouched. Only then is the fault released, so the checks below can
    // open the file normally.
    s.reset();
    fault.reset();

    int aside = 0, journalsApart = 0;
    for (auto& f : files()) {
        std::string n = f.string();
        // The two name patterns differ: "save.db-wal.unreadable-" is a journal set apart alone,
        // while "save.db.unreadable-" with "-wal" in it is one moved together with its database.
        if (n.rfind("save.db-wal.unreadable-", 0) == 0) {
            ++journalsApart;
            // EXPECT_TRUE on the comparison instead of EXPECT_EQ keeps a failure from printing
            // whole binary files.
            EXPECT_TRUE(readBytes((dir / f).string()) == walBefore) << "the stray journal is kept as it was";
        }
        if (n.rfind("save.db.unreadable-", 0) != 0) continue;
        if (n.find("-wal") != std::string::npos)
            EXPECT_TRUE(readBytes((dir / f).string()) == walBefore) << "the player's journal is kept as it was";
        else if (n.find("-shm") == std::string::npos) {
            ++aside;
            EXPECT_TRUE(readBytes((dir / f).string()) == before) << "the player's file is kept as it was";
        }
    }
    EXPECT_EQ(aside, c.outcome == Outcome::Aside ? 1 : 0);
    EXPECT_EQ(journalsApart, c.outcome == Outcome::JournalApart ? 1 : 0);
    EXPECT_EQ(log.logLines.size(), c.outcome == Outcome::Plays ? 0u : 1u);
    if (c.outcome == Outcome::Aside) {
        ASSERT_FALSE(log.logLines.empty());
        EXPECT_NE(log.logLines[0].find("kept it as"), std::string::npos) << log.logLines[0];
    }
    if (c.outcome == Outcome::ReadOnly) {
        EXPECT_TRUE(readBytes(path) == before) << "nothing is written into the player's file";
        EXPECT_EQ(plat::openSqliteStore(path, &log)->getInt("HiScore"), c.hiScore)
            << "the save is there when the fault goes";
        return;
    }
    if (c.outcome == Outcome::InMemory) {
        // Compares with the state before the open because the two InMemory cases differ: a missing
        // save must stay missing, while the link to /dev/null counts as existing and must stay.
        EXPECT_EQ(fs::exists(path), existed) << "no empty save is left behind";
        // SQLite makes its journals beside the file a link leads to.
        EXPECT_FALSE(fs::exists("/dev/null-journal") || fs::exists("/dev/null-wal"))
            << "nothing is made beside a device";
        return;
    }
    EXPECT_EQ(plat::openSqliteStore(path, &log)->getInt("HiScore"), 12) << "the store keeps what was written";
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadStoreFile,
    ::testing::Values(
        BadFile{"empty",
                [](const std::string& p) {
                    // A file of zero bytes is a valid empty database to SQLite, so it becomes a
                    // store in place and is not moved aside.
                    writeBytes(p, "");
                    return noFault();
                },
                Outcome::Plays, 0},
        BadFile{"garbage",
                [](const std::string& p) {
                    writeBytes(p, std::string(3000, '\x7f') + "junk");
                    return noFault();
                },
                Outcome::Aside, 0},
        BadFile{"truncated",
                [](const std::string& p) {
                    makeRealStore(p);
                    fs::resize_file(p, fs::file_size(p) / 3);
                    // Without its journal files the shortened database has nowhere to recover the
                    // lost pages from.
                    fs::remove(p + "-wal");
                    fs::remove(p + "-shm");
                    return noFault();
                },
                Outcome::Aside, 0},
        BadFile{"another program's database",
                [](const std::string& p) {
                    runSql(p, "CREATE TABLE contacts(name TEXT, phone TEXT); INSERT INTO contacts VALUES('a','1')");
                    return noFault();
                },
                Outcome::Aside, 0},
        BadFile{"a store table of another shape",
                [](const std::string& p) {
                    runSql(p, "CREATE TABLE store(a INTEGER)");
                    return noFault();
                },
                Outcome::Aside, 0},
        BadFile{"a store table without a key",
                [](const std::string& p) {
                    // The columns have the right names and a HiScore of 5 is there, but `key` is
                    // not unique. The game must read 0, not 5: a table that merely resembles ours
                    // is not taken as a save.
                    runSql(
                        p,
                        "CREATE TABLE store(key TEXT, kind INTEGER, value); INSERT INTO store VALUES('HiScore', 0, 5)");
                    return noFault();
                },
                Outcome::Aside, 0},
        BadFile{
            "another program's database with a stale journal",
            [](const std::string& p) {
                runSql(p, "PRAGMA journal_mode=WAL; CREATE TABLE contacts(name TEXT); INSERT INTO contacts VALUES('a')",
                       true);
                return noFault();
            },
            Outcome::Aside, 0},
        BadFile{"our store beside another database's stale journal",
                [](const std::string& p) {
                    // The foreign journal is made under another name and then renamed into place.
                    // A -wal does not name the database it belongs to, so SQLite on its own would
                    // replay these frames into our store; reading 77 shows that this did not
                    // happen.
                    makeRealStore(p);
                    runSql(
                        p + ".other",
                        "PRAGMA journal_mode=WAL; CREATE TABLE contacts(name TEXT); INSERT INTO contacts VALUES('a')",
                        true);
                    fs::rename(p + ".other-wal", p + "-wal");
                    fs::remove(p + ".other");
                    fs::remove(p + ".other-shm");
                    return noFault();
                },
                Outcome::JournalApart, 77},
        BadFile{"our store killed with its journal",
                [](const std::string& p) {
                    makeRealStore(p);
                    // With the file in WAL mode the 78 sits only in the journal while the main
                    // file still says 77, so reading 78 proves that the game recovered the journal
                    // and did not discard it.
                    runSql(p, "UPDATE store SET value = 78 WHERE key = 'HiScore'", true);
                    return noFault();
                },
                Outcome::Plays, 78},
        BadFile{"locked by another program", lockedByAnotherProgram, Outcome::ReadOnly, 77},
        BadFile{"a save on a full disk",
                [](const std::string& p) {
                    // The store has to be made before the disk fills, or there would be no save to
                    // protect.
                    makeRealStore(p);
                    return diskFull();
                },
                Outcome::ReadOnly, 77},
        BadFile{"no save yet on a full disk", [](const std::string&) { return diskFull(); }, Outcome::InMemory, 0},
        BadFile{"a link to a device",
                [](const std::string& p) {
                    fs::create_symlink("/dev/null", p);
                    return noFault();
                },
                Outcome::InMemory, 0},
        BadFile{"numbers out of range",
                [](const std::string& p) {
                    makeRealStore(p);
                    runSql(p, "UPDATE store SET value = 1e300 WHERE key = 'HiScore'");
                    return noFault();
                },
                Outcome::Plays, INT_MAX}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in test names, so "another program's
        // database" becomes another_program_s_database. Two case names that differ only in
        // punctuation would collide.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

namespace {
// Runs `body` as a user without rights to the test's files: as root, in a child that drops to "nobody" (CI
// runs as root, who writes through any permission); otherwise here. `body` reports in a line of text.
std::string withoutRights(const std::function<std::string()>& body) {
    if (::geteuid() != 0) return body();
    return inChild([&] {
        const uid_t nobody = 65534;
        // Groups go first and the user id last, because a process that has given up root may no
        // longer change its groups. Setting the real, effective and saved ids together leaves no
        // way back, which is why this runs in a child: the parent needs its rights to clean up.
        return ::setgroups(0, nullptr) == 0 && ::setresgid(nobody, nobody, nobody) == 0 &&
                       ::setresuid(nobody, nobody, nobody) == 0
                   ? body()
                   : std::string("cannot drop privileges");
    });
}

// Opens the save, reads HiScore, writes it one higher and says what it saw.
std::string playOnce(const std::string& path) {
    plat::Recorder log;
    auto s = plat::openSqliteStore(path, &log);
    std::ostringstream out;
    out << "read " << s->getInt("HiScore");
    s->setInt("HiScore", s->getInt("HiScore") + 1);
    out << " then " << s->getInt("HiScore") << " lines " << log.logLines.size() << " notice '" << s->notKept() << "'";
    return out.str();
}
}  // namespace

struct ReadOnlyPlace {
    const char* name;
    // The save file itself is read-only in both cases; only the folder's permissions vary.
    fs::perms folder;
};

class ReadOnlySave : public StoreFile, public ::testing::WithParamInterface<ReadOnlyPlace> {};

TEST_P(ReadOnlySave, IsPlayedWithoutLosingOrTouchingIt) {
    {
        auto s = plat::openSqliteStore(path, &log);
        s->setInt("HiScore", 40);
    }
    const std::string before = readBytes(path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir, GetParam().folder);
    std::string seen = withoutRights([&] { return playOnce(path); });
    // Restored before the folder is inspected, and needed by TearDown too, since removing files
    // takes write permission on their folder.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(seen, "read 40 then 41 lines 1 notice 'the save is read-only'")
        << "the launch plays the save and goes on with its own progress in memory";
    EXPECT_TRUE(readBytes(path) == before) << "the file is not written";
    // A single entry means save.db alone: no -wal, -shm or file moved aside.
    EXPECT_EQ(files().size(), 1u) << "nothing is moved aside or made beside it";
    fs::permissions(path, fs::perms::owner_all);
}

// In the first case the folder is writable, so the game could create files beside the save or
// rename it and must refrain; in the second it may read and enter the folder but cannot create
// anything there.
INSTANTIATE_TEST_SUITE_P(Places, ReadOnlySave,
                         ::testing::Values(ReadOnlyPlace{"ReadOnlyFile", fs::perms::all},
                                           ReadOnlyPlace{"ReadOnlyFolder",
                                                         fs::perms::owner_read | fs::perms::owner_exec |
                                                             fs::perms::group_read | fs::perms::group_exec |
                                                             fs::perms::others_read | fs::perms::others_exec}),
                         [](const auto& info) { return std::string(info.param.name); });
