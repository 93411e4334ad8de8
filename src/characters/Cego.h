#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"

// The shadow the "Blind" character carries: it turns nearly opaque while a vehicle is inside its area, and
// fades back a moment after the last one has left.
class Cego : public eng::Behaviour<Cego> {
public:
    static constexpr std::string_view kTypeName = "Cego";

    eng::Ref<eng::SpriteRenderer> TheShadow, TheShadow2;
    float DogTime = 0.1f;

    void awake() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;
    void describe(eng::FieldVisitor& v) override;

private:
    void SetAlpha(unsigned char alpha);
};
