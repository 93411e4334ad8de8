#pragma once
#include <string>

#include "engine/Fields.h"
#include "state/CharacterTable.h"

// The game's class-wide variables: they live for the whole process, outlive every scene, and are never saved
// by themselves. They are gathered here, grouped by the class that owns each, so that a launch can put them all
// back to their start values at once.
struct SharedVariables {
    struct {
        int MortesAdMob = 0;
        int ContadorDeAchievements = 0;
        int PosicaoDosAchievements = 0;
        bool ComeBackAchievement = false;
    } DontDestroyVariables;
    struct {
        float Speed = 0;
        float TotalTempoJogo = 0;
        bool ColisionBoxHelp = false;
        bool Tutorial2Showing = false;
        bool Tutorial3Showing = false;
    } GameEngine;
    struct {
        int Points = 0;
        int ValorDasMoedas = 0;
        int SoundOn = 0;
        bool InPause = false;
        int HiScoreAtRunStart = -1;  // the best score as this launch's last run began; -1 before any run
    } HUDManager;
    struct {
        std::string Personagem{CharacterTable::kRows[0].name};
        bool Dead = false;
        bool Anda = false;
        float ContinueX = 0;
        int FirstTimeContinue = 0;
        bool NextRainbow = false;
    } PlayerScript;
    struct {
        bool CreateACarArray = false;
    } CarManagerScript;
    struct {
        std::string SelectedPersonagem;
    } CharMenuScale;
    struct {
        bool IMoved = false;
        bool ClickProblem = false;
    } CharSwipe;
    struct {
        std::string Personagem;
        int NumeroDaTarefa = 0;
    } MaquinaDePersonagens;
    struct {
        float counting = 0;
    } ZantorqStart;

    // Names each variable "Class.Field".
    void describe(eng::FieldVisitor& v);
};

// The one instance of the process; a plain global, so the many reads a frame cost no start-up check.
inline SharedVariables gSharedVariables;
inline SharedVariables& shared() { return gSharedVariables; }
// Back to the start values, as a fresh process has them.
void resetSharedVariables();
