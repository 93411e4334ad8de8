#pragma once
#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/MemoryStore.h"
#include "state/CharacterTable.h"
#include "state/RunCode.h"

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
    // The run's tape: what road the next run is played on, the run being raced, and the run as it is recorded.
    struct {
        RecordedRun::Road Road = RecordedRun::Road::Free;  // the road of the next run
        uint32_t Seed = 0;                                 // its seed, on the day's road or a challenge
        int ChallengeSlot = -1;                            // the received challenge it answers
        bool Replaying = false;  // the next run plays `Replay` from its taps instead of the player's
        RecordedRun Replay;
        RecordedRun Raced;          // the run raced alongside (the day's best, a friend's); empty score -1
        RecordedRun Recording;      // the run being played, as recorded so far
        float Clock = 0;            // seconds the run has been live: the traffic's clock on a shared road
        int LastScore = -1;         // the finished run's score, for the end of a challenge
        std::string ChallengeCode;  // a challenge given at launch: opened once the menu is reached and a run was played
        // A replay plays on a save of its own, so nothing it does reaches the player's; the player's waits here.
        eng::Store* RealStore = nullptr;
        eng::MemoryStore Scratch;
    } RunTape;

    // Plays a recorded run headless, as the game plays it, and gives the score it comes to (-1 when it cannot
    // be replayed); with `path`, the figure's place in each of its frames too. Lent by the program, which
    // links the replay; it outlives a reset. Null: nothing can be proven here.
    int (*ReplayScore)(const RecordedRun& run, std::vector<eng::Vec3>* path) = nullptr;

    // Names each variable "Class.Field".
    void describe(eng::FieldVisitor& v);
};

// The one instance of the process; a plain global, so the many reads a frame cost no start-up check. A thread
// that plays a run of its own (a replay: the board proves runs on several threads at once) points its shared()
// at an instance of its own for the while; the pointer is constant-initialized, so it costs no check either.
inline SharedVariables gSharedVariables;
inline thread_local SharedVariables* gThreadShared = &gSharedVariables;
inline SharedVariables& shared() { return *gThreadShared; }
// Back to the start values, as a fresh process has them.
void resetSharedVariables();
