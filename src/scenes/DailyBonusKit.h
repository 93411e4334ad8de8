#pragma once
#include "engine/Engine.h"

class DailyQuests;
class HUDManager;

namespace kit {

// The game over's daily bonus menu "DailyQuestMenu": a board on kBonusLayer holding the three streak-day
// boards (board 3 with its prize and coin icon), the clover with its spin and the "come back" text, carrying
// DailyQuests wired to them, to `hud` and to the scene's achievement pop-up template. It starts hidden; the
// screen manager shows it when the bonus is due (hud.DailyQuestMenu points at it). The two coin-burst
// templates are the scene's when given, otherwise plain ones are made here.
DailyQuests& dailyBonusPanel(eng::Engine& e, HUDManager& hud, eng::GameObject* popUp,
                             eng::GameObject* burstLeft = nullptr, eng::GameObject* burstRight = nullptr);

// The run's fruit board "PlacaFrutas": the five fruit icons Daily1..Daily5 (lit one by one as fruits are
// picked up), the "done" mark "Feito" and the quest text with its shadow copy, wired to `hud`. Returns the
// board, which the screen manager lays out.
eng::GameObject& dailyFruitBoard(eng::Engine& e, HUDManager& hud);

}  // namespace kit
