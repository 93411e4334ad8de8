/*
 * Finds a font by probing a short list of file names in each folder and its direct subfolders, and
 * returns the first regular file it meets.
 */
#include "FontFile.h"

#include <cstdlib>
#include <filesystem>

namespace plat {

namespace fs = std::filesystem;

std::vector<std::string> defaultFontFolders() {
    std::vector<std::string> folders{"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype",
                                     "/usr/share/fonts/TTF", "/usr/share/fonts", "/usr/local/share/fonts"};
    // HOME may be unset; then only the system folders are searched.
    if (const char* home = std::getenv("HOME")) folders.push_back(std::string(home) + "/.local/share/fonts");
    return folders;
}

std::string findFont(const std::vector<std::string>& folders, std::string* error) {
    static constexpr const char* names[] = {"DejaVuSans-Bold.ttf", "DejaVuSans.ttf"};
    std::error_code ec;
    // Names form the outer loop, so a bold font in the last folder wins over a regular one in the
    // first.
    for (const char* name : names)
        for (const auto& folder : folders) {
            fs::path direct = fs::path(folder) / name;
            if (fs::is_regular_file(direct, ec)) return direct.string();
            // With the error code, a folder that cannot be opened gives an empty range instead of
            // throwing.
            for (const auto& entry : fs::directory_iterator(folder, ec)) {
                fs::path nested = entry.path() / name;
                if (entry.is_directory(ec) && fs::is_regular_file(nested, ec)) return nested.string();
            }
        }
    if (error) {
        std::string looked;
        for (const auto& f : folders) looked += (looked.empty() ? "" : ", ") + f;
        *error = "no DejaVu font found (looked in " + looked + "); install Debian's fonts-dejavu-core";
    }
    return {};
}

}  // namespace plat
