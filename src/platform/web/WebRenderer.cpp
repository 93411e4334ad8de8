#include "WebRenderer.h"

#include <algorithm>
#include <cmath>

#include "WebBridge.h"

namespace plat {

namespace {
constexpr int kMaxLinePx = 400;
constexpr uint64_t kTextFrames = 120;  // a text unused this long lets go of its texture
}  // namespace

bool WebRenderer::open(std::string* why) {
    int ready = plovrin_gl_open();
    if (ready == 0) {
        if (why) *why = "this browser has no WebGL";
        return false;
    }
    int w = 0, h = 0;
    plovrin_atlas_size(&w, &h);
    atlasW_ = float(w);
    atlasH_ = float(h);
    return true;
}

void WebRenderer::draw(eng::Engine& engine) {
    ++frame_;
    plovrin_canvas_size(&width_, &height_);
    list_.collect(engine);
    eng::Screen* screen = engine.services().screen;
    box_ = Letterbox::fit(screen ? screen->size() : eng::Vec2{1280, 720}, float(width_), float(height_));
    clipX_ = std::round(box_.x);
    clipY_ = std::round(box_.y);
    clipW_ = std::round(box_.width());
    clipH_ = std::round(box_.height());
    vertices_.clear();
    runs_.clear();
    for (const eng::Camera* cam : list_.cameras()) drawCamera(engine, *cam);
    if (ads_ && ads_->overlay().visible) drawAd(ads_->overlay());
    plovrin_gl_draw(width_, height_, vertices_.data(), int(vertices_.size()),
                    runs_.empty() ? nullptr : reinterpret_cast<const int*>(runs_.data()), int(runs_.size()),
                    int(clipX_), int(clipY_), int(clipW_), int(clipH_));
    forgetOldTexts();
    if (!firstFrameTold_) {
        firstFrameTold_ = true;
        plovrin_first_frame();
    }
}

void WebRenderer::drawCamera(eng::Engine& engine, const eng::Camera& cam) {
    if (cam.orthographicSize <= 0) return;
    if (cam.clears) fill(clipX_, clipY_, clipW_, clipH_, cam.background, true);
    eng::Vec3 at = cam.gameObject().position();
    Projection p{box_.x + box_.width() * 0.5f, box_.y + box_.height() * 0.5f,
                 box_.scale * box_.frame.y / (2 * cam.orthographicSize), at.xy()};
    for (const DrawItem& item : list_.items(cam.view)) {
        if (item.sprite)
            drawSprite(engine.resources(), item, p);
        else
            drawText(item, p);
    }
}

void WebRenderer::drawSprite(const eng::Resources& resources, const DrawItem& item, const Projection& p) {
    const eng::SpriteRenderer& sr = *item.sprite;
    if (sr.color.a == 0) return;
    const eng::SpriteInfo* info = resources.sprite(sr.sprite);
    if (!info || info->atlasW <= 0 || info->atlasH <= 0 || atlasW_ <= 0) return;
    eng::Vec3 scale = item.object->lossyScale();
    float sx = sr.flipX ? -scale.x : scale.x;
    float sy = sr.flipY ? -scale.y : scale.y;
    float w = info->size.x * std::fabs(sx) * p.pixelsPerUnit;
    float h = info->size.y * std::fabs(sy) * p.pixelsPerUnit;
    if (w < 0.5f || h < 0.5f) return;
    eng::Vec3 at = item.object->position();
    quad(kAtlas, p.centreX + (at.x - p.camera.x) * p.pixelsPerUnit, p.centreY - (at.y - p.camera.y) * p.pixelsPerUnit, w, h,
         info->pivot, item.object->angle(), sx < 0, sy < 0, info->atlasX / atlasW_, info->atlasY / atlasH_,
         (info->atlasX + info->atlasW) / atlasW_, (info->atlasY + info->atlasH) / atlasH_, sr.color, true);
}

void WebRenderer::drawText(const DrawItem& item, const Projection& p) {
    const eng::TextMesh& tm = *item.text;
    if (tm.color.a == 0) return;
    eng::Vec3 scale = item.object->lossyScale();
    if (scale.y == 0) return;
    auto linePx = static_cast<int>(std::lround(tm.characterSize * std::fabs(scale.y) * p.pixelsPerUnit));
    if (linePx < 1) return;
    const Text* t = text(tm.text, linePx, tm.anchor, tm.color);
    if (!t) return;
    // Drawn at its own height; only a wider or narrower x scale stretches it.
    float w = t->w * std::fabs(scale.x / scale.y);
    float pivotX = tm.anchor == eng::TextAnchor::Left ? 0.0f : tm.anchor == eng::TextAnchor::Right ? 1.0f : 0.5f;
    eng::Vec3 at = item.object->position();
    quad(t->texture, p.centreX + (at.x - p.camera.x) * p.pixelsPerUnit, p.centreY - (at.y - p.camera.y) * p.pixelsPerUnit,
         w, float(t->h), {pivotX, 0.5f}, item.object->angle(), scale.x < 0, scale.y < 0, 0, 0, 1, 1,
         {255, 255, 255, tm.color.a}, true);
}

void WebRenderer::quad(int texture, float ox, float oy, float w, float h, eng::Vec2 pivot, float angle, bool mirrorX,
                       bool mirrorY, float u0, float v0, float u1, float v1, eng::Color c, bool clipped) {
    // Mirroring happens about the pivot, so a mirrored quad has its pivot on the other side.
    const float cx = (mirrorX ? 1 - pivot.x : pivot.x) * w, cy = (mirrorY ? pivot.y : 1 - pivot.y) * h;
    angle = std::fmod(angle, 360.0f);
    const float reach = std::fabs(angle) < 1e-3f ? 0 : std::hypot(w, h);
    const float left = reach ? ox - reach : ox - cx, top = reach ? oy - reach : oy - cy;
    const float right = reach ? ox + reach : ox - cx + w, bottom = reach ? oy + reach : oy - cy + h;
    if (clipped && (left > clipX_ + clipW_ || top > clipY_ + clipH_ || right < clipX_ || bottom < clipY_)) return;
    if (mirrorX) std::swap(u0, u1);
    if (mirrorY) std::swap(v0, v1);
    // The game's angles turn anticlockwise with y up; on the y-down canvas that is a turn by -angle.
    const float rad = -angle * 3.14159265f / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
    auto corner = [&](float lx, float ly, float u, float v) {
        return Vertex{ox + lx * cs - ly * sn, oy + lx * sn + ly * cs, u, v, c.r, c.g, c.b, c.a};
    };
    const Vertex a = corner(-cx, -cy, u0, v0), b = corner(w - cx, -cy, u1, v0), d = corner(-cx, h - cy, u0, v1),
                 e = corner(w - cx, h - cy, u1, v1);
    const int first = int(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, d, b, e, d});
    if (!runs_.empty() && runs_.back().texture == texture && runs_.back().clipped == int(clipped))
        runs_.back().count += 6;
    else
        runs_.push_back({texture, first, 6, int(clipped)});
}

void WebRenderer::fill(float x, float y, float w, float h, eng::Color c, bool clipped) {
    quad(kWhite, x, y, w, h, {0, 1}, 0, false, false, 0, 0, 1, 1, c, clipped);
}

const WebRenderer::Text* WebRenderer::text(const std::string& s, int linePx, eng::TextAnchor anchor, eng::Color c) {
    linePx = std::clamp(linePx, 1, kMaxLinePx);
    TextKey key{s, linePx, int(anchor), uint32_t(c.r << 16 | c.g << 8 | c.b)};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Text t;
        t.texture = plovrin_text_make(s.c_str(), linePx, int(anchor), c.r, c.g, c.b, &t.w, &t.h);
        it = texts_.emplace(std::move(key), t).first;
    }
    it->second.usedAt = frame_;
    return it->second.texture >= 0 ? &it->second : nullptr;
}

void WebRenderer::forgetOldTexts() {
    if (frame_ % 60) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.usedAt > kTextFrames) {
            plovrin_texture_free(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void WebRenderer::textAt(const std::string& s, float cx, float cy, float linePx, eng::Color c) {
    if (s.empty()) return;
    const Text* t = text(s, std::max(1, int(linePx * box_.scale)), eng::TextAnchor::Center, c);
    if (!t) return;
    eng::Vec2 at = box_.toOutput({cx, cy});
    quad(t->texture, at.x, at.y, float(t->w), float(t->h), {0.5f, 0.5f}, 0, false, false, 0, 0, 1, 1,
         {255, 255, 255, c.a}, false);
}

// The house ad as the desktop draws it: a card with its headline and subject, the countdown of a rewarded
// ad, and the close button where the network takes presses.
void WebRenderer::drawAd(const LocalAdNetwork::Overlay& ad) {
    const float w = box_.frame.x, h = box_.frame.y;
    auto rect = [&](float x, float y, float rw, float rh, eng::Color c) {
        eng::Vec2 a = box_.toOutput({x, y});
        fill(a.x, a.y, rw * box_.scale, rh * box_.scale, c, false);
    };
    rect(0, 0, w, h, {18, 22, 40, 235});
    const float cw = w * 0.78f, ch = h * 0.62f, cx = (w - cw) / 2, cy = (h - ch) / 2;
    rect(cx, cy, cw, ch, {255, 214, 74, 255});
    rect(cx + 12, cy + 12, cw - 24, ch - 24, {250, 247, 236, 255});
    const float line = std::min(w, h) * 0.06f;
    textAt("PLOVRIN", w / 2, cy + ch * 0.2f, line * 1.4f, {230, 90, 40, 255});
    textAt(ad.promo.empty() ? "New characters every day" : "Meet " + ad.promo + "!", w / 2, cy + ch * 0.45f, line,
           {40, 40, 60, 255});
    textAt(ad.headline, w / 2, cy + ch * 0.65f, line * 0.6f, {80, 80, 100, 255});
    if (ad.kind == eng::AdKind::Rewarded) {
        std::string count = ad.rewardEarned ? "Reward earned!" : "Reward in " + std::to_string(ad.secondsLeft) + " s";
        textAt(count, w / 2, cy + ch * 0.84f, line * 0.7f, {40, 140, 70, 255});
    }
    rect(ad.closeX, ad.closeY, ad.closeW, ad.closeH, {250, 250, 250, 255});
    textAt("X", ad.closeX + ad.closeW / 2, ad.closeY + ad.closeH / 2, ad.closeH * 0.7f, {30, 30, 30, 255});
}

}  // namespace plat
