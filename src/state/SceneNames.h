/*
 * Gives each scene name a constant, so that a misspelled scene fails to compile, and gathers the
 * constants in one array for code that walks through them.
 */
#pragma once
#include <array>
#include <string_view>

// The game's scenes, by the names everything loads them by.
namespace scene {
inline constexpr std::string_view Splash = "zantorq";
inline constexpr std::string_view MainMenu = "Main Menu";
// The text can differ from the constant's name, as here, so compare with the constant.
inline constexpr std::string_view Run = "Plovrin";
inline constexpr std::string_view GameOver = "gameover";
inline constexpr std::string_view CharSelection = "CharSelection";
inline constexpr std::string_view Options = "Options";
inline constexpr std::string_view Credits = "Credits";
inline constexpr std::string_view Trofeus = "Trofeus";
inline constexpr std::string_view LeaderBoard = "LeaderBoard";
inline constexpr std::string_view Multiplayer = "Multiplayer";
// A new scene needs the size raised too: an eleventh entry does not compile with 10.
inline constexpr std::array<std::string_view, 10> All{Splash,  MainMenu, Run,     GameOver,    CharSelection,
                                                      Options, Credits,  Trofeus, LeaderBoard, Multiplayer};
}  // namespace scene
