#pragma once
#include <array>
#include <string>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"

// One vehicle of the road: drives along its lane at the run's speed, loops from one end of the lane to the
// other, freezes while the run is paused or the player is dead, and goes once the camera has left it behind.
class CarScript : public eng::Behaviour<CarScript> {
public:
    static constexpr std::string_view kTypeName = "CarScript";

    // What every frame reads comes first, in the first 64 bytes, so a vehicle's step touches few cache lines
    // of it.
    bool DirectionDown = false;  // true: drives towards -y
    bool NokiaBate = false;

private:
    bool sheep_ = false;       // sheep traffic: no paint, no body animation to freeze
    bool bodyFrozen_ = false;  // the body's animation was last switched off by the freeze

public:
    float IterationHole = 0;            // shortens the lane loop
    float LaneSpeed = 0;                // on a shared road, the lane's own speed; 0: the run's
    eng::ObjectRef ThePlayerTransform;  // the "CameraShake" object: reference for removal
    eng::Ref<eng::Animator> Carro;      // the body's animation (driving, explosion)
    bool AngelMoveUp = true;
    float AngelUp = 0, AngelDown = 0;
    eng::Ref<eng::SpriteRenderer> CorCarro;  // the paint layer
    eng::ObjectRef CarOnFire;
    eng::ObjectRef ThePlayer;
    std::array<std::string, 7> CorCarroSprites;  // CorCarro1 … CorCarro7

    void start() override;
    void update() override;
    // The road's vehicles follow one another in creation order and step alike: the shared values they read
    // are read once for the run.
    RunStep runStep() const override { return &UpdateRun; }
    static void UpdateRun(eng::Component* const* run, size_t count);
    void describe(eng::FieldVisitor& v) override;

    void CarroCor();
    // Clips in the order up, down, right, roadkill.
    void ChangeAnimator(const std::array<std::string, 4>& CharAnim);
    void NokiaBateu();
    void ExplodeFromFire();
    // Moves along the lane by `distance`, looping as driving does.
    void DriveBy(float distance);

private:
    // Where a vehicle is left behind for good: a way behind the "CameraShake" object.
    struct LeftBehind {
        eng::ObjectId shake;
        bool found = false;
        float x = 0;
    };
    void Drive(float dt);
    void Drive(float dt, float runSpeed, LeftBehind& behind);
    void Shake(float dt);
};
