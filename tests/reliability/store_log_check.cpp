// Checks a store file against the log of writes a killed game made: every logged write is in the file (the
// last one may not have been made yet), and the database is sound.
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace {
struct Value {
    char kind = 0;
    std::string text;
};

std::string unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            out += s[i + 1] == 'n' ? '\n' : s[i + 1];
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

bool same(const Value& logged, const Value& stored) {
    if (logged.kind != stored.kind) return false;
    if (logged.kind == 'f')
        return std::fabs(std::stod(logged.text) - std::stod(stored.text)) <=
               1e-6 * (1 + std::fabs(std::stod(logged.text)));
    return logged.text == stored.text;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: store_log_check STORE WRITE_LOG\n");
        return 2;
    }
    // The log: the last value written under each key, and what the key held before the very last write.
    std::map<std::string, Value> last;
    std::string lastKey;
    bool lastHadBefore = false;
    Value beforeLast;
    std::ifstream log(argv[2]);
    std::string line;
    size_t lines = 0;
    while (std::getline(log, line)) {
        // A line cut short by the kill was never followed by its write.
        if (log.eof()) break;
        size_t sp1 = line.find(' '), sp2 = line.find(' ', sp1 + 1);
        if (sp1 != 1 || sp2 == std::string::npos) {
            std::fprintf(stderr, "bad log line %zu: %s\n", lines + 1, line.c_str());
            return 1;
        }
        size_t len = std::stoul(line.substr(2, sp2 - 2));
        std::string key = line.substr(sp2 + 1, len);
        Value v{line[0], unescape(line.substr(sp2 + 2 + len))};
        auto it = last.find(key);
        lastHadBefore = it != last.end();
        if (lastHadBefore) beforeLast = it->second;
        last[key] = v;
        lastKey = key;
        ++lines;
    }

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
    std::string integrity = sqlite3_step(st) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0))
                                                           : "no answer";
    sqlite3_finalize(st);
    if (integrity != "ok") {
        std::fprintf(stderr, "integrity_check: %s\n", integrity.c_str());
        return 1;
    }
    std::map<std::string, Value> stored;
    sqlite3_prepare_v2(db, "SELECT key, kind, value FROM store", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0));
        int kind = sqlite3_column_int(st, 1);
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        stored[key] = {kind == 0   ? 'i'
                       : kind == 1 ? 'f'
                                   : 's',
                       text ? std::string(text, sqlite3_column_bytes(st, 2)) : ""};
    }
    sqlite3_finalize(st);
    sqlite3_close(db);

    int missing = 0;
    for (auto& [key, want] : last) {
        auto it = stored.find(key);
        bool ok = it != stored.end() && same(want, it->second);
        if (!ok && key == lastKey) {
            // The kill may have come between the log line and the write itself.
            ok = lastHadBefore ? (it != stored.end() && same(beforeLast, it->second)) : it == stored.end();
        }
        if (!ok) {
            std::fprintf(stderr, "key \"%s\": logged %c %s, stored %s\n", key.c_str(), want.kind, want.text.c_str(),
                         it == stored.end() ? "nothing" : it->second.text.c_str());
            ++missing;
        }
    }
    if (missing) return 1;
    std::printf("%zu writes, %zu keys: all in the store\n", lines, last.size());
    return 0;
}
