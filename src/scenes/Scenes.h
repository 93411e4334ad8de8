#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"

// Before the engine starts: puts right what the last session left half done in the save (a coin put in the
// machine whose draw was never written goes back to the wallet). Returns a line for the log per thing mended.
std::vector<std::string> mendSave(eng::Store& store);

// Registers every scene of the game with the engine, and tells the engine's services what the game asks of
// them: where Space and Enter tap (keyTapPoint below) and the characters the house ads promote.
void registerScenes(eng::Engine& e);

// A fresh launch: shared variables back to their start values, every object gone, the splash built.
void launchGame(eng::Engine& e);

// Like a launch, but without the splash: only the objects a launch keeps for its whole life are made, as the
// splash makes them. A scene load is expected next.
void startWithoutSplash(eng::Engine& e);

// For the page's benchmark: a run at score 400, nine lanes built at that score beside the start's nine, the
// player at the start line where no lane reaches it. Steps the engine two frames on the way.
void startDenseRun(eng::Engine& e);

// Where Space and Enter tap, in screen pixels: the road's tap area in a run, else the screen's centre. None
// while a pop-up holds the game (pause, quit, continue), so a key never presses a pop-up's button and never
// waits to act on the run until it goes on.
std::optional<eng::Vec2> keyTapPoint(eng::Engine& e);

// A friend's challenge (a link or a code) the game was started with, after the launch: the main menu passes
// it to the multiplayer screen, which opens it.
void challengeAtLaunch(std::string code);

// A challenge link opened while the game runs (a browser's address changed): waits as one given at launch
// does, and goes on at once when the main menu or the multiplayer screen is showing, through the menu.
void challengeWhileRunning(eng::Engine& e, std::string link);

// The code of the run played last, once it has ended; empty before. For the page's tests.
std::string lastRunCode();

// Scene builders, one file each.
void buildZantorq(eng::Engine& e);
void buildLaunchObjects(eng::Engine& e);
void buildMainMenu(eng::Engine& e);
void buildPlovrin(eng::Engine& e);
void buildGameOver(eng::Engine& e);
void buildCharSelection(eng::Engine& e);
void buildOptions(eng::Engine& e);
void buildCredits(eng::Engine& e);
void buildTrofeus(eng::Engine& e);
void buildLeaderBoard(eng::Engine& e);
void buildMultiplayer(eng::Engine& e);
