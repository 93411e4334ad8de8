#pragma once
#include <vector>

#include "Verbs.h"

namespace sim {

// The rows of the verb table, each group beside its handlers; verbs() puts them together in this order.
std::vector<Verb> setupCommands();       // SetupCommands.cpp: store, clock, seed, rng, … instantiate
std::vector<Verb> playCommands();        // PlayCommands.cpp: launch, scene, frames, touches, keys, invoke
std::vector<Verb> checkCommands();       // CheckCommands.cpp: expect, until, screenshot, clear, dump
std::vector<Verb> stateConditions();     // StateConditions.cpp: the store, variables, scene, objects by name
std::vector<Verb> objectConditions();    // ObjectConditions.cpp: one object's fields, transform, looks, parts
std::vector<Verb> recordedConditions();  // RecordedConditions.cpp: what the platform saw since the last clear
std::vector<Verb> screenConditions();    // ScreenConditions.cpp: orientation, rotations, layout
std::vector<Verb> runVerbs();            // RunConditions.cpp: recorded runs kept, proven, replayed
std::vector<Verb> clipboardCommands();   // ClipboardCommands.cpp: what a paste reads from the device's clipboard
std::vector<Verb> typingCommands();      // TypingCommands.cpp: text typed while the game asks for it
std::vector<Verb> backgroundCommands();  // BackgroundCommands.cpp: the game sent away and brought back
std::vector<Verb> keyCommands();         // KeyCommands.cpp: arrow keys held down and let go
std::vector<Verb> boardCommands();       // BoardCommands.cpp: the scripted online board and what reached it

}  // namespace sim
