#pragma once
#include <string>

#include "Component.h"
#include "Math.h"

namespace eng {

// Which camera draws a renderer: the run camera (world) or the HUD camera drawn on top of it.
enum class View : uint8_t { World = 0, Hud = 1 };

class SpriteRenderer : public ComponentOf<SpriteRenderer> {
public:
    static constexpr std::string_view kTypeName = "SpriteRenderer";
    Role role() const override { return Role::Sprite; }
    std::string sprite;  // resource name; empty draws nothing
    Color color{};
    bool flipX = false, flipY = false;
    int sortingOrder = 0;  // breaks ties between sprites at the same depth
    View view = View::World;

    void describe(FieldVisitor& v) override {
        v.sprite("sprite", sprite);
        v.field("color", color);
        v.field("flipX", flipX);
        v.field("flipY", flipY);
        v.field("sortingOrder", sortingOrder);
    }
};

enum class TextAnchor : uint8_t { Left, Center, Right };

class TextMesh : public ComponentOf<TextMesh> {
public:
    static constexpr std::string_view kTypeName = "TextMesh";
    Role role() const override { return Role::Text; }
    std::string text;
    Color color{};
    float characterSize = 0.5f;  // height of a line in world units at scale 1
    TextAnchor anchor = TextAnchor::Center;
    int sortingOrder = 0;
    View view = View::Hud;
    // Widest a line may be drawn, in world units at scale 1; a longer line is drawn smaller to fit. 0: any.
    float maxWidth = 0;

    void describe(FieldVisitor& v) override {
        v.field("text", text);
        v.field("color", color);
        v.field("characterSize", characterSize);
        v.field("maxWidth", maxWidth);
    }
};

// An axis-aligned rectangle in world units.
struct Rect {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return right <= left || top <= bottom; }
    Rect intersect(const Rect& o) const;
};

// Clips what its object and every object under it draw to a rectangle, as a scrolled list is clipped to its
// panel: `size` world units at scale 1, centred `offset` from the object, never turned. A mask under another
// mask clips to both.
class RectMask : public ComponentOf<RectMask> {
public:
    static constexpr std::string_view kTypeName = "RectMask";
    Role role() const override { return Role::Mask; }
    Vec2 size{1, 1};
    Vec2 offset{};

    RectMask() = default;
    RectMask(Vec2 size_, Vec2 offset_ = {}) : size(size_), offset(offset_) {}
    void describe(FieldVisitor& v) override {
        v.field("sizeX", size.x);
        v.field("sizeY", size.y);
        v.field("offsetX", offset.x);
        v.field("offsetY", offset.y);
    }
};

template <>
inline constexpr Role kRoleOf<SpriteRenderer> = Role::Sprite;
template <>
inline constexpr Role kRoleOf<TextMesh> = Role::Text;
template <>
inline constexpr Role kRoleOf<RectMask> = Role::Mask;

class GameObject;
// The world rectangle the enabled masks over `obj` (its own included) clip its drawing to; false when no mask
// clips it. An empty rectangle means nothing of it shows.
bool maskedArea(const GameObject& obj, Rect* out);

}  // namespace eng
