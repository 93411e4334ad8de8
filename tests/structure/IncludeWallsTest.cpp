// The walls between the folders of src/: every #include line is read and each one must be an arrow the table
// below allows. The game folders stand in one order, lowest first, and each sees only those below it; the
// engine sees nothing of the game or the platforms; a platform sees the engine and platform/common, never
// another platform; only the platforms talk to the backend libraries.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The game folders, lowest first. src/CMakeLists.txt builds one library each, in this order.
const std::vector<std::string> kGameOrder{"state", "ads",   "progression", "characters",
                                          "world", "shell", "run",         "scenes"};

// Backend libraries, told apart by the header's name.
struct Backend {
    std::string_view name;
    std::regex header;
};
const std::vector<Backend>& backends() {
    static const std::vector<Backend> all{
        {"SDL", std::regex(R"(^(SDL2/)?SDL[A-Za-z0-9_]*\.h$)")},
        {"SQLite", std::regex(R"(^sqlite3(ext)?\.h$)")},
        {"cairo", std::regex(R"(^(cairo/)?cairo[A-Za-z0-9_-]*\.h$)")},
        {"libpng", std::regex(R"(^png\.h$)")},
        {"emscripten", std::regex(R"(^emscripten(\.h|/.*)$)")},
        {"cpp-httplib", std::regex(R"(^httplib\.h$)")},
        {"libpqxx", std::regex(R"(^pqxx/.*$)")},
    };
    return all;
}

struct Wall {
    std::vector<std::string> folders;   // folders of src/ it may include
    std::vector<std::string> backends;  // backend libraries it may include
};

std::vector<std::string> gameBelow(const std::string& folder) {
    std::vector<std::string> out{"engine"};
    for (const std::string& f : kGameOrder) {
        if (f == folder) break;
        out.push_back(f);
    }
    return out;
}

// What a folder may include besides itself; nullopt for a folder the table does not place.
std::optional<Wall> wallOf(const std::string& folder) {
    if (folder == "engine") return Wall{};
    if (std::find(kGameOrder.begin(), kGameOrder.end(), folder) != kGameOrder.end()) return Wall{gameBelow(folder), {}};
    if (folder == "platform/common") return Wall{{"engine"}, {}};
    if (folder == "platform/headless") return Wall{{"engine", "platform/common"}, {}};
    if (folder == "platform/store") return Wall{{"engine", "platform/common"}, {"SQLite"}};
    if (folder == "platform/sdl") return Wall{{"engine", "platform/common"}, {"SDL", "libpng", "cpp-httplib"}};
    if (folder == "platform/web") return Wall{{"engine", "platform/common"}, {"emscripten"}};
    // The art is made from the character table and handed to the engine as resources.
    if (folder == "art") return Wall{{"engine", "state"}, {}};
    if (folder == "art/gen") return Wall{{"engine", "state", "art"}, {"cairo", "libpng"}};
    // A recorded run is played again on the headless platform with the whole game.
    if (folder == "replay") {
        Wall w{gameBelow(""), {}};
        w.folders.insert(w.folders.end(), {"platform/common", "platform/headless"});
        return w;
    }
    // The scenario runner drives the whole game on the headless platform, and draws through the window's
    // renderer for pictures.
    if (folder == "sim") {
        Wall w{gameBelow(""), {}};
        w.folders.insert(w.folders.end(),
                         {"art", "replay", "platform/common", "platform/headless", "platform/store", "platform/sdl"});
        return w;
    }
    // The board server proves runs with the replay and keeps them in SQLite or PostgreSQL; no game folder
    // includes it.
    if (folder == "board") return Wall{{"engine", "state", "replay"}, {"SQLite", "cpp-httplib", "libpqxx"}};
    // The programs only wire a platform to the engine and start the game: no game folder but the scene list.
    if (folder == "app")
        return Wall{{"engine", "scenes", "art", "sim", "replay", "board", "platform/common", "platform/headless",
                     "platform/store", "platform/sdl", "platform/web"},
                    {"emscripten"}};
    return std::nullopt;
}

// The folder a path under src/ belongs to: its first part, or the first two under platform/ and art/.
std::string folderOf(const fs::path& relative) {
    auto it = relative.begin();
    std::string first = it->string();
    if ((first == "platform" || first == "art") && std::distance(relative.begin(), relative.end()) > 2)
        return first + "/" + (++it)->string();
    return first;
}

struct Include {
    std::string where;   // "src/run/PlayerScript.cpp:12"
    std::string from;    // the including file's folder
    std::string header;  // as written
    bool quoted = false;
};

fs::path sourceRoot() { return fs::path(PLOVRIN_SOURCE_DIR) / "src"; }

std::vector<Include> includesUnder(const fs::path& src) {
    static const std::regex line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> out;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& p = entry.path();
        if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
        const fs::path rel = fs::relative(p, src);
        std::ifstream in(p);
        std::string text;
        std::smatch m;
        for (int n = 1; std::getline(in, text); ++n)
            if (std::regex_search(text, m, line))
                out.push_back(
                    {"src/" + rel.generic_string() + ":" + std::to_string(n), folderOf(rel), m[2].str(), m[1] == "\""});
    }
    std::sort(out.begin(), out.end(), [](const Include& a, const Include& b) { return a.where < b.where; });
    return out;
}

std::string join(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v) s += (s.empty() ? "" : ", ") + x;
    return s.empty() ? "nothing" : s;
}

// Every arrow the table does not allow, one line each.
std::vector<std::string> brokenWalls(const fs::path& src) {
    std::vector<std::string> broken;
    std::set<std::string> unplaced;
    for (const Include& inc : includesUnder(src)) {
        const std::optional<Wall> wall = wallOf(inc.from);
        if (!wall) {
            if (unplaced.insert(inc.from).second)
                broken.push_back("src/" + inc.from + "/ has no place in the table of walls");
            continue;
        }
        const fs::path file = src / fs::path(inc.where.substr(4, inc.where.rfind(':') - 4));
        std::string to;
        if (inc.quoted && fs::exists(file.parent_path() / inc.header))
            to = folderOf(fs::relative(fs::weakly_canonical(file.parent_path() / inc.header), src));
        else if (fs::exists(src / inc.header)) to = folderOf(fs::path(inc.header));
        if (!to.empty()) {
            if (to != inc.from && std::find(wall->folders.begin(), wall->folders.end(), to) == wall->folders.end())
                broken.push_back(inc.where + ": " + inc.from + " includes " + to + " (\"" + inc.header + "\"); " +
                                 inc.from + " may include " + join(wall->folders));
            continue;
        }
        for (const Backend& b : backends())
            if (std::regex_match(inc.header, b.header) &&
                std::find(wall->backends.begin(), wall->backends.end(), b.name) == wall->backends.end())
                broken.push_back(inc.where + ": " + inc.from + " includes " + std::string(b.name) + " (<" + inc.header +
                                 ">); only " +
                                 (wall->backends.empty() ? std::string("the platforms") : join(wall->backends)) +
                                 " may");
        // A quoted header that is no file of src/ is a typo or a file that moved.
        if (inc.quoted && std::none_of(backends().begin(), backends().end(),
                                       [&](const Backend& b) { return std::regex_match(inc.header, b.header); }))
            broken.push_back(inc.where + ": \"" + inc.header + "\" is no file of src/");
    }
    return broken;
}

TEST(IncludeWalls, EveryIncludeIsAnArrowTheTableAllows) {
    const std::vector<std::string> broken = brokenWalls(sourceRoot());
    std::string list;
    for (const std::string& b : broken) list += "\n  " + b;
    EXPECT_TRUE(broken.empty()) << "includes through a wall:" << list;
}

TEST(IncludeWalls, TheReadingSeesTheIncludes) {
    // A reading that found nothing would pass anything.
    const std::vector<Include> all = includesUnder(sourceRoot());
    EXPECT_GT(all.size(), 500u);
    EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                            [](const Include& i) { return i.from == "platform/sdl" && i.header == "SDL.h"; }));
}

TEST(IncludeWalls, TheGameFoldersAreBuiltInTheOrderOfTheWalls) {
    std::vector<std::string> built;
    std::string list = PLOVRIN_GAME_FOLDERS;
    for (size_t at = 0; at <= list.size();) {
        size_t end = std::min(list.find(',', at), list.size());
        built.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    EXPECT_EQ(built, kGameOrder);
}

}  // namespace
