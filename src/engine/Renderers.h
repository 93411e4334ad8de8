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
    std::string text;
    Color color{};
    float characterSize = 0.5f;  // height of a line in world units at scale 1
    TextAnchor anchor = TextAnchor::Center;
    int sortingOrder = 0;
    View view = View::Hud;

    void describe(FieldVisitor& v) override {
        v.field("text", text);
        v.field("color", color);
        v.field("characterSize", characterSize);
    }
};

}  // namespace eng
