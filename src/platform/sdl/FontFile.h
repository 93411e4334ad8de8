#pragma once
#include <string>
#include <vector>

namespace plat {

// Folders where Debian and other desktops keep their TrueType fonts.
std::vector<std::string> defaultFontFolders();

// The path of the font the game draws its texts with (DejaVu Sans Bold, else DejaVu Sans), searched in
// `folders` and one level below them. Empty when missing; `error` then names the package to install.
std::string findFont(const std::vector<std::string>& folders, std::string* error);

}  // namespace plat
