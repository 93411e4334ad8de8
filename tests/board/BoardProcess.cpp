/*
 * Starts plovrin-board as a child process on a fresh store and talks to it over HTTP. A Store
 * comes first and holds the arguments that point the board at its database; BoardProcess adds them
 * to its own, starts the program and reads the port from the line it prints. Requests then go
 * through a new client each time, and the reply is folded into an Answer. A store or board that
 * could not be made leaves its reason as text instead of throwing, so callers check that before
 * anything else.
 */
#include "BoardProcess.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "PostgresCluster.h"

namespace boardtest {

namespace {

Answer answerOf(const httplib::Result& r) {
    Answer a;
    if (!r) return a;
    a.status = r->status;
    // With exceptions off, a body that is not JSON becomes a discarded value, and the test can
    // still look at the status.
    a.body = nlohmann::json::parse(r->body, nullptr, false);
    a.retryAfter = r->get_header_value("Retry-After");
    return a;
}

}  // namespace

Store::Store(const std::string& kind) {
    if (kind == "postgres") {
        PostgresCluster* pg = PostgresCluster::get();
        if (!pg) {
            why = PostgresCluster::why();
            return;
        }
        args = {"--postgres", pg->freshDatabase()};
        return;
    }
    // mkdtemp() writes the folder's name over the X's, so this must be a writable array and not a
    // literal's pointer.
    char pattern[] = "/tmp/plovrin-board-XXXXXX";
    if (!mkdtemp(pattern)) {
        why = "cannot make a temporary folder";
        return;
    }
    dir = pattern;
    args = {"--db", dir + "/board.db"};
}

Store::~Store() {
    // dir stays empty for PostgreSQL and when no folder could be made; there is nothing to delete
    // then.
    if (dir.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

BoardProcess::BoardProcess(const Store& store, const std::vector<std::string>& options) {
    if (!store.why.empty()) {
        why_ = store.why;
        return;
    }
    // Port 0 lets the system pick a free port, so several boards can run at once. The real one is
    // known only from the board's output.
    std::vector<std::string> args = {PLOVRIN_BOARD_BINARY, "--port", "0"};
    args.insert(args.end(), store.args.begin(), store.args.end());
    args.insert(args.end(), options.begin(), options.end());
    child_ = Child(args);
    const std::string line = child_.line(60);
    const size_t at = line.rfind("127.0.0.1:");
    if (at == std::string::npos || std::sscanf(line.c_str() + at, "127.0.0.1:%d", &port_) != 1) {
        why_ = "plovrin-board did not start: \"" + line + "\"";
        child_.stop();
    }
}

BoardProcess::~BoardProcess() { child_.stop(); }

std::unique_ptr<httplib::Client> BoardProcess::client() const {
    auto c = std::make_unique<httplib::Client>("127.0.0.1", port_);
    c->set_read_timeout(60, 0);
    return c;
}

Answer BoardProcess::get(const std::string& path) const { return answerOf(client()->Get(path.c_str())); }

Answer BoardProcess::post(const std::string& path, const std::string& body) const {
    return answerOf(client()->Post(path.c_str(), body, "application/json"));
}

Answer BoardProcess::erase(const std::string& path, const std::string& key) const {
    return answerOf(client()->Delete(path.c_str(), {{"Authorization", "Bearer " + key}}));
}

Answer BoardProcess::submit(const std::string& code, const std::string& name, const std::string& key) const {
    return post("/runs", nlohmann::json{{"code", code}, {"name", name}, {"key", key}}.dump());
}

std::string keyFor(int n) {
    // Four groups of eight hex digits and the closing null. The first group differs for each n, so
    // the keys do too: keyFor(11) begins with 5eed000b.
    char out[33];
    std::snprintf(out, sizeof out, "%08x%08x%08x%08x", 0x5eed0000u + unsigned(n), 0xb0a4du, unsigned(n) * 2654435761u,
                  0xc0dedu);
    return out;
}

}  // namespace boardtest
