#include "SavePath.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <pwd.h>
#include <unistd.h>

namespace plat {

std::string defaultStorePath() {
    // The base-directory rules ignore an XDG_DATA_HOME that is empty or relative; SDL takes it as it is and
    // would put the save at the root, or in whatever folder the game was started from.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] != '/') ::unsetenv("XDG_DATA_HOME");
    if (char* folder = SDL_GetPrefPath("Plovrin", "Plovrin")) {
        std::string path = std::string(folder) + "plovrin.db";
        SDL_free(folder);
        return path;
    }
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) {
        std::filesystem::path folder = std::filesystem::path(pw->pw_dir) / ".local/share/Plovrin/Plovrin";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (!ec) return (folder / "plovrin.db").string();
    }
    std::fprintf(stderr, "plovrin: no home folder for the save; it is plovrin.db in the current folder\n");
    return "plovrin.db";
}

}  // namespace plat
