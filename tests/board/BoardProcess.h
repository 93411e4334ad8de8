#pragma once
#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Child.h"

// A real plovrin-board started for a test, on 127.0.0.1 at a free port, on a fresh store of the kind asked for
// ("sqlite": a file in a temporary folder; "postgres": a fresh database of the test's own PostgreSQL).
namespace boardtest {

struct Answer {
    int status = 0;  // 0: no answer (the connection failed)
    nlohmann::json body;
    std::string retryAfter;
};

// A store for boards to be started on, kept until it goes out of scope; several boards in turn or at once may
// use it. Empty why() when it could be made.
struct Store {
    explicit Store(const std::string& kind);
    ~Store();
    Store(const Store&) = delete;
    std::vector<std::string> args;
    std::string dir, why;
};

class BoardProcess {
public:
    // Empty why() when it is up.
    BoardProcess(const Store& store, const std::vector<std::string>& options);
    ~BoardProcess();

    const std::string& why() const { return why_; }
    int port() const { return port_; }
    std::unique_ptr<httplib::Client> client() const;

    Answer get(const std::string& path) const;
    Answer post(const std::string& path, const std::string& body) const;
    Answer erase(const std::string& path, const std::string& key) const;
    // POST /runs of a run's code under a name and a key.
    Answer submit(const std::string& code, const std::string& name, const std::string& key) const;
    // Stops it; its exit status.
    int stop() { return child_.stop(); }

private:
    Child child_;
    std::string why_;
    int port_ = 0;
};

// A board key as a device makes one, from `n`.
std::string keyFor(int n);

}  // namespace boardtest
