/*
 * Moves registered objects and resizes registered masks when the screen manager changes layout.
 * place and clip record both variants and apply the landscape one; update then polls through
 * Follow, which runs Apply when the layout differs from InLandscapeMode. Register entries before
 * the switch is enabled, or they stay in landscape until the next change.
 */
#include "LayoutSwitch.h"

#include "engine/Engine.h"
#include "shell/HUDManager.h"

void LayoutSwitch::place(eng::GameObject& object, eng::Vec2 landscape, eng::Vec2 portrait) {
    Places.push_back({&object, landscape, portrait});
    const eng::Vec3 at = object.localPosition();
    object.setLocalPosition({landscape.x, landscape.y, at.z});
}

void LayoutSwitch::clip(eng::RectMask& mask, eng::Vec2 landscapeSize, eng::Vec2 landscapeOffset, eng::Vec2 portraitSize,
                        eng::Vec2 portraitOffset) {
    Clips.push_back({&mask, landscapeSize, landscapeOffset, portraitSize, portraitOffset});
    mask.size = landscapeSize;
    mask.offset = landscapeOffset;
}

// Forced, because entries were put in landscape when added, whatever InLandscapeMode says.
void LayoutSwitch::onEnable() { Follow(true); }

void LayoutSwitch::update() { Follow(false); }

void LayoutSwitch::Follow(bool always) {
    // Searched again on later calls for as long as no manager has been found.
    if (!hud_) hud_ = engine().find("HUDManager");
    const HUDManager* hud = hud_ ? hud_->get<HUDManager>() : nullptr;
    const bool landscape = hud ? hud->InLandscapeMode : true;
    if (!always && landscape == InLandscapeMode) return;
    InLandscapeMode = landscape;
    Apply();
}

void LayoutSwitch::Apply() {
    for (const Place& p : Places) {
        eng::GameObject* o = p.object.get();
        // An entry whose object is gone is skipped but stays in the list.
        if (!o) continue;
        const eng::Vec2 to = InLandscapeMode ? p.landscape : p.portrait;
        o->setLocalPosition({to.x, to.y, o->localPosition().z});
    }
    for (const Clip& c : Clips) {
        eng::RectMask* m = c.mask.get();
        if (!m) continue;
        m->size = InLandscapeMode ? c.landscapeSize : c.portraitSize;
        m->offset = InLandscapeMode ? c.landscapeOffset : c.portraitOffset;
    }
}

void LayoutSwitch::describe(eng::FieldVisitor& v) { v.field("InLandscapeMode", InLandscapeMode); }
