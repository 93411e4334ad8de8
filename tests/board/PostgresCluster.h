#pragma once
#include <string>

// A PostgreSQL of the test's own: Debian's initdb and pg_ctl make a cluster in a temporary folder and start it
// on a Unix socket there (no TCP port to collide with anything), as the user "nobody" when the test runs as
// root, since PostgreSQL refuses to run as root. One per test process, stopped and removed at its exit.
namespace boardtest {

class PostgresCluster {
public:
    // The process's cluster, started at the first call; null when PostgreSQL is not installed or would not
    // start, with why() saying which.
    static PostgresCluster* get();
    static const std::string& why();

    // A fresh, empty database, as a libpq connection string.
    std::string freshDatabase();
    ~PostgresCluster();

private:
    PostgresCluster() = default;
    bool start(std::string& why);
    std::string connection(const std::string& db) const;

    std::string bin_, dir_;
    bool asNobody_ = false;
    int databases_ = 0;
};

}  // namespace boardtest
