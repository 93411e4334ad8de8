#pragma once
#include <string>

namespace plat {

// The save in the user's data folder (SDL's preference path). Without HOME (a service, a bare shell) the
// folder comes from the user's account, so the same player finds the same save; only when there is none does
// it go to the current folder, and the terminal says so.
std::string defaultStorePath();

}  // namespace plat
