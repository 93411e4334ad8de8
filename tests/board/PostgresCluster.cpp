/*
 * Starts one throwaway PostgreSQL server for the process and hands out numbered databases on it.
 * The first get() runs start(), which finds the tools, makes a folder, runs initdb and then
 * pg_ctl; a failure leaves its text in gWhy and a null pointer. freshDatabase() needs a started
 * cluster, since it connects to it to create the next database. The destructor stops the server
 * before deleting the folder it runs in.
 */
#include "PostgresCluster.h"

#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <pqxx/pqxx>
#include <sstream>
#include <vector>

#include "Child.h"

namespace boardtest {

namespace fs = std::filesystem;

namespace {

std::string gWhy;

// The newest /usr/lib/postgresql/N/bin that has both tools.
std::string findBin() {
    std::string best;
    std::error_code ec;
    // With ec given, a missing folder yields an empty walk instead of an exception, so best stays
    // empty.
    for (const auto& e : fs::directory_iterator("/usr/lib/postgresql", ec)) {
        const fs::path bin = e.path() / "bin";
        if (fs::exists(bin / "initdb") && fs::exists(bin / "pg_ctl") && bin.string() > best) best = bin.string();
    }
    return best;
}

std::string tail(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    const std::string all = s.str();
    return all.size() > 2000 ? all.substr(all.size() - 2000) : all;
}

}  // namespace

PostgresCluster* PostgresCluster::get() {
    static std::unique_ptr<PostgresCluster> cluster = [] {
        std::unique_ptr<PostgresCluster> c(new PostgresCluster);
        // A failure is kept too: later calls return null without trying again. start() has already
        // copied the log's tail into gWhy, which outlives the folder that goes with the object.
        if (!c->start(gWhy)) c.reset();
        return c;
    }();
    return cluster.get();
}

const std::string& PostgresCluster::why() { return gWhy; }

bool PostgresCluster::start(std::string& why) {
    bin_ = findBin();
    if (bin_.empty()) {
        why = "PostgreSQL's initdb and pg_ctl are not installed (Debian's postgresql package); the PostgreSQL store is "
              "not tested";
        return false;
    }
    char pattern[] = "/tmp/plovrin-pg-XXXXXX";
    if (!mkdtemp(pattern)) return why = "cannot make a temporary folder", false;
    dir_ = pattern;
    asNobody_ = geteuid() == 0;
    if (asNobody_) {
        const passwd* nobody = getpwnam("nobody");
        // mkdtemp opens the folder to its owner alone, so nobody must own it before initdb can
        // write there.
        if (!nobody || chown(dir_.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
            return why = "running as root, and cannot hand " + dir_ + " to the user nobody", false;
    }
    const auto as = [&](std::vector<std::string> args) {
        if (asNobody_) args.insert(args.begin(), {"runuser", "-u", "nobody", "--"});
        return args;
    };
    const std::string log = dir_ + "/setup.log";
    const std::string data = dir_ + "/data";
    if (runToEnd(as({bin_ + "/initdb", "-D", data, "-U", "board", "-A", "trust", "-E", "UTF8", "--no-locale",
                     "--no-sync"}),
                 log) != 0)
        return why = "initdb failed: " + tail(log), false;
    // libpq takes a host that starts with a slash as a socket folder, so -k must name the same
    // dir_ as connection() does.
    const std::string options = "-k " + dir_ +
                                " -c listen_addresses='' -c fsync=off -c synchronous_commit=off -c max_connections=200";
    if (runToEnd(as({bin_ + "/pg_ctl", "-D", data, "-o", options, "-l", dir_ + "/server.log", "-w", "-t", "60",
                     "start"}),
                 "/dev/null") != 0)
        return why = "PostgreSQL would not start: " + tail(dir_ + "/server.log"), false;
    return true;
}

std::string PostgresCluster::connection(const std::string& db) const {
    return "host=" + dir_ + " user=board dbname=" + db;
}

std::string PostgresCluster::freshDatabase() {
    const std::string name = "board_" + std::to_string(++databases_);
    pqxx::connection c(connection("postgres"));
    // CREATE DATABASE cannot run inside a transaction block, hence nontransaction.
    pqxx::nontransaction n(c);
    n.exec("CREATE DATABASE " + name);
    return connection(name);
}

PostgresCluster::~PostgresCluster() {
    // Immediate mode skips the clean shutdown, as the data is deleted next; -w waits for the stop
    // before that.
    std::vector<std::string> args = {bin_ + "/pg_ctl", "-D", dir_ + "/data", "-m", "immediate", "-w", "stop"};
    if (asNobody_) args.insert(args.begin(), {"runuser", "-u", "nobody", "--"});
    runToEnd(args, "/dev/null");
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

}  // namespace boardtest
