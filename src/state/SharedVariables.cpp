/*
 * Puts the shared variables back to their start values and lists them by name for a field visitor.
 * Both work on a SharedVariables instance: the reset on the one the calling thread's shared()
 * points at, the listing on the one it is called on.
 */
#include "SharedVariables.h"

void resetSharedVariables() {
    // The replay function is lent once by the program and is no game state, so it is carried over
    // the reset.
    auto replay = shared().ReplayScore;
    // Assigning a fresh instance applies the initializers in the header, so a new field is reset
    // without a line here: HiScoreAtRunStart goes back to -1. RealStore becomes null and Scratch
    // is replaced as well.
    shared() = SharedVariables{};
    shared().ReplayScore = replay;
}

// The names are plain text, so renaming a member does not change its label, and a new field is not
// visited until it gets a line here.
void SharedVariables::describe(eng::FieldVisitor& v) {
    v.field("DontDestroyVariables.MortesAdMob", DontDestroyVariables.MortesAdMob);
    v.field("DontDestroyVariables.ContadorDeAchievements", DontDestroyVariables.ContadorDeAchievements);
    v.field("DontDestroyVariables.PosicaoDosAchievements", DontDestroyVariables.PosicaoDosAchievements);
    v.field("DontDestroyVariables.ComeBackAchievement", DontDestroyVariables.ComeBackAchievement);
    v.field("GameEngine.Speed", GameEngine.Speed);
    v.field("GameEngine.TotalTempoJogo", GameEngine.TotalTempoJogo);
    v.field("GameEngine.ColisionBoxHelp", GameEngine.ColisionBoxHelp);
    v.field("GameEngine.Tutorial2Showing", GameEngine.Tutorial2Showing);
    v.field("GameEngine.Tutorial3Showing", GameEngine.Tutorial3Showing);
    v.field("HUDManager.Points", HUDManager.Points);
    v.field("HUDManager.ValorDasMoedas", HUDManager.ValorDasMoedas);
    v.field("HUDManager.SoundOn", HUDManager.SoundOn);
    v.field("HUDManager.InPause", HUDManager.InPause);
    v.field("HUDManager.HiScoreAtRunStart", HUDManager.HiScoreAtRunStart);
    v.field("PlayerScript.Personagem", PlayerScript.Personagem);
    v.field("PlayerScript.Dead", PlayerScript.Dead);
    v.field("PlayerScript.Anda", PlayerScript.Anda);
    v.field("PlayerScript.ContinueX", PlayerScript.ContinueX);
    v.field("PlayerScript.FirstTimeContinue", PlayerScript.FirstTimeContinue);
    v.field("PlayerScript.NextRainbow", PlayerScript.NextRainbow);
    v.field("CarManagerScript.CreateACarArray", CarManagerScript.CreateACarArray);
    v.field("CharMenuScale.SelectedPersonagem", CharMenuScale.SelectedPersonagem);
    v.field("CharSwipe.IMoved", CharSwipe.IMoved);
    v.field("CharSwipe.ClickProblem", CharSwipe.ClickProblem);
    v.field("MaquinaDePersonagens.Personagem", MaquinaDePersonagens.Personagem);
    v.field("MaquinaDePersonagens.NumeroDaTarefa", MaquinaDePersonagens.NumeroDaTarefa);
    v.field("ZantorqStart.counting", ZantorqStart.counting);
    // Of the tape, the road, the seed, the recorded runs and the stores are not visited.
    v.field("RunTape.Replaying", RunTape.Replaying);
    v.field("RunTape.ChallengeSlot", RunTape.ChallengeSlot);
    v.field("RunTape.Clock", RunTape.Clock);
    v.field("RunTape.LastScore", RunTape.LastScore);
    v.field("RunTape.ChallengeCode", RunTape.ChallengeCode);
}
