#include "FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "FontFile.h"
#include "StoreNotice.h"
#include "platform/common/ProgressNotice.h"
#include "platform/common/TextSize.h"

namespace plat {

namespace {

uint8_t mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

eng::Color multiply(eng::Color a, eng::Color b) { return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)}; }

void tint(SDL_Texture* t, eng::Color c) {
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
}

bool outside(const SDL_FRect& r, const SDL_Rect& clip) {
    return r.x > clip.x + clip.w || r.y > clip.y + clip.h || r.x + r.w < clip.x || r.y + r.h < clip.y;
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer) : renderer_(renderer), sheet_(renderer) {}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::noteError(const std::string& why) {
    if (error_.empty()) error_ = why;
}

void FrameRenderer::syncAtlas(const eng::Resources& resources) {
    const std::string& path = resources.atlasImage();
    if (path == atlasTried_) return;
    atlasTried_ = path;
    std::string why;
    if (!path.empty() && !sheet_.loadAtlas(path, resources.sprites(), &why)) noteError(why);
}

void FrameRenderer::draw(eng::Engine& engine, int outW, int outH) {
    syncAtlas(engine.resources());
    list_.collect(engine);
    render(engine, outW, outH);
}

bool FrameRenderer::drawIfChanged(eng::Engine& engine, int outW, int outH, uint64_t over) {
    syncAtlas(engine.resources());
    list_.collect(engine);
    // The store's notice is drawn over the frame, so it is part of what shows.
    const std::string notKept = engine.services().store ? engine.store().notKept() : std::string();
    if (drawnValid_ && list_.signature() == drawnSignature_ && outW == drawnW_ && outH == drawnH_ &&
        notKept == drawnNotKept_ && over == drawnOver_)
        return false;
    render(engine, outW, outH);
    drawnValid_ = true;
    drawnNotKept_ = notKept;
    drawnOver_ = over;
    drawnSignature_ = list_.signature();
    drawnW_ = outW;
    drawnH_ = outH;
    return true;
}

void FrameRenderer::render(eng::Engine& engine, int outW, int outH) {
    eng::Screen* screen = engine.services().screen;
    Letterbox box = Letterbox::fit(screen ? screen->size() : eng::Vec2{1280, 720}, float(outW), float(outH));
    // The scene goes on into the bars, so they show its own backdrop (grass, road, the menu's colour); the
    // controls all sit inside the frame, which is the safe area. When the first camera clears, that clear
    // is enough.
    viewRect_ = {0, 0, outW, outH};
    legibleFloor_ = legibleIn(box.frame, float(outW), float(outH));
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (list_.cameras().empty() || !list_.cameras().front()->clears) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    for (const eng::Camera* cam : list_.cameras()) drawCamera(engine, *cam, box);
    if (engine.services().store)
        if (std::string notice = progressNotice(engine.store()); !notice.empty()) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            drawStoreNotice(renderer_, texts(), notice, box);
        }

    sheet_.endFrame();
    if (text_) text_->endFrame();
}

void FrameRenderer::drawCamera(eng::Engine& engine, const eng::Camera& cam, const Letterbox& box) {
    if (cam.orthographicSize <= 0) return;
    if (cam.clears) {
        SDL_SetRenderDrawColor(renderer_, cam.background.r, cam.background.g, cam.background.b, cam.background.a);
        SDL_RenderFillRect(renderer_, &viewRect_);
    }
    eng::Vec3 at = cam.gameObject().position();
    Projection p{box.x + box.width() * 0.5f, box.y + box.height() * 0.5f,
                 box.scale * box.frame.y / (2 * cam.orthographicSize), at.xy()};
    bool clipped = false;
    for (const DrawItem& item : list_.items(cam.view)) {
        if (item.masked || clipped) {
            SDL_Rect clip = viewRect_;
            if (item.masked && !maskClip(item.mask, p, &clip)) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
            clipped = item.masked;
        }
        if (item.sprite) drawSprite(engine.resources(), item, p);
        else drawText(item, p);
    }
    if (clipped) SDL_RenderSetClipRect(renderer_, &viewRect_);
}

bool FrameRenderer::maskClip(const eng::Rect& area, const Projection& p, SDL_Rect* out) const {
    const auto px = [&](float x) {
        return static_cast<int>(std::lround(p.centreX + (x - p.camera.x) * p.pixelsPerUnit));
    };
    const auto py = [&](float y) {
        return static_cast<int>(std::lround(p.centreY - (y - p.camera.y) * p.pixelsPerUnit));
    };
    const SDL_Rect r{px(area.left), py(area.top), px(area.right) - px(area.left), py(area.bottom) - py(area.top)};
    return !area.empty() && SDL_IntersectRect(&r, &viewRect_, out) == SDL_TRUE;
}

void FrameRenderer::drawSprite(const eng::Resources& resources, const DrawItem& item, const Projection& p) {
    const eng::SpriteRenderer& sr = *item.sprite;
    if (sr.color.a == 0) return;
    const eng::SpriteInfo* info = resources.sprite(sr.sprite);
    eng::Vec2 size = info ? info->size : eng::Vec2{1, 1};
    eng::Vec2 pivot = info ? info->pivot : eng::Vec2{0.5f, 0.5f};
    eng::Vec3 scale = item.object->lossyScale();
    float sx = sr.flipX ? -scale.x : scale.x;
    float sy = sr.flipY ? -scale.y : scale.y;
    float w = size.x * std::fabs(sx) * p.pixelsPerUnit;
    float h = size.y * std::fabs(sy) * p.pixelsPerUnit;
    auto wi = static_cast<int>(std::lround(w)), hi = static_cast<int>(std::lround(h));
    if (wi < 1 || hi < 1) return;

    Placement at;
    if (wi <= SpriteSheet::kMaxBaked && hi <= SpriteSheet::kMaxBaked) {
        if (!place(*item.object, float(wi), float(hi), pivot, sx < 0, sy < 0, p, &at)) return;
        // Unturned sprites are baked mirrored; turned ones are rare and SDL mirrors them as it turns them.
        const SDL_RendererFlip flip = at.angle == 0 ? at.flip : SDL_FLIP_NONE;
        // Opaque, unturned copies may skip blending the sprite's opaque middle.
        const bool whole = at.angle != 0 || sr.color.a != 255;
        if (const TextureCache::Entry* e = sheet_.baked(info, sr.sprite, wi, hi, sr.color, flip, whole)) {
            if (at.angle == 0) at.flip = SDL_FLIP_NONE;
            copyBaked(*e, at, sr.color.a);
            note(item, at, 0);
        }
        return;
    }
    if (!place(*item.object, w, h, pivot, sx < 0, sy < 0, p, &at)) return;
    SpriteSheet::Source src = sheet_.source(info, sr.sprite);
    if (!src.texture) return;
    tint(src.texture, multiply(src.base, sr.color));
    copy(src.texture, src.rect, at);
    note(item, at, 0);
}

void FrameRenderer::drawSpriteIn(const eng::Resources& resources, std::string_view name, const SDL_FRect& box) {
    syncAtlas(resources);
    const eng::SpriteInfo* info = resources.sprite(name);
    eng::Vec2 size = info && info->size.x > 0 && info->size.y > 0 ? info->size : eng::Vec2{1, 1};
    float k = std::min(box.w / size.x, box.h / size.y);
    SDL_FRect dst{box.x + (box.w - size.x * k) / 2, box.y + (box.h - size.y * k) / 2, size.x * k, size.y * k};
    // Baked at the size it is drawn, like the scene's sprites: scaling it at every frame would make SDL build
    // two copies of its pixels a frame, which the heap keeps long after.
    const auto wi = static_cast<int>(std::lround(dst.w)), hi = static_cast<int>(std::lround(dst.h));
    if (wi < 1 || hi < 1) return;
    if (wi <= SpriteSheet::kMaxBaked && hi <= SpriteSheet::kMaxBaked) {
        if (const TextureCache::Entry* e = sheet_.baked(info, name, wi, hi, {255, 255, 255, 255})) {
            SDL_SetTextureAlphaMod(e->texture, 255);
            const SDL_FRect at{std::round(dst.x), std::round(dst.y), float(wi), float(hi)};
            SDL_RenderCopyF(renderer_, e->texture, nullptr, &at);
        }
        return;
    }
    SpriteSheet::Source src = sheet_.source(info, name);
    if (!src.texture) return;
    tint(src.texture, src.base);
    SDL_RenderCopyF(renderer_, src.texture, &src.rect, &dst);
}

TextCache& FrameRenderer::texts() {
    if (!text_) {
        std::string why;
        std::string font = findFont(defaultFontFolders(), &why);
        if (font.empty()) noteError(why);
        text_ = std::make_unique<TextCache>(renderer_, std::move(font));
    }
    return *text_;
}

void FrameRenderer::drawText(const DrawItem& item, const Projection& p) {
    const eng::TextMesh& tm = *item.text;
    if (tm.color.a == 0) return;
    texts();
    eng::Vec3 scale = item.object->lossyScale();
    if (scale.y == 0) return;
    auto linePx = static_cast<int>(std::lround(tm.characterSize * std::fabs(scale.y) * p.pixelsPerUnit));
    if (linePx < 1) return;
    // A narrow window shrinks the frame, but no text below what still reads.
    if (legibleFloor_) linePx = legibleLinePx(linePx);
    const TextCache::Entry* e = text_->get(tm.text, linePx, tm.anchor, tm.color);
    int drawnPx = linePx;
    std::string wrapped;
    // A line wider than the text may be is drawn again at the size that fits, or, where that size would not
    // read, broken onto more lines at the least size that does.
    const float stretch = std::fabs(scale.x / scale.y), widest = tm.maxWidth * std::fabs(scale.x) * p.pixelsPerUnit;
    if (e && tm.maxWidth > 0 && e->w * stretch > widest + 0.5f) {
        auto fitPx = static_cast<int>(std::floor(linePx * widest / (e->w * stretch)));
        if (legibleFloor_ && fitPx < legibleLinePx(fitPx)) {
            // At the least size it may fit as it is (the font does not narrow in proportion), or broken.
            const int least = legibleLinePx(fitPx);
            std::string lines = text_->wrapped(tm.text, least, widest / stretch);
            const TextCache::Entry* atLeast = lines.empty() ? nullptr : text_->get(lines, least, tm.anchor, tm.color);
            if (atLeast && atLeast->w * stretch <= widest + 0.5f) {
                e = atLeast;
                fitPx = linePx = least;
                if (lines != tm.text) wrapped = std::move(lines);
            }
        }
        if (fitPx < 1) return;
        if (fitPx != linePx) e = text_->get(tm.text, fitPx, tm.anchor, tm.color);
        drawnPx = fitPx;
    }
    if (!e) {
        noteError(text_->error());
        return;
    }
    // Rendered at its drawn height; only a wider or narrower x scale stretches it.
    float w = e->w * stretch;
    float pivotX = tm.anchor == eng::TextAnchor::Left ? 0.0f : tm.anchor == eng::TextAnchor::Right ? 1.0f : 0.5f;
    Placement at;
    if (!place(*item.object, w, float(e->h), {pivotX, 0.5f}, scale.x < 0, scale.y < 0, p, &at)) return;
    SDL_SetTextureAlphaMod(e->texture, tm.color.a);
    copy(e->texture, {0, 0, e->w, e->h}, at);
    note(item, at, drawnPx, std::move(wrapped));
}

bool FrameRenderer::place(const eng::GameObject& obj, float w, float h, eng::Vec2 pivot, bool mirrorX, bool mirrorY,
                          const Projection& p, Placement* out) const {
    eng::Vec3 at = obj.position();
    float ox = p.centreX + (at.x - p.camera.x) * p.pixelsPerUnit;
    float oy = p.centreY - (at.y - p.camera.y) * p.pixelsPerUnit;
    // Mirroring happens about the pivot, so a mirrored quad has its pivot on the other side.
    SDL_FPoint centre{(mirrorX ? 1 - pivot.x : pivot.x) * w, (mirrorY ? pivot.y : 1 - pivot.y) * h};
    float angle = std::fmod(obj.angle(), 360.0f);
    if (std::fabs(angle) < 1e-3f) angle = 0;
    // SDL turns clockwise on a y-down screen; the game's angles turn anticlockwise with y up.
    *out = {{ox - centre.x, oy - centre.y, w, h},
            centre,
            -angle,
            static_cast<SDL_RendererFlip>((mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0))};
    if (angle == 0) return !outside(out->dst, viewRect_);
    float reach = std::hypot(w, h);
    return !outside({ox - reach, oy - reach, 2 * reach, 2 * reach}, viewRect_);
}

void FrameRenderer::copyBaked(const TextureCache::Entry& e, const Placement& at, uint8_t alpha) {
    if (e.opaque.w <= 0) {
        SDL_SetTextureAlphaMod(e.texture, alpha);
        copy(e.texture, {0, 0, e.w, e.h}, at);
        return;
    }
    // Baked in parts only for unturned copies at full opacity.
    auto part = [&](SDL_Texture* t, const SDL_Rect& where) {
        if (!t) return;
        SDL_Rect src{0, 0, where.w, where.h};
        SDL_FRect dst{at.dst.x + where.x, at.dst.y + where.y, float(where.w), float(where.h)};
        SDL_RenderCopyF(renderer_, t, &src, &dst);
        if (copies_) copies_->push_back({t, src, dst, 0, {}, SDL_FLIP_NONE});
    };
    part(e.texture, e.opaque);
    for (size_t i = 0; i < e.rim.size(); ++i) part(e.rim[i], e.rimAt[i]);
}

void FrameRenderer::copy(SDL_Texture* texture, const SDL_Rect& src, const Placement& at) {
    if (copies_) copies_->push_back({texture, src, at.dst, at.angle, at.centre, at.flip});
    if (at.angle == 0 && at.flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer_, texture, &src, &at.dst);
    else SDL_RenderCopyExF(renderer_, texture, &src, &at.dst, at.angle, &at.centre, at.flip);
}

void FrameRenderer::noteOverlayText(std::string_view text, const SDL_FRect& dst, int linePx) {
    if (record_) record_->push_back({nullptr, nullptr, nullptr, dst, 0, linePx, false, {}, std::string(text)});
}

void FrameRenderer::note(const DrawItem& item, const Placement& at, int linePx, std::string wrapped) {
    if (!record_) return;
    SDL_Rect clip{};
    if (item.masked) SDL_RenderGetClipRect(renderer_, &clip);
    record_->push_back(
        {item.object, item.sprite, item.text, at.dst, at.angle, linePx, item.masked, clip, {}, std::move(wrapped)});
}

}  // namespace plat
