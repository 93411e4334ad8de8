/*
 * Turns the game's source folders into a flat list of located lines that tests can search for
 * text.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Source lines of the game's folders ("path:line", text), comments left out, skipping the files named.
inline std::vector<std::pair<std::string, std::string>> gameSourceLines(std::initializer_list<std::string_view> skip) {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, std::string>> out;
    // A folder that doesn't exist makes the iterator throw, so a renamed folder fails the test
    // instead of going unsearched.
    for (const char* dir : {"state", "run", "world", "characters", "progression", "shell", "ads", "scenes"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(PLOVRIN_SOURCE_DIR) / "src" / dir)) {
            const std::string path = entry.path().string();
            if (!path.ends_with(".cpp") && !path.ends_with(".h")) continue;
            bool skipped = false;
            // Only the file name is compared, so a name given here is skipped in every folder.
            for (std::string_view s : skip) skipped = skipped || entry.path().filename() == s;
            if (skipped) continue;
            std::ifstream in(path);
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                // A line that was all comment is still added with what is left of it, which keeps
                // n equal to the line's number in the file.
                if (auto c = line.find("//"); c != std::string::npos) line.erase(c);
                out.emplace_back(path + ":" + std::to_string(n), line);
            }
        }
    return out;
}
