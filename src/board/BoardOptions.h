#pragma once
#include <cstddef>
#include <string>

// What a board server is started with; each has its command-line option (plovrin-board --help).
namespace board {

struct BoardOptions {
    std::string host = "127.0.0.1";
    int port = 8089;              // 0: any free port, printed when listening
    std::string db = "board.db";  // SQLite, unless postgres is given
    std::string postgres;         // a libpq connection string or URL
    size_t connections = 16;      // PostgreSQL connections per server
    std::string site;             // a folder served from the same origin (the browser game)
    unsigned workers = 0;         // replay threads; 0: one per core
    size_t queue = 0;             // runs waiting for a replay thread; 0: four per worker
    size_t httpThreads = 0;       // threads answering connections; 0: every waiting run's and 64 more
    size_t bodyBytes = 4096;      // largest request body
    double rate = 1;              // requests that write, per second and address, on average
    double burst = 30;            // and at once
    int windowDays = 7;           // how old a run may be, in days
    int readTimeout = 5;          // seconds a connection may keep the server waiting for its next bytes
    int writeTimeout = 5;
    int keepAlive = 5;         // seconds an idle connection stays open
    bool behindProxy = false;  // the client's address is the last one in X-Forwarded-For
};

}  // namespace board
