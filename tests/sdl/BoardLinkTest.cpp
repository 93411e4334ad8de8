// The desktop's board link against the real board: plovrin-board started on a free port with a board file of
// its own, and the game (the headless runner's session, with the HTTP link in place of the scripted board)
// playing the day's road. Its run is proven and ranked and the leaderboard says so; with the board gone the
// run waits and goes once it is back; another device that claims the same player id is refused for good.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "../support/RunScript.h"
#include "engine/Renderers.h"
#include "platform/sdl/HttpBoardLink.h"
#include "shell/BoardClient.h"
#include "state/SaveKeys.h"

namespace {

#ifdef PLOVRIN_BOARD_BIN
namespace fs = std::filesystem;

// plovrin-board as a child process, on the port it says it listens on.
class Server {
public:
    Server(const fs::path& db, int port) {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
            close(out[0]);
            const std::string p = std::to_string(port);
            execl(PLOVRIN_BOARD_BIN, PLOVRIN_BOARD_BIN, "--host", "127.0.0.1", "--port", p.c_str(), "--db", db.c_str(),
                  "--workers", "2", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        // "plovrin-board: listening on http://127.0.0.1:PORT (…)"
        std::string said;
        pollfd fd{out[0], POLLIN, 0};
        char buf[256];
        while (said.find('\n') == std::string::npos && poll(&fd, 1, 20000) > 0) {
            const ssize_t n = read(out[0], buf, sizeof buf);
            if (n <= 0) break;
            said.append(buf, static_cast<size_t>(n));
        }
        close(out[0]);
        const size_t at = said.find("127.0.0.1:");
        if (at != std::string::npos) port_ = std::atoi(said.c_str() + at + 10);
    }
    ~Server() { stop(); }
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// Today's date and time in UTC, as a `clock` line: the board takes the day's road of its own today.
std::string utcClockLine() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    gmtime_r(&now, &t);
    char line[64];
    std::strftime(line, sizeof line, "clock %Y-%m-%d %H:%M:%S\n", &t);
    return line;
}

// A returning player plays the day's road: three hops from the multiplayer screen to the game over.
std::string dayRun(const std::string& name) {
    return utcClockLine() +
           "runseeds 7\nstore int baby_steps 1\nstore int Tutorial2 1\nstore int Tutorial3 1\n"
           "store string PlayerName \"" +
           name +
           "\"\nads interstitial nofill\nads rewarded nofill\n"
           "scene Multiplayer\nframes 2\ntouch RoadOfTheDay\nuntil scene Plovrin max 2\nframes 20\ntap 0 0\n"
           "frames 30\ntap 0 0\nframes 30\ntap 0 0\nuntil scene gameover max 60\nframes 2\n";
}

// Runs frames in real time until `done` holds, for at most `seconds`.
bool waitFor(sim::Session& s, const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        s.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

std::string shown(sim::Session& s, const char* name) {
    eng::GameObject* o = s.engine().find(name);
    const auto* t = o && o->activeInHierarchy() ? o->get<eng::TextMesh>() : nullptr;
    return t ? t->text : "";
}

class BoardLinkTest : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("plovrin-board-link-" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A game on a device of its own, speaking to `url`.
    std::unique_ptr<sim::Session> device(plat::HttpBoardLink& link) {
        auto s = std::make_unique<sim::Session>(std::string(), std::string(), false);
        s->platform().boardConfigured = true;
        s->engine().services().board = &link;
        return s;
    }
    fs::path dir;
};

TEST_F(BoardLinkTest, DayRunIsRankedAndTheLeaderboardSaysSo) {
    Server server(dir / "board.db", 0);
    ASSERT_GT(server.port(), 0);
    plat::BoardUrl url;
    ASSERT_EQ(plat::parseBoardUrl(server.url(), url), "");
    plat::HttpBoardLink link(url);
    auto s = device(link);
    runScript(*s, dayRun("Ana"));
    BoardClient* client = BoardClient::Find(s->engine());
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(waitFor(
        *s, [&] { return client->Delivered == 1; }, 20))
        << "pending " << client->Pending;
    EXPECT_EQ(keys::BoardQueue[0].get(s->store()), "");
    runScript(*s, "scene LeaderBoard\nframes 1\n");
    EXPECT_TRUE(waitFor(
        *s, [&] { return shown(*s, "BoardToday") == "Today: 1st of 1"; }, 10))
        << shown(*s, "BoardToday");
}

TEST_F(BoardLinkTest, RunWaitsWhileTheBoardIsGoneAndGoesWhenItIsBack) {
    int port = 0;
    {
        Server first(dir / "board.db", 0);
        port = first.port();
    }
    ASSERT_GT(port, 0);
    plat::BoardUrl url;
    ASSERT_EQ(plat::parseBoardUrl("http://127.0.0.1:" + std::to_string(port), url), "");
    plat::HttpBoardLink link(url);
    auto s = device(link);
    runScript(*s, dayRun("Bo"));
    BoardClient* client = BoardClient::Find(s->engine());
    ASSERT_NE(client, nullptr);
    // Nothing listens: the tries fail at once and the run stays in the save.
    waitFor(
        *s, [] { return false; }, 1.5);
    EXPECT_EQ(client->Pending, 1);
    EXPECT_EQ(client->Delivered, 0);
    Server back(dir / "board.db", port);
    ASSERT_EQ(back.port(), port);
    runScript(*s, "scene LeaderBoard\nframes 1\n");
    EXPECT_TRUE(waitFor(
        *s, [&] { return client->Delivered == 1 && client->Pending == 0; }, 20));
    EXPECT_TRUE(waitFor(
        *s, [&] { return shown(*s, "BoardToday") == "Today: 1st of 1"; }, 10))
        << shown(*s, "BoardToday");
}

TEST_F(BoardLinkTest, AnotherKeyForTheSameIdIsRefusedForGood) {
    Server server(dir / "board.db", 0);
    ASSERT_GT(server.port(), 0);
    plat::BoardUrl url;
    ASSERT_EQ(plat::parseBoardUrl(server.url(), url), "");
    plat::HttpBoardLink first(url), second(url);
    auto a = device(first);
    runScript(*a, "store int PlayerId 4242\n" + dayRun("Cy"));
    BoardClient* ca = BoardClient::Find(a->engine());
    ASSERT_TRUE(waitFor(
        *a, [&] { return ca->Delivered == 1; }, 20));
    // Another device that claims the same id, with a key of its own, plays the day's road under another name.
    auto b = device(second);
    runScript(*b, "store int PlayerId 4242\nstore string BoardKey 00112233445566778899aabbccddeeff\n" + dayRun("Dee"));
    BoardClient* cb = BoardClient::Find(b->engine());
    EXPECT_TRUE(waitFor(
        *b, [&] { return cb->Dropped >= 1; }, 20));
    const auto& logs = b->platform().recorder.logLines;
    const std::string key = keys::BoardKey.get(b->store());
    ASSERT_EQ(key.size(), 32u);
    bool said = false;
    for (const std::string& line : logs) {
        said = said || line.rfind("board: a run was refused for good (403 key)", 0) == 0;
        EXPECT_EQ(line.find(key), std::string::npos) << "the key reached the log: " << line;
    }
    EXPECT_TRUE(said);
}

#endif

TEST(HttpBoardLink, NoBoardAnswersStatusZeroWithoutHoldingTheFrame) {
    plat::BoardUrl url;
    ASSERT_EQ(plat::parseBoardUrl("http://127.0.0.1:9", url), "");
    plat::HttpBoardLink link(url);
    const auto start = std::chrono::steady_clock::now();
    const int ticket = link.send({eng::BoardRequest::Method::Get, "/health", {}, {}});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    std::vector<eng::BoardAnswer> got;
    for (int i = 0; i < 500 && got.empty(); ++i) {
        link.poll(got);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].ticket, ticket);
    EXPECT_EQ(got[0].status, 0);
}

}  // namespace
