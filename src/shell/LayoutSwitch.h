#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

// Objects of a panel that the screen manager's own table does not know (the character machine and its
// reveal), each with a place in landscape and one in portrait, by local position; each keeps its z. The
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
    std::vector<Place> Places;
    bool InLandscapeMode = true;  // the layout now applied

    // Adds a place and puts the object at its landscape place, as the scene is authored.
    void place(eng::GameObject& object, eng::Vec2 landscape, eng::Vec2 portrait);

    void onEnable() override;
    void update() override;
    void describe(eng::FieldVisitor& v) override;

private:
    void Follow(bool always);
    void Apply();
    eng::ObjectRef hud_;
};
