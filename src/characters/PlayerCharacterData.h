#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/Animation.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

// Four animation clips by name, in the order walking up, walking down, hop (right), run over.
using AnimSet = std::array<std::string, 4>;

// What the player object holds for every character: the looks, the sounds, the effect templates and the
// objects the dressing and the hooks create. All of it is scene data; the player only picks from it.
struct PlayerCharacterData {
    // Animation sets, one per look.
    AnimSet PinkSheep, DrunkSheep, GhostSheep, HelloSheepy, IcedSheep, JellySheep, NakedSheep, ZombieSheep, GokuSheep,
        SpaceSheep, BabySheep, BlackSheep, CowboySheep, ElvisSheep, FatSheep, MotoSheep, PikaSheep, RoboSheep,
        SuperSheep, SheepInACup, TeddySheep, WallySheep, NinjaSheep, NyahSheep, SheepCraft, Sheep16Bit, PaperSheep,
        RandomSheep, GoldenSheep, Blind, Butterfly, Dinosaur, Dragon, Fairy, Frankeistein, MoneyLeecher, Snowman,
        PaperPlane, BarcelosCock, OfficeClip, Car, EGGame, PenguinJim, MJ, Stickman, RedWood, ChessHorse, Nokia, Wolf,
        TheDeath, Kirpuf, UniClown;

    // Sound clips by resource name.
    std::string NormalSheepShout, PinkSheepShot, DrunkSheepShot, GhostSheepShot, IcedSheepShot, JellySheepShot,
        ZombieSheepShot, GokuSheepShot, SpaceSheepShot, BabySheepShot, ElvisSheepShot, PikaSheepShot, RoboSheepShot,
        SuperSheepShot, NinjaSheepPuffShot, ButterflyShot, DinosaurShot, FairyShot1, FairyShot2, FrankeisteinShot,
        MoneyLeecherShot, BarcelosCockShot, MJShot, MJShot2, OfficeClipShot, EGGameShot1, EGGameShot2, PenguinJimShot1,
        PenguinJimShot2, RedWoodShot, ChessHorseShot, NokiaShot, WolfShot, WolfShot2, TheDeathShot, KirpufShot,
        ElectrickSound, GokuAuraShoot, DragonFireSound, ElvisAcodeShot, MinecraftObjectShout;

    // Effect templates and the death wings.
    eng::ObjectRef GOKU, Rosa, Hearts, Ice, Rainbow, RainbowGroth, ReverseRainbowGroth, NightGradient, Shine, GokuAura,
        ThunderPika, ThunderFrank, Fire, ButterflyLeftWing, ButterflyRightWing, FairyLeftWing, FairyRightWing, Shadow,
        NinjaPuff, NinjaWoodorFood, Rollout, BolaAreia, MusicNotes, MinecraftBox, ClipBalon, AsaDireita, AsaEsquerda;

    // The ninja's leftovers.
    std::string Wood, Sushi, Rize;

    eng::Ref<eng::Animator> CameraShake;  // off until first used

    // Made by the dressing and the hooks, and kept.
    eng::ObjectRef CreatedButterflyLeftWing, CreatedButterflyRightWing, CreatedFairyLeftWing, CreatedFairyRightWing,
        TempShadow, CreatedSpaceLeftWing, CreatedSpaceRightWing, temptemptemp;
    eng::Ref<eng::Animator> FatSheepRollout;

    bool RightRainbow = false;  // the rainbow segments alternate

    void describeCharacterData(eng::FieldVisitor& v);

    template <class T>
    struct Named {
        std::string_view name;
        T PlayerCharacterData::*member;
    };
    static std::span<const Named<AnimSet>> AnimationSets();
    static std::span<const Named<std::string>> Sounds();
    static std::span<const Named<eng::ObjectRef>> Templates();
};
