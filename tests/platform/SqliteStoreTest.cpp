#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sqlite3.h>
#include <unistd.h>

#include "platform/headless/Recorder.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"

namespace fs = std::filesystem;

class StoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("plovrin-store-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "save.db").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    std::vector<fs::path> files() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
        return out;
    }
    fs::path dir;
    std::string path;
    plat::Recorder log;
};

// The same expectations hold for the store in memory and on disk.
template <class Make>
void checkKinds(Make make) {
    auto s = make();
    s->setInt("Where's Sheep", 1);
    s->setFloat("TempoJogo", 12.5f);
    s->setString("LastGameCharacter", "Space Sheep");
    EXPECT_EQ(s->getInt("Where's Sheep"), 1);
    EXPECT_FLOAT_EQ(s->getFloat("TempoJogo"), 12.5f);
    EXPECT_EQ(s->getString("LastGameCharacter", "Normal Sheep"), "Space Sheep");
    // Another kind than the key holds reads as the default asked for.
    EXPECT_EQ(s->getInt("TempoJogo", 7), 7);
    EXPECT_EQ(s->getString("Where's Sheep", "x"), "x");
    EXPECT_EQ(s->getFloat("LastGameCharacter"), 0.0f);
    EXPECT_EQ(s->getInt("absent"), 0);
    EXPECT_EQ(s->getInt("SoundOn", 1), 1);
    EXPECT_EQ(s->getInt("where's sheep"), 0) << "keys are case-sensitive";
    EXPECT_FALSE(s->has("absent"));
}

TEST(MemoryStore, KeepsKindsPerKey) {
    checkKinds([] { return std::make_unique<plat::MemoryStore>(); });
}

TEST_F(StoreFile, KeepsKindsPerKey) {
    checkKinds([&] { return plat::openSqliteStore(path, &log); });
}

TEST_F(StoreFile, ALaterLaunchReadsEveryWrite) {
    {
        auto s = plat::openSqliteStore(path, &log);
        s->setInt("Carteira", 250);
        s->setInt("Carteira", 300);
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
    // A second connection sees the write while the first is still open, as a killed process would leave it.
    auto reader = plat::openSqliteStore(path, &log);
    EXPECT_EQ(reader->getInt("HiScore"), 42);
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

TEST_F(StoreFile, AFolderThatCannotHoldAStorePlaysInMemory) {
    auto s = plat::openSqliteStore((dir / "missing" / "deeper" / "save.db").string(), &log);
    ASSERT_NE(s, nullptr);
    s->setInt("HiScore", 3);
    EXPECT_EQ(s->getInt("HiScore"), 3);
    EXPECT_EQ(log.logLines.size(), 1u);
}

namespace {
struct BadFile {
    const char* name;
    void (*make)(const std::string& path);
    bool keptAside;  // the file is moved aside and a fresh store starts
};

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void makeRealStore(const std::string& path) {
    auto s = plat::openSqliteStore(path, nullptr);
    for (int i = 0; i < 400; ++i) s->setString("Key" + std::to_string(i), std::string(200, 'x'));
}
}  // namespace

class BadStoreFile : public StoreFile, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadStoreFile, TheGameStartsKeepsTheFileAndSaysWhatItDidInOneLine) {
    const BadFile& c = GetParam();
    c.make(path);
    auto sizeBefore = fs::exists(path) ? fs::file_size(path) : 0;
    auto s = plat::openSqliteStore(path, &log);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getInt("HiScore"), 0);
    s->setInt("HiScore", 12);
    EXPECT_EQ(s->getInt("HiScore"), 12);
    s.reset();

    int aside = 0;
    for (auto& f : files()) {
        std::string n = f.string();
        if (n.rfind("save.db.unreadable-", 0) == 0 && n.find("-wal") == std::string::npos && n.find("-shm") == std::string::npos) {
            ++aside;
            EXPECT_EQ(fs::file_size(dir / f), sizeBefore) << "the player's file is kept whole";
        }
    }
    EXPECT_EQ(aside, c.keptAside ? 1 : 0);
    EXPECT_EQ(log.logLines.size(), c.keptAside ? 1u : 0u);
    EXPECT_EQ(plat::openSqliteStore(path, &log)->getInt("HiScore"), 12) << "the fresh store keeps what was written";
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadStoreFile,
    ::testing::Values(
        BadFile{"empty", [](const std::string& p) { writeBytes(p, ""); }, false},
        BadFile{"garbage", [](const std::string& p) { writeBytes(p, std::string(3000, '\x7f') + "junk"); }, true},
        BadFile{"truncated",
                [](const std::string& p) {
                    makeRealStore(p);
                    fs::resize_file(p, fs::file_size(p) / 3);
                    fs::remove(p + "-wal");
                    fs::remove(p + "-shm");
                },
                true},
        BadFile{"another program's database",
                [](const std::string& p) {
                    sqlite3* db = nullptr;
                    sqlite3_open(p.c_str(), &db);
                    sqlite3_exec(db, "CREATE TABLE contacts(name TEXT, phone TEXT); INSERT INTO contacts VALUES('a','1')", nullptr, nullptr, nullptr);
                    sqlite3_close(db);
                },
                true},
        BadFile{"a store table of another shape",
                [](const std::string& p) {
                    sqlite3* db = nullptr;
                    sqlite3_open(p.c_str(), &db);
                    sqlite3_exec(db, "CREATE TABLE store(a INTEGER)", nullptr, nullptr, nullptr);
                    sqlite3_close(db);
                },
                true}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(StoreFile, AReadOnlySaveIsPlayedWithoutLosingIt) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes through file permissions";
    {
        auto s = plat::openSqliteStore(path, &log);
        s->setInt("HiScore", 40);
    }
    fs::permissions(path, fs::perms::owner_read);
    auto s = plat::openSqliteStore(path, &log);
    EXPECT_EQ(s->getInt("HiScore"), 40);
    s->setInt("HiScore", 41);
    EXPECT_EQ(s->getInt("HiScore"), 41) << "the launch goes on with its own progress in memory";
    EXPECT_EQ(log.logLines.size(), 1u);
    EXPECT_EQ(files().size(), 1u) << "nothing is moved aside";
    fs::permissions(path, fs::perms::owner_all);
}
