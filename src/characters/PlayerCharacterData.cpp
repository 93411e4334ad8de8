/*
 * Lists the per-character data of the player in three tables, for animation sets, sounds and
 * effect templates, each pairing a name with a pointer to the member. The accessors hand the
 * tables out, so that code can go through the members or find one by name, and
 * describeCharacterData walks the same tables to pass the values to a field visitor.
 */
#include "PlayerCharacterData.h"

#include <string>

namespace {
// Makes the name from the member's own identifier, so the two cannot drift apart. Renaming a
// member therefore also changes the name it is described and looked up by.
#define N(member) \
    { #member, &PlayerCharacterData::member }
// A new animation set needs a row here besides its declaration; without one it is neither
// described nor found through AnimationSets(). The same goes for the two tables below.
constexpr PlayerCharacterData::Named<AnimSet> kSets[] = {
    N(PinkSheep),    N(DrunkSheep), N(GhostSheep), N(HelloSheepy),  N(IcedSheep),  N(JellySheep),  N(NakedSheep),
    N(ZombieSheep),  N(GokuSheep),  N(SpaceSheep), N(BabySheep),    N(BlackSheep), N(CowboySheep), N(ElvisSheep),
    N(FatSheep),     N(MotoSheep),  N(PikaSheep),  N(RoboSheep),    N(SuperSheep), N(SheepInACup), N(TeddySheep),
    N(WallySheep),   N(NinjaSheep), N(NyahSheep),  N(SheepCraft),   N(Sheep16Bit), N(PaperSheep),  N(RandomSheep),
    N(GoldenSheep),  N(Blind),      N(Butterfly),  N(Dinosaur),     N(Dragon),     N(Fairy),       N(Frankeistein),
    N(MoneyLeecher), N(Snowman),    N(PaperPlane), N(BarcelosCock), N(OfficeClip), N(Car),         N(EGGame),
    N(PenguinJim),   N(MJ),         N(Stickman),   N(RedWood),      N(ChessHorse), N(Nokia),       N(Wolf),
    N(TheDeath),     N(Kirpuf),     N(UniClown),
};
constexpr PlayerCharacterData::Named<std::string> kSounds[] = {
    N(NormalSheepShout),     N(PinkSheepShot),    N(DrunkSheepShot),  N(GhostSheepShot),  N(IcedSheepShot),
    N(JellySheepShot),       N(ZombieSheepShot),  N(GokuSheepShot),   N(SpaceSheepShot),  N(BabySheepShot),
    N(ElvisSheepShot),       N(PikaSheepShot),    N(RoboSheepShot),   N(SuperSheepShot),  N(NinjaSheepPuffShot),
    N(ButterflyShot),        N(DinosaurShot),     N(FairyShot1),      N(FairyShot2),      N(FrankeisteinShot),
    N(MoneyLeecherShot),     N(BarcelosCockShot), N(MJShot),          N(MJShot2),         N(OfficeClipShot),
    N(EGGameShot1),          N(EGGameShot2),      N(PenguinJimShot1), N(PenguinJimShot2), N(RedWoodShot),
    N(ChessHorseShot),       N(NokiaShot),        N(WolfShot),        N(WolfShot2),       N(TheDeathShot),
    N(KirpufShot),           N(ElectrickSound),   N(GokuAuraShoot),   N(DragonFireSound), N(ElvisAcodeShot),
    N(MinecraftObjectShout),
};
constexpr PlayerCharacterData::Named<eng::ObjectRef> kTemplates[] = {
    N(GOKU),
    N(Rosa),
    N(Hearts),
    N(Ice),
    N(Rainbow),
    N(RainbowGroth),
    N(ReverseRainbowGroth),
    N(NightGradient),
    N(Shine),
    N(GokuAura),
    N(ThunderPika),
    N(ThunderFrank),
    N(Fire),
    N(ButterflyLeftWing),
    N(ButterflyRightWing),
    N(FairyLeftWing),
    N(FairyRightWing),
    N(Shadow),
    N(NinjaPuff),
    N(NinjaWoodorFood),
    N(Rollout),
    N(BolaAreia),
    N(MusicNotes),
    N(MinecraftBox),
    N(ClipBalon),
    N(AsaDireita),
    N(AsaEsquerda),
};
#undef N
}  // namespace

// The spans point to tables with static lifetime, so they stay valid and can be kept.
std::span<const PlayerCharacterData::Named<AnimSet>> PlayerCharacterData::AnimationSets() { return kSets; }
std::span<const PlayerCharacterData::Named<std::string>> PlayerCharacterData::Sounds() { return kSounds; }
std::span<const PlayerCharacterData::Named<eng::ObjectRef>> PlayerCharacterData::Templates() { return kTemplates; }

// Works on one object's values, while the tables hold only member pointers and are shared by all
// objects.
void PlayerCharacterData::describeCharacterData(eng::FieldVisitor& v) {
    std::string n;
    for (const auto& s : kSets)
        for (size_t i = 0; i < 4; ++i) {
            // Each clip gets its own name, from PinkSheep[0] to PinkSheep[3] for the first set.
            // The string is reused, so a name holds only until the next clip.
            n.assign(s.name).append("[").append(std::to_string(i)).append("]");
            // The parentheses are needed, because [i] binds more tightly than ->*.
            v.field(n, (this->*s.member)[i]);
        }
    for (const auto& s : kSounds) v.sound(s.name, this->*s.member);
    for (const auto& t : kTemplates) v.ref(t.name, this->*t.member);
    v.sprite("Wood", Wood);
    v.sprite("Sushi", Sushi);
    v.sprite("Rize", Rize);
    v.ref("CameraShake", CameraShake);
    // Made while playing, for the characters that have them.
    v.optionalRef("CreatedButterflyLeftWing", CreatedButterflyLeftWing);
    v.optionalRef("CreatedButterflyRightWing", CreatedButterflyRightWing);
    v.optionalRef("CreatedFairyLeftWing", CreatedFairyLeftWing);
    v.optionalRef("CreatedFairyRightWing", CreatedFairyRightWing);
    v.optionalRef("TempShadow", TempShadow);
    v.optionalRef("FatSheepRollout", FatSheepRollout);
    v.optionalRef("CreatedSpaceLeftWing", CreatedSpaceLeftWing);
    v.optionalRef("CreatedSpaceRightWing", CreatedSpaceRightWing);
    v.optionalRef("temptemptemp", temptemptemp);
    v.field("RightRainbow", RightRainbow);
}
