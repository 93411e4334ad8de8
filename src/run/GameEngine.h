#pragma once
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"

// The run driver: per-scene set-up jobs, the run clock, and the camera rig that follows the player forward.
class GameEngine : public eng::Behaviour<GameEngine> {
public:
    static constexpr std::string_view kTypeName = "GameEngine";

    eng::ObjectRef Player;
    eng::ObjectRef TransformMovCamera;
    eng::Ref<eng::Camera> MovCamera;
    eng::Ref<eng::Camera> HUDCamera;
    eng::ObjectRef TheGameColisionBoxHelp;
    eng::ObjectRef GameOverShare;
    eng::Ref<eng::TextMesh> DescricaoJoiningTheHerd;
    eng::Ref<eng::TextMesh> DescricaoJoiningTheHerd1;

    void start() override;
    void update() override;
    void onDisable() override;
    void describe(eng::FieldVisitor& v) override;
};
