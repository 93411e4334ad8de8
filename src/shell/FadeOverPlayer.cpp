/*
 * Each frame this compares, in screen coordinates, the player's sprite box as the world camera
 * sees it with the board's area as the HUD camera sees it, and moves share_ toward FadedAlpha or
 * 1. apply() then walks the board's object tree, and faded() scales each renderer's alpha from a
 * remembered base colour. start() has to come first: without both cameras the overlap test is
 * false and the board stays opaque.
 */
#include "FadeOverPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Renderers.h"
#include "engine/Resources.h"

namespace {

eng::Camera* cameraOf(eng::Engine& e, eng::View view) {
    for (eng::Camera* cam : e.componentsByType<eng::Camera>())
        if (cam->view == view && cam->isActiveAndEnabled()) return cam;
    return nullptr;
}

struct Box {
    float x0, y0, x1, y1;
};

Box onScreen(const eng::Camera& cam, eng::Vec3 centre, eng::Vec2 half, eng::Vec2 screen) {
    eng::Vec2 a = cam.worldToScreen({centre.x - half.x, centre.y - half.y, 0}, screen.x, screen.y);
    eng::Vec2 b = cam.worldToScreen({centre.x + half.x, centre.y + half.y, 0}, screen.x, screen.y);
    // The corners are sorted so that x0 <= x1 and y0 <= y1 whichever way the projection runs; the
    // overlap test relies on that.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

void FadeOverPlayer::describe(eng::FieldVisitor& v) {
    v.ref("Player", Player);
    v.field("SizeX", Size.x);
    v.field("SizeY", Size.y);
    v.field("OffsetX", Offset.x);
    v.field("OffsetY", Offset.y);
    v.field("FadedAlpha", FadedAlpha);
    v.field("Speed", Speed);
}

// The run's cameras stay for the scene's life; looked up once, they cost nothing a frame.
void FadeOverPlayer::start() {
    world_ = cameraOf(engine(), eng::View::World);
    hud_ = cameraOf(engine(), eng::View::Hud);
}

bool FadeOverPlayer::playerUnder() const {
    const eng::GameObject* player = Player.get();
    if (!player || !player->activeInHierarchy()) return false;
    const auto* figure = player->get<eng::SpriteRenderer>();
    const eng::SpriteInfo* info = figure ? engine().resources().sprite(figure->sprite) : nullptr;
    if (!info) return false;
    eng::Engine& e = engine();
    const eng::Camera* world = world_.get();
    const eng::Camera* hud = hud_.get();
    if (!world || !hud) return false;
    const eng::Vec2 screen = e.screen().size();
    const eng::Vec3 ps = player->lossyScale(), bs = gameObject().lossyScale();
    const eng::Vec2 size{info->size.x * std::fabs(ps.x), info->size.y * std::fabs(ps.y)};
    eng::Vec3 centre = player->position();
    // The object's position is the sprite's pivot, so shift to its middle: a sprite 2 high with
    // pivot y 0 moves up by 0.5 * 2 = 1.
    centre.x += (0.5f - info->pivot.x) * size.x;
    centre.y += (0.5f - info->pivot.y) * size.y;
    const Box a = onScreen(*world, centre, size * 0.5f, screen);
    eng::Vec3 middle = gameObject().position();
    middle.x += Offset.x * bs.x;
    middle.y += Offset.y * bs.y;
    const Box b = onScreen(*hud, middle, {Size.x * std::fabs(bs.x) / 2, Size.y * std::fabs(bs.y) / 2}, screen);
    // Strict comparisons: boxes that merely touch do not overlap.
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

eng::Color FadeOverPlayer::faded(const void* renderer, eng::Color now) {
    auto it = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.renderer == renderer; });
    if (it == kept_.end()) it = kept_.insert(kept_.end(), {renderer, now, now});
    if (now != it->written) it->base = now;
    it->written = it->base;
    // Scaled from base, not from the last result, or the fade would compound: base alpha 200 at
    // share 0.3 gives 60 on every frame.
    it->written.a = static_cast<uint8_t>(std::lround(it->base.a * share_));
    return it->written;
}

void FadeOverPlayer::apply(eng::GameObject& obj, bool top) {
    // The board's own object carries this component too, so top lets it through; a child that
    // carries one is skipped with its whole subtree.
    if (!top && obj.get<FadeOverPlayer>()) return;  // it fades by its own measure
    if (auto* s = obj.get<eng::SpriteRenderer>()) s->color = faded(s, s->color);
    if (auto* t = obj.get<eng::TextMesh>()) t->color = faded(t, t->color);
    for (eng::ObjectId id : obj.childIds())
        if (eng::GameObject* child = engine().resolve(id)) apply(*child, false);
}

void FadeOverPlayer::update() {
    const float target = playerUnder() ? FadedAlpha : 1.0f;
    // Faded, it keeps writing: the game may set a colour of the board's at any frame.
    if (share_ == 1 && target == 1) return;
    const float step = Speed * engine().deltaTime();
    // The clamp stops at the target: from 1 to 0.3 at Speed 5 takes 0.14 s. The frame that gets
    // back to 1 still runs apply, which restores the base colours before the early return takes
    // over.
    share_ = share_ < target ? std::min(target, share_ + step) : std::max(target, share_ - step);
    apply(gameObject(), true);
}
