// Clients that would wear the board down: one address sending too much, a flood of runs to prove, clients
// that open connections and go quiet. Each gets its status, and the others are still answered.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <latch>
#include <thread>

#include "BoardFixture.h"

namespace boardtest {

namespace {

// Three-minute runs of today's road, each left at another frame: proofs that keep a replay thread busy.
const std::vector<RecordedRun>& longRuns() {
    static const std::vector<RecordedRun> played = [] {
        std::vector<RecordedRun> out;
        for (int i = 0; i < 12; ++i)
            out.push_back(playDayRoad({uint32_t(100 + i), "Long", today(), {}, 3 * 60 * 60 + i}));
        return out;
    }();
    return played;
}

// A connection that sends the start of a request and then nothing.
int quietConnection(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(uint16_t(port));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
        close(fd);
        return -1;
    }
    const std::string start = "POST /runs HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 200\r\n\r\n{\"code\": ";
    if (send(fd, start.data(), start.size(), 0) < 0) return close(fd), -1;
    return fd;
}

// Whether the server has closed `fd` (whatever it said first) within `seconds`.
bool closedBy(int fd, int seconds) {
    char buf[512];
    for (int waited = 0; waited < seconds * 10; ++waited) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            const ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return true;
        }
    }
    return false;
}

}  // namespace

TEST_P(BoardTest, OneAddressSendingTooMuchIsToldToWaitAndTheReadsGoOn) {
    BOARD_START(board, {"--rate", "0.01", "--burst", "3"});
    const Runs& r = runs();
    EXPECT_EQ(board->submit(encodeRun(r.ana), "Ana", keyFor(11)).status, 201);
    EXPECT_EQ(board->submit("not a code", "Ana", keyFor(11)).status, 422) << "a refused request costs its token too";
    EXPECT_EQ(board->erase("/players/11/runs", keyFor(12)).status, 403);
    const Answer limited = board->submit(encodeRun(r.bo), "Bo", keyFor(12));
    EXPECT_EQ(limited.status, 429);
    EXPECT_EQ(limited.body["reason"], "rate");
    EXPECT_GE(std::stoi(limited.retryAfter.empty() ? "0" : limited.retryAfter), 1);
    EXPECT_EQ(board->erase("/players/11/runs", keyFor(11)).status, 429);
    EXPECT_EQ(board->get("/days/" + std::to_string(r.ana.day) + "/top").status, 200);
    EXPECT_EQ(board->get("/health").status, 200);
}

TEST_P(BoardTest, RunsBeyondTheVerificationQueueAreTurnedAwayAsBusyAndTakenLater) {
    const std::vector<RecordedRun>& runs = longRuns();
    BOARD_START(board, {"--workers", "1", "--queue", "1"});
    std::vector<int> status(runs.size());
    std::latch go(static_cast<std::ptrdiff_t>(runs.size()));
    std::vector<std::thread> senders;
    for (size_t i = 0; i < runs.size(); ++i)
        senders.emplace_back([&, i] {
            go.arrive_and_wait();
            status[i] = board->submit(encodeRun(runs[i]), "Long", keyFor(int(100 + i))).status;
        });
    for (auto& t : senders) t.join();
    int taken = 0, busy = 0;
    for (int s : status) {
        EXPECT_TRUE(s == 201 || s == 503) << s;
        taken += s == 201;
        busy += s == 503;
    }
    EXPECT_GE(taken, 1);
    EXPECT_GE(busy, 1) << "one replay thread and a queue of one cannot take twelve runs at once";
    // Sent again one by one, as a client's queue does, every one of them is taken.
    for (size_t i = 0; i < runs.size(); ++i) {
        if (status[i] != 503) continue;
        EXPECT_EQ(board->submit(encodeRun(runs[i]), "Long", keyFor(int(100 + i))).status, 201);
    }
    EXPECT_EQ(board->get("/days/" + std::to_string(today()) + "/top").body["of"], int(runs.size()));
}

TEST_P(BoardTest, ReadsAreAnsweredWhileRunsWaitForTheirProof) {
    const std::vector<RecordedRun>& runs = longRuns();
    BOARD_START(board, {"--workers", "1", "--queue", "16"});
    std::atomic<int> proven{0};
    std::vector<std::thread> senders;
    for (size_t i = 0; i < 6; ++i)
        senders.emplace_back([&, i] {
            board->submit(encodeRun(runs[i]), "Long", keyFor(int(100 + i)));
            ++proven;
        });
    // Once the first proof is through, five wait behind one replay thread; the reads do not.
    while (proven == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(board->get("/days/" + std::to_string(today()) + "/top").status, 200);
    EXPECT_EQ(board->get("/health").status, 200);
    EXPECT_LT(proven.load(), 6) << "the reads were answered before the last proof";
    for (auto& t : senders) t.join();
}

TEST_P(BoardTest, QuietConnectionsAreClosedAtTheReadTimeoutAndHoldNoOneElseUp) {
    BOARD_START(board, {"--read-timeout", "2", "--keep-alive", "1"});
    std::vector<int> quiet;
    for (int i = 0; i < 30; ++i) quiet.push_back(quietConnection(board->port()));
    for (int fd : quiet) ASSERT_GE(fd, 0);
    EXPECT_EQ(board->get("/health").status, 200);
    EXPECT_EQ(board->submit(encodeRun(runs().cy), "Cy", keyFor(13)).status, 201);
    for (int fd : quiet) {
        EXPECT_TRUE(closedBy(fd, 30)) << "a connection that sends nothing more is let go";
        close(fd);
    }
}

TEST_P(BoardTest, TheBodyLimitIsAnOption) {
    BOARD_START(board, {"--body-limit", "256"});
    const Answer a = board->submit(encodeRun(runs().ana) + std::string(300, 'A'), "Ana", keyFor(11));
    EXPECT_EQ(a.status, 413);
    EXPECT_EQ(a.body["reason"], "size");
}

}  // namespace boardtest
