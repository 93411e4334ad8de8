/*
 * Plays the character machine headless through whole rounds and cut ones, checking the scene, the
 * shared variables and the store along the way. NumeroDaTarefa carries the round: -2 idle, -1 once
 * a coin is in, 0 when the arm waits at its start, 1 upwards after the button press, and -1 again
 * when the round is over. The order is fixed: open(), coin(), wait for stage 0, then the press,
 * since a press or joystick move before stage 0 is ignored. An "rng" line ahead of the press picks
 * the character drawn. ResetMaquina brings the machine back to -2 for the next coin.
 */
#include "MachineFixture.h"

#include "characters/CharacterCatalogue.h"
#include "engine/Animation.h"

namespace {

// Owns every character the machine can give.
void ownAllObtainable(eng::Store& store) {
    // Both ends of the range are included, and a stored 1 under the character's name is what marks
    // it as owned.
    for (int n = CharacterCatalogue::kFirstObtainable; n <= CharacterCatalogue::kLastObtainable; ++n)
        store.setInt(CharacterCatalogue::byNumber(n).name, 1);
}

// A gear is stopped by disabling its Animator, so the enabled flag tells turning from still. A
// gear with no Animator counts as still.
bool gearTurns(const eng::ObjectRef& gear) {
    auto* a = gear->get<eng::Animator>();
    return a && a->enabled();
}

}  // namespace

TEST_F(MachineTest, CreationSetsTheLimitsAndTheIdleStage) {
    // The stage lives in the shared variables and so outlasts a scene. Starting from 3 proves that
    // creating the machine writes -2 itself, instead of relying on a fresh value.
    shared().MaquinaDePersonagens.NumeroDaTarefa = 3;  // left over from a round cut short in another scene
    run("scene gameover\nframes 1");
    open();
    EXPECT_EQ(stage(), -2);
    EXPECT_FLOAT_EQ(m().BracoXStart, -6.1f);
    EXPECT_FLOAT_EQ(m().BracoXBegin, -0.7f);
    EXPECT_FLOAT_EQ(m().BracoXEnd, 11.8f);
    EXPECT_FLOAT_EQ(m().GarraYStart, -4.2f);
    EXPECT_FLOAT_EQ(m().GarraYEnd, -18.9f);
    EXPECT_FLOAT_EQ(m().PremioYCai, -4);
    EXPECT_FLOAT_EQ(m().XJoystick, m().Joystick->position().x);
    EXPECT_FALSE(m().PlayNormal->activeSelf());
    run(R"sim(
expect active JoyStick true
expect active Sair true
expect active Premio false
expect active Fundo false
expect active @MaquinaDePersonagens.BotaoPlay false
expect active Mais100 false
)sim");
}

// A whole round from the coin to the reveal, first a new character, then the same one again.
TEST_F(MachineTest, RoundWinsANewCharacterThenARepeat) {
    // 250 coins pay for exactly two rounds at 100 each: 150 are left after the first, enough to
    // offer another go, and 50 after the second.
    run("store int Carteira 250\nscene gameover\nframes 1");
    open();
    coin();
    EXPECT_EQ(stage(), -1);
    EXPECT_TRUE(m().MetiMoeda);
    // The slot's collider goes off with the coin, so a further touch cannot charge another 100
    // while the round runs.
    EXPECT_FALSE(m().CaixaDaMaquina->enabled()) << "no second coin";
    EXPECT_TRUE(gearTurns(m().RodaDentadaHorizontal));
    run(R"sim(
expect store int Carteira 150
expect active Sair false
expect state @MaquinaDePersonagens.Moeda InsertCoin
until active @MaquinaDePersonagens.Moeda false max 1
until var MaquinaDePersonagens.NumeroDaTarefa 0 max 2
)sim");
    // Stage 0 means the arm has gone from -6.1 to -0.7 by itself; only from here do the joystick
    // and the button work.
    EXPECT_FLOAT_EQ(local(m().Braco).x, -0.7f);
    EXPECT_FALSE(gearTurns(m().RodaDentadaHorizontal));

    // By stage 1 the draw is settled: the character is stored as owned and its sound has played,
    // while the claw still has to close and rise. The texts, the round counter and
    // Character_Unlock are checked at stage 5, the reveal. A new character then passes through
    // stage 7, which shows the confetti, before the round ends at -1.
    run(R"sim(
rng 5
invoke MaquinaCompletaDasPersonagens CarregarNoBotao
expect sprite Botoes BotaoVermelho
until var MaquinaDePersonagens.NumeroDaTarefa 1 max 2
expect store int "Baby Sheep" 1
expect var MaquinaDePersonagens.Personagem "Baby Sheep"
expect field MaquinaCompletaDasPersonagens MaquinaDePersonagens.VerificaRepetido false
expect active Premio true
expect sprite Premio BabySheep
expect played BabySheepShot 1
expect store int Tutorial2 1
expect angle GarraDireita -15
expect angle GarraEsquerda 15
until var MaquinaDePersonagens.NumeroDaTarefa 3 max 3
expect angle GarraDireita 0
expect sprite Botoes BotaoAzul
until var MaquinaDePersonagens.NumeroDaTarefa 5 max 3
expect active Fundo true
expect text NomeDaChar "Sheepy"
expect text NomeDaChar4 "Sheepy"
expect text GodOrBad "Congratulations\nNew Character"
expect text GodOrBad3 "Congratulations\nNew Character"
expect sprite Fundo Laranja
expect active Sol true
expect active Nuvem false
expect active Sair true
expect active @MaquinaDePersonagens.BotaoPlay true
expect active Mais100 true
expect store int Times_Using_Gambling_Machine 1
expect store int Character_Unlock 4
until var MaquinaDePersonagens.NumeroDaTarefa 7 max 1
expect active Confetis true
until var MaquinaDePersonagens.NumeroDaTarefa -1 max 6
expect field MaquinaCompletaDasPersonagens MaquinaDePersonagens.MetiMoeda false
expect field MaquinaCompletaDasPersonagens MaquinaDePersonagens.BotaoAtivado false
)sim");
    // At the end of the round the arm and claw are back where they began, but the prize and its
    // background stay enlarged on show. They shrink and hide only when ResetMaquina runs.
    EXPECT_FLOAT_EQ(local(m().Braco).x, -6.1f);
    EXPECT_FLOAT_EQ(local(m().Garra).y, -4.2f);
    EXPECT_EQ(m().Premio->localPosition(), (eng::Vec3{1, 0.75f, -3}));
    EXPECT_EQ(m().Premio->localScale(), (eng::Vec3{2, 2, 1}));
    EXPECT_EQ(m().Fundo->localScale(), (eng::Vec3{3, 3, 1}));
    EXPECT_FLOAT_EQ(local(m().Confetis).y, -25);

    // Play again: the machine goes back to idle and takes the second coin.
    m().DisablePlayNormal();
    // The round ended at stage -1, the same number a fresh coin gives, so the reset to -2 is what
    // tells a finished machine from one that is ready. It also turns the coin slot back on.
    m().ResetMaquina();
    EXPECT_EQ(stage(), -2);
    EXPECT_TRUE(m().CaixaDaMaquina->enabled());
    EXPECT_EQ(local(m().Moeda), (eng::Vec3{-0.49f, 11, -1.1f}));
    run(R"sim(
expect active @MaquinaDePersonagens.Moeda true
expect state @MaquinaDePersonagens.Moeda "Moeda Roda"
expect active Fundo false
expect active Confetis false
expect active Premio false
expect active Sol false
expect active @MaquinaDePersonagens.BotaoPlay false
expect active Mais100 false
)sim");
    // The background goes back to a hundredth of its revealed size, 0.03 against 3, ready to grow
    // again.
    EXPECT_EQ(m().Fundo->localScale(), (eng::Vec3{0.03f, 0.03f, 1}));
    EXPECT_EQ(m().Premio->localPosition(), (eng::Vec3{-2.58f, 1.564f, -0.85f}));
    // A repeat of a character owned before: the prize, and so the "Play" button, is that character.
    s.store().setInt("Wolf", 1);
    // Wolf was put straight into the store, without a draw, so Character_Unlock still reads 4
    // after this round: a repeat does not recount the characters. The round counter does move,
    // from 1 to 2, as it counts reveals of either kind.
    coin();
    run(R"sim(
until var MaquinaDePersonagens.NumeroDaTarefa 0 max 2
rng 41
invoke MaquinaCompletaDasPersonagens CarregarNoBotao
until var MaquinaDePersonagens.NumeroDaTarefa 5 max 6
expect field MaquinaCompletaDasPersonagens MaquinaDePersonagens.VerificaRepetido true
expect text GodOrBad "Bad Luck\nTry Again"
expect text NomeDaChar2 "Fluffy"
expect sprite Fundo Cizento
expect sprite Premio Wolf
expect active Nuvem true
expect active Sol false
expect var MaquinaDePersonagens.Personagem Wolf
expect store int Character_Unlock 4
expect store int Times_Using_Gambling_Machine 2
until var MaquinaDePersonagens.NumeroDaTarefa -1 max 1
expect active Confetis false
expect store int Carteira 50
)sim");
}

// The stored 7 is a marker. If a repeat triggered a recount, the number would change, and the
// missing pop-up shows that no achievement fires either.
TEST_F(MachineTest, WithEveryPrizeOwnedEachDrawIsARepeatAndTheCountStays) {
    ownAllObtainable(s.store());
    s.store().setInt("Character_Unlock", 7);  // not what a recount would write
    run("store int Carteira 100\nscene gameover\nframes 1");
    open();
    coin();
    run(R"sim(
until var MaquinaDePersonagens.NumeroDaTarefa 0 max 2
rng 49
invoke MaquinaCompletaDasPersonagens CarregarNoBotao
until var MaquinaDePersonagens.NumeroDaTarefa 5 max 6
expect text GodOrBad "Bad Luck\nTry Again"
expect text NomeDaChar "Frosty"
expect var MaquinaDePersonagens.Personagem Snowman
until var MaquinaDePersonagens.NumeroDaTarefa -1 max 1
expect active Confetis false
expect store int Character_Unlock 7
expect noobject "AchievementPopUp(Clone)"
)sim");
}

// The counter is written at the reveal. The first round is left at stage 2 by a scene change, so
// 13 stays 13; the next two reveals make it 14 and 15, and the achievement comes with the 15. Four
// coins are used in all, 400 of the 500.
TEST_F(MachineTest, TheFifteenthRevealFiresGamblingAddictAndACutRoundDoesNotCount) {
    s.store().setInt("Times_Using_Gambling_Machine", 13);
    run("store int Carteira 500\nscene gameover\nframes 1");
    open();
    coin();
    run(R"sim(
until var MaquinaDePersonagens.NumeroDaTarefa 0 max 2
invoke MaquinaCompletaDasPersonagens CarregarNoBotao
until var MaquinaDePersonagens.NumeroDaTarefa 2 max 4
scene Plovrin
scene gameover
frames 1
expect store int Times_Using_Gambling_Machine 13
)sim");
    // The reload built a new machine, so it has to be shown again before its coin slot is used.
    open();
    EXPECT_EQ(stage(), -2) << "the next machine starts idle";
    for (int expected : {14, 15}) {
        coin();
        run(R"sim(
until var MaquinaDePersonagens.NumeroDaTarefa 0 max 2
invoke MaquinaCompletaDasPersonagens CarregarNoBotao
until var MaquinaDePersonagens.NumeroDaTarefa 5 max 6
)sim");
        EXPECT_EQ(s.store().getInt("Times_Using_Gambling_Machine"), expected);
        EXPECT_EQ(s.store().getInt("gambling_addict"), expected == 15 ? 1 : 0);
        // Without the reset the stage would stay at -1 and the next coin would meet a machine that
        // still shows the last prize.
        m().ResetMaquina();
    }
    // Once unlocked the counter no longer moves.
    coin();
    run(R"sim(
until var MaquinaDePersonagens.NumeroDaTarefa 0 max 2
invoke MaquinaCompletaDasPersonagens CarregarNoBotao
until var MaquinaDePersonagens.NumeroDaTarefa 5 max 6
expect store int Times_Using_Gambling_Machine 15
expect store int gambling_addict 1
)sim");
}

// The clock runs from the moment the arm reaches its start, whether or not the joystick is being
// held.
TEST_F(MachineTest, TenSecondsBeforeTheButtonFireDifficultChoiceAndAResetRestartsTheClock) {
    run("store int Carteira 300\nscene gameover\nframes 1");
    open();
    coin();
    run("until var MaquinaDePersonagens.NumeroDaTarefa 0 max 2");
    // The three holds take 4 + 4 + 1 = 9 seconds at 60 frames a second. Another 0.9 stops just
    // short of the limit at 9.9, and the 0.2 after that crosses 10. The tolerance of 0.05 allows
    // for about three frames.
    hold(1, 60 * 4);
    hold(-1, 60 * 4);
    hold(0, 60 * 1);
    run("seconds 0.9");
    EXPECT_NEAR(m().TempoDeEscolhaGarra, 9.9f, 0.05f);
    EXPECT_EQ(s.store().getInt("difficult_choice"), 0);
    run(R"sim(
seconds 0.2
expect store int difficult_choice 1
expect object "AchievementPopUp(Clone)" 1
)sim");
    m().ResetMaquina();
    EXPECT_EQ(m().TempoDeEscolhaGarra, 0);
}

// 3 seconds before the press and 8 after it make 11, past the limit of 10, so a clock that ran on
// would fire the achievement here.
TEST_F(MachineTest, TheClockStopsOnceTheButtonIsPressed) {
    run("store int Carteira 300\nscene gameover\nframes 1");
    open();
    coin();
    run(R"sim(
until var MaquinaDePersonagens.NumeroDaTarefa 0 max 2
seconds 3
invoke MaquinaCompletaDasPersonagens CarregarNoBotao
seconds 8
)sim");
    EXPECT_NEAR(m().TempoDeEscolhaGarra, 3, 0.05f);
    EXPECT_EQ(s.store().getInt("difficult_choice"), 0);
}

TEST_F(MachineTest, TheArmStopsAtEitherLimitAndTheGearStopsOnRelease) {
    run("store int Carteira 300\nscene gameover\nframes 1");
    open();
    coin();
    run("until var MaquinaDePersonagens.NumeroDaTarefa 0 max 2");
    // 30 frames are half a second, which takes the arm 5 units from -0.7 to 4.3.
    hold(1, 30);
    EXPECT_NEAR(local(m().Braco).x, -0.7f + 10 * 0.5f, 0.01f) << "10 units a second";
    EXPECT_FLOAT_EQ(m().Joystick->localAngle(), 245);
    EXPECT_EQ(m().RodaDentadaHorizontal->get<eng::Animator>()->currentState(), "Roda A Roda");
    // From 4.3 the limit is 7.5 units away, 45 frames at this speed, so 120 frames keep pushing
    // long after the arm has stopped. The gear goes on turning as long as that hold lasts.
    hold(1, 120);
    EXPECT_FLOAT_EQ(local(m().Braco).x, 11.8f);
    EXPECT_TRUE(gearTurns(m().RodaDentadaHorizontal));
    // A side of 0 is the release: it stops the gear and brings the stick upright to 270, from 245
    // on one side or 295 on the other.
    hold(0, 1);
    EXPECT_FALSE(gearTurns(m().RodaDentadaHorizontal));
    EXPECT_FLOAT_EQ(m().Joystick->localAngle(), 270);
    EXPECT_EQ(m().Direcao, 0);
    // A new push that starts at the limit differs from one that arrives there: the gear is never
    // started.
    hold(1, 10);
    EXPECT_FLOAT_EQ(local(m().Braco).x, 11.8f);
    EXPECT_FALSE(gearTurns(m().RodaDentadaHorizontal)) << "nothing to turn at the limit";

    // The way back is 12.5 units, or 75 frames, so 200 frames again overrun the limit.
    hold(-1, 200);
    EXPECT_FLOAT_EQ(local(m().Braco).x, -0.7f);
    EXPECT_FLOAT_EQ(m().Joystick->localAngle(), 295);
    EXPECT_EQ(m().RodaDentadaHorizontal->get<eng::Animator>()->currentState(), "Roda Inverso");
}

// The stage guards the joystick at both ends: before 0 there is no arm to steer, and after the
// press the arm must stay above the spot where the claw goes down.
TEST_F(MachineTest, TheJoystickDoesNothingBeforeTheArmIsAtTheStartOrAfterThePress) {
    run("store int Carteira 300\nscene gameover\nframes 1");
    open();
    hold(1, 30);
    EXPECT_FLOAT_EQ(local(m().Braco).x, -6.1f) << "no coin yet";
    coin();
    run("until var MaquinaDePersonagens.NumeroDaTarefa 0 max 2");
    m().CarregarNoBotao();
    const float x = local(m().Braco).x;
    hold(1, 30);
    EXPECT_FLOAT_EQ(local(m().Braco).x, x);
}

TEST_F(MachineTest, TheButtonDoesNothingUntilTheArmHasReachedTheStart) {
    run("store int Carteira 300\nscene gameover\nframes 1");
    open();
    m().CarregarNoBotao();
    EXPECT_FALSE(m().BotaoAtivado) << "no coin";
    coin();
    // One frame is too short for the arm to reach its start, so the stage is still -1 and this
    // press is dropped. It is not remembered either: a second spent at stage 0 leaves the claw up
    // until a new press.
    run("frames 1");
    m().CarregarNoBotao();
    EXPECT_FALSE(m().BotaoAtivado);
    run(R"sim(
expect sprite Botoes BotaoAzul
until var MaquinaDePersonagens.NumeroDaTarefa 0 max 2
seconds 1
)sim");
    EXPECT_FLOAT_EQ(local(m().Garra).y, -4.2f) << "the claw waits for a press";
    m().CarregarNoBotao();
    EXPECT_TRUE(m().BotaoAtivado);
}

// After the coin 50 are left, less than the 100 a round costs, so Mais100 stays hidden at the
// reveal. The normal play button and the exit still appear, so the player is not stuck.
TEST_F(MachineTest, WithOneHundredAndFiftyCoinsPlayAgainStaysHidden) {
    run("store int Carteira 150\nscene gameover\nframes 1");
    open();
    coin();
    run(R"sim(
until var MaquinaDePersonagens.NumeroDaTarefa 0 max 2
invoke MaquinaCompletaDasPersonagens CarregarNoBotao
until var MaquinaDePersonagens.NumeroDaTarefa 5 max 6
expect store int Carteira 50
expect var HUDManager.ValorDasMoedas 50
expect active Mais100 false
expect active @MaquinaDePersonagens.BotaoPlay true
expect active Sair true
)sim");
}

// Muting affects only the sound: the draw still happens and Wolf is still stored as owned.
TEST_F(MachineTest, SoundOffPlaysNoPrizeSound) {
    run("store int Carteira 150\nstore int SoundOn 0\nscene gameover\nframes 1\nclear");
    open();
    coin();
    run(R"sim(
until var MaquinaDePersonagens.NumeroDaTarefa 0 max 2
rng 41
invoke MaquinaCompletaDasPersonagens CarregarNoBotao
until var MaquinaDePersonagens.NumeroDaTarefa 2 max 3
expect played WolfShot 0
expect store int Wolf 1
)sim");
}

// The draw: every number 1..49 is a character that can be won, with its prize sprite, text and sound.
TEST_F(MachineTest, EveryDrawNumberGivesItsCatalogueCharacter) {
    run("scene gameover\nframes 1");
    open();
    // Each number is drawn twice. The first draw must be new and the second a repeat, which also
    // proves that no two numbers lead to the same character, since a shared name would already be
    // owned on its first draw.
    for (int n = 1; n <= 49; ++n) {
        const CharacterEntry& c = CharacterCatalogue::byNumber(n);
        run("rng " + std::to_string(n));
        m().RandomChar();
        EXPECT_EQ(shared().MaquinaDePersonagens.Personagem, c.name);
        EXPECT_EQ(m().CharName, c.prizeText);
        EXPECT_EQ(m().AuxSound, c.prizeSound);
        EXPECT_EQ(m().Premio->get<eng::SpriteRenderer>()->sprite, c.prizeSprite);
        EXPECT_FALSE(m().VerificaRepetido) << c.name;
        EXPECT_EQ(s.store().getInt(c.name), 1);
        run("rng " + std::to_string(n));
        m().RandomChar();
        EXPECT_TRUE(m().VerificaRepetido) << c.name;
    }
    // This character lies outside the drawn range, so 49 draws must leave it without an owned
    // mark.
    EXPECT_EQ(s.store().getInt("Normal Sheep"), 0) << "never drawn";
}

// open() has already hidden the screen's own play button, so this covers the way back.
TEST_F(MachineTest, SetAndDisablePlayNormal) {
    run("scene gameover\nframes 1");
    open();
    EXPECT_FALSE(m().PlayNormal->activeSelf());
    m().SetPlayNormal();
    EXPECT_TRUE(m().PlayNormal->activeSelf());
}
