#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng {
class Camera;
class SpriteRenderer;
class TextMesh;
}  // namespace eng

// A HUD board that hangs over the road: while the player's figure is under it on screen its drawing eases
// down to a ghost of itself, and back once the figure has walked clear, so the figure is never lost under the
// score or the boards. In landscape the lanes run the screen's whole height, so no place for a board is clear
// of them. It fades its own object and those under it, except any that fade on their own.
class FadeOverPlayer : public eng::Behaviour<FadeOverPlayer> {
public:
    static constexpr std::string_view kTypeName = "FadeOverPlayer";
    eng::ObjectRef Player;
    eng::Vec2 Size{1, 1};     // the board's area on screen, HUD units at scale 1
    eng::Vec2 Offset{};       // from the object to the middle of that area, at scale 1
    float FadedAlpha = 0.3f;  // share of its alpha the board keeps while the figure is under it
    float Speed = 5;          // shares of alpha a second, both ways

    void start() override;
    void update() override;
    void describe(eng::FieldVisitor& v) override;
    float shown() const { return share_; }

private:
    bool playerUnder() const;
    void apply(eng::GameObject& obj, bool top);
    // A colour of the board's as the game last set it, and as this fade last wrote it: a change by anyone
    // else becomes the new colour to fade from.
    struct Kept {
        const void* renderer;
        eng::Color base, written;
    };
    eng::Color faded(const void* renderer, eng::Color now);
    std::vector<Kept> kept_;
    eng::Ref<eng::Camera> world_, hud_;
    float share_ = 1;
};
