// plovrin-board: the leaderboard server. Proves every run it receives by replaying it with the game's own
// engine and scenes, and ranks only what the replays prove.
#include <CLI/CLI.hpp>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "board/BoardServer.h"
#include "board/PostgresConnection.h"
#include "board/SqlBoard.h"
#include "board/SqliteConnection.h"
#include "board/Verifier.h"

// Returns 0 once serving has ended well, and 1 when the port cannot be bound, serving fails or a
// standard exception arrives here. CLI11 picks the status for a bad argument.
int main(int argc, char** argv) {
    board::BoardOptions o;
    CLI::App app{"The Plovrin board: takes runs, proves each by replay, and ranks the day's road."};
    app.add_option("--host", o.host, "address to listen on")->capture_default_str();
    app.add_option("--port", o.port, "port to listen on; 0 picks a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.add_option("--db", o.db, "the SQLite file that keeps the board")->capture_default_str();
    app.add_option("--postgres", o.postgres, "keep the board in PostgreSQL instead (a libpq URL or connection string)");
    app.add_option("--connections", o.connections, "PostgreSQL connections of this server")
        ->capture_default_str()
        ->check(CLI::Range(1, 1000));
    app.add_option("--site", o.site, "also serve this folder (the browser game's site) from the same origin")
        ->check(CLI::ExistingDirectory);
    app.add_option("--workers", o.workers, "replay threads (default: one per core)")->check(CLI::Range(1, 1024));
    app.add_option("--queue", o.queue, "runs waiting for a replay before 503 busy (default: four per worker)")
        ->check(CLI::Range(1, 100000));
    app.add_option("--http-threads", o.httpThreads,
                   "connection threads (default: workers + queue + 64; at least workers + queue + 8)")
        ->check(CLI::Range(1, 10000));
    app.add_option("--body-limit", o.bodyBytes, "largest request body in bytes")
        ->capture_default_str()
        ->check(CLI::Range(256, 1 << 20));
    app.add_option("--rate", o.rate, "submissions and deletions per second an address may average; 0: no limit")
        ->capture_default_str()
        ->check(CLI::Range(0.0, 1e6));
    app.add_option("--burst", o.burst, "and how many it may send at once")
        ->capture_default_str()
        ->check(CLI::Range(1.0, 1e6));
    app.add_option("--window", o.windowDays, "days back a run is still taken")
        ->capture_default_str()
        ->check(CLI::Range(0, 3650));
    app.add_option("--read-timeout", o.readTimeout, "seconds a client may keep the server waiting for its next bytes")
        ->capture_default_str()
        ->check(CLI::Range(1, 300));
    app.add_option("--write-timeout", o.writeTimeout, "seconds a client may take to read an answer")
        ->capture_default_str()
        ->check(CLI::Range(1, 300));
    app.add_option("--keep-alive", o.keepAlive, "seconds an idle connection stays open")
        ->capture_default_str()
        ->check(CLI::Range(1, 300));
    app.add_flag("--behind-proxy", o.behindProxy,
                 "the client's address is the last one in X-Forwarded-For (only behind a proxy that sets it)");
    CLI11_PARSE(app, argc, argv);

    // The range checks refuse 0 for these three options, so a 0 here was not typed by the user.
    // hardware_concurrency may itself return 0 when it cannot tell, hence the floor of one worker.
    if (o.workers == 0) o.workers = std::max(1u, std::thread::hardware_concurrency());
    if (o.queue == 0) o.queue = 4 * size_t{o.workers};
    // Needs workers and queue settled first. Eight workers give a queue of 32 and 8 + 32 + 64 =
    // 104 threads.
    if (o.httpThreads == 0) o.httpThreads = o.workers + o.queue + 64;
    // A smaller --http-threads is raised without a message: with eight workers and a queue of 32,
    // asking for 10 gives 48.
    o.httpThreads = std::max(o.httpThreads, o.workers + o.queue + 8);

    // SIGINT and SIGTERM are waited for on a thread of their own, which stops the server in good order.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Done before any thread is started here, because new threads inherit the mask. A stop signal
    // then stays pending until sigwait takes it, instead of ending the process through some other
    // thread.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed then fails with an error instead of killing
    // the server.
    signal(SIGPIPE, SIG_IGN);

    try {
        const bool pg = !o.postgres.empty();
        // The factory reads pg and o by reference; both outlive the store. SQLite is given the
        // HTTP thread count in place of --connections, which counts only for PostgreSQL.
        board::SqlBoard store(
            [&]() -> std::unique_ptr<board::SqlConnection> {
                if (pg) return std::make_unique<board::PostgresConnection>(o.postgres);
                return std::make_unique<board::SqliteConnection>(o.db);
            },
            pg ? o.connections : o.httpThreads);
        board::Verifier verifier(o.workers, o.queue);
        // Declared after the store and the verifier it is given, so it is destroyed before them.
        board::BoardServer server(store, verifier, o);
        const int port = server.bind();
        if (port < 0) {
            std::fprintf(stderr, "plovrin-board: cannot listen on %s:%d\n", o.host.c_str(), o.port);
            return 1;
        }
        // Prints the port bind returned, not o.port: with --port 0 only the former is the real
        // one.
        std::printf("plovrin-board: listening on http://%s:%d (%s, %u workers)\n", o.host.c_str(), port,
                    pg ? "PostgreSQL" : o.db.c_str(), o.workers);
        // Output to a pipe or a file is buffered, so without the flush a program waiting for this
        // line might not see it while the server runs.
        std::fflush(stdout);
        // A signal that comes before the server has begun to serve finds nothing to stop yet, so the stopper
        // asks again until serving is over.
        std::atomic<bool> over{false};
        std::thread stopper([&] {
            int sig = 0;
            // Returns for a signal from outside or for the one main sends below once serving is
            // over.
            sigwait(&stopSignals, &sig);
            while (!over) {
                server.stop();
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        const bool served = server.serve();
        // Set before the wake-up, so a stopper roused by it skips its loop and does not call stop.
        over = true;
        // If serving ended without a signal, the stopper is still in sigwait and join would wait
        // forever. SIGTERM is blocked in that thread, so it wakes the wait, or stays pending if
        // the wait is already over, and does not end the process.
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
        return served ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "plovrin-board: %s\n", e.what());
        return 1;
    }
}
