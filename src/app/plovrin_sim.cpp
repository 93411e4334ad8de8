// plovrin-sim: plays the game headless from scenario scripts and checks what happened.
#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "platform/store/SqliteStore.h"
#include "sim/ArgChecks.h"
#include "sim/LoggingStore.h"
#include "sim/Script.h"
#include "sim/Session.h"
#include "sim/Verbs.h"

namespace {

// Enough for any scenario ever written by hand or by --record; what is bigger is not a script.
constexpr std::streamsize kMaxScript = 16 << 20;

// Reads at most limit bytes; false when there were more.
bool readCapped(std::istream& in, std::string& text, std::streamsize limit) {
    char buf[1 << 16];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        if (static_cast<std::streamsize>(text.size()) + in.gcount() > limit) return false;
        text.append(buf, static_cast<size_t>(in.gcount()));
    }
    return true;
}

// A script is a regular file or standard input ("-"): a folder would run nothing, and a device or a pipe
// might never end or never open. limit is what is left of kMaxScript once the files that include this one are
// counted.
bool readScript(const std::string& path, std::string& text, std::string& why, std::streamsize limit = kMaxScript) {
    const std::string tooBig = "a script is at most " + std::to_string(kMaxScript >> 20) + " MB" +
                               (limit < kMaxScript ? ", what it includes counted" : "");
    if (path == "-") {
        if (!readCapped(std::cin, text, limit)) return why = tooBig, false;
        return true;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return why = "cannot read the script", false;
    if (S_ISDIR(st.st_mode)) return why = "is a directory, not a script", false;
    if (!S_ISREG(st.st_mode)) return why = "is not a regular file, so not a script", false;
    if (st.st_size > limit) return why = tooBig, false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return why = "cannot read the script", false;
    if (!readCapped(in, text, limit)) return why = tooBig, false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays Plovrin headless from scenario scripts and checks what happened."};
    app.footer("One command a line; '#' starts a comment; a double-quoted argument may hold blanks; \"include FILE\"\n"
               "reads FILE's lines in its place, FILE relative to the including script's folder. The README's\n"
               "scenario section tells more.\n\n" +
               sim::verbHelp());
    std::string storePath;
    bool dump = false;
    std::vector<std::string> scripts;
    app.add_option("--store", storePath, "use (and keep) a SQLite store at FILE; without it the store lives in memory")
        ->check([](const std::string& s) {
            return s.empty() ? std::string("the store file name is empty") : plat::notASaveFile(s);
        });
    app.add_flag("--dump", dump, "print the final state as JSON when the scripts end");
    std::string writeLog;
    app.add_option("--write-log", writeLog, "test aid: append every store write to FILE before it is made")
        ->check([](const std::string& s) {
            return s.empty() ? std::string("the write log's file name is empty") : std::string();
        })
        ->group("Testing");
    app.add_option("SCRIPT", scripts, "script files, run one after another as one scenario; - reads standard input")
        ->required();
    // A bad argument is a usage error, status 2, as a script that cannot run is.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }

    // Every script is read and checked before anything runs, so a bad line never leaves half a scenario.
    std::vector<sim::Line> lines;
    for (auto& path : scripts) {
        std::string text, why;
        if (!readScript(path, text, why)) {
            std::cerr << (path == "-" ? "<stdin>" : path) << ": " << why << "\n";
            return 2;
        }
        // The cap holds for a script and everything it includes together.
        std::streamsize left = kMaxScript - static_cast<std::streamsize>(text.size());
        sim::ReadScript read = [&left](const std::string& file, std::string& included, std::string& readWhy) {
            if (!readScript(file, included, readWhy, left)) return false;
            left -= static_cast<std::streamsize>(included.size());
            return true;
        };
        sim::ParseError err;
        if (!sim::parseScript(path == "-" ? "<stdin>" : path, text, read, lines, err)) {
            std::cerr << err.where << ": " << err.reason << "\n";
            return 2;
        }
    }

    // A log that cannot take a line would make the kill tests check nothing: refuse it before anything runs.
    if (!writeLog.empty()) {
        if (std::string why = sim::cannotOpenFor(writeLog, "appending"); !why.empty()) {
            std::cerr << why << "\n";
            return 2;
        }
    }

    sim::Session session(storePath, writeLog);
    std::string where;
    sim::Outcome result = session.run(lines, &where);
    if (result.code) std::cerr << where << ": " << result.message << "\n";
    if (dump) session.dump(std::cout);
    // A run whose writes did not all reach its save file, or its write log, did not do what it was asked,
    // whatever it checked.
    bool lostAny = false;
    if (int lost = session.store().unsavedWrites(); lost > 0) {
        std::cerr << storePath << ": " << lost << " store write" << (lost == 1 ? "" : "s")
                  << " did not reach the file (" << session.store().notKept() << ")\n";
        lostAny = true;
    }
    if (auto* log = dynamic_cast<sim::LoggingStore*>(&session.store()); log && log->lostLines() > 0) {
        std::cerr << writeLog << ": " << log->lostLines() << " store write" << (log->lostLines() == 1 ? "" : "s")
                  << " could not be logged (" << log->lostWhy() << ")\n";
        lostAny = true;
    }
    return result.code == 0 && lostAny ? 3 : result.code;
}
