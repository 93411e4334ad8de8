#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Renderers.h"
#include "engine/Ref.h"

// Objects of a panel that the screen manager's own table does not know (the character machine and its
// reveal), each with a place in landscape and one in portrait, by local position; each keeps its z. A list's
// mask takes an area of its own in each layout. The
// switch follows the layout the scene's "HUDManager" has applied, in the same frame, and when it is enabled,
// so a panel opened in portrait opens in its portrait layout. Without a screen manager it stays in landscape.
class LayoutSwitch : public eng::Behaviour<LayoutSwitch> {
public:
    static constexpr std::string_view kTypeName = "LayoutSwitch";

    struct Place {
        eng::ObjectRef object;
        eng::Vec2 landscape;
        eng::Vec2 portrait;
    };
    struct Clip {
        eng::Ref<eng::RectMask> mask;
        eng::Vec2 landscapeSize, landscapeOffset;
        eng::Vec2 portraitSize, portraitOffset;
    };
    std::vector<Place> Places;
    std::vector<Clip> Clips;
    bool InLandscapeMode = true;  // the layout now applied

    // Adds a place and puts the object at its landscape place, as the scene is authored.
    void place(eng::GameObject& object, eng::Vec2 landscape, eng::Vec2 portrait);
    // Adds a mask's area in each layout (size and offset, as the mask takes them) and applies the landscape one.
    void clip(eng::RectMask& mask, eng::Vec2 landscapeSize, eng::Vec2 landscapeOffset, eng::Vec2 portraitSize,
              eng::Vec2 portraitOffset);

    void onEnable() override;
    void update() override;
    void describe(eng::FieldVisitor& v) override;

private:
    void Follow(bool always);
    void Apply();
    eng::ObjectRef hud_;
};
