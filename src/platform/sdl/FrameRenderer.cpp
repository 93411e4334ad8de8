#include "FrameRenderer.h"

#include <cmath>

#include "FontFile.h"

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
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    syncAtlas(engine.resources());
    eng::Screen* screen = engine.services().screen;
    Letterbox box = Letterbox::fit(screen ? screen->size() : eng::Vec2{1280, 720}, float(outW), float(outH));
    frameRect_ = {static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
                  static_cast<int>(std::lround(box.width())), static_cast<int>(std::lround(box.height()))};
    SDL_RenderSetClipRect(renderer_, &frameRect_);

    list_.collect(engine);
    for (const eng::Camera* cam : list_.cameras()) drawCamera(engine, *cam, box);

    SDL_RenderSetClipRect(renderer_, nullptr);
    if (text_) text_->endFrame();
}

void FrameRenderer::drawCamera(eng::Engine& engine, const eng::Camera& cam, const Letterbox& box) {
    if (cam.orthographicSize <= 0) return;
    if (cam.clears) {
        SDL_SetRenderDrawColor(renderer_, cam.background.r, cam.background.g, cam.background.b, cam.background.a);
        SDL_RenderFillRect(renderer_, &frameRect_);
    }
    eng::Vec3 at = cam.gameObject().position();
    Projection p{box.x + box.width() * 0.5f, box.y + box.height() * 0.5f,
                 box.scale * box.frame.y / (2 * cam.orthographicSize), at.xy()};
    for (const DrawItem& item : list_.items(cam.view)) {
        if (item.sprite)
            drawSprite(engine.resources(), item, p);
        else
            drawText(item, p);
    }
}

void FrameRenderer::drawSprite(const eng::Resources& resources, const DrawItem& item, const Projection& p) {
    const eng::SpriteRenderer& sr = *item.sprite;
    const eng::SpriteInfo* info = resources.sprite(sr.sprite);
    SpriteSheet::Source src = sheet_.source(info, sr.sprite);
    eng::Color c = multiply(src.base, sr.color);
    if (!src.texture || c.a == 0) return;
    tint(src.texture, c);
    blit(src.texture, src.rect, *item.object, info ? info->size : eng::Vec2{1, 1},
         info ? info->pivot : eng::Vec2{0.5f, 0.5f}, sr.flipX, sr.flipY, p);
}

void FrameRenderer::drawText(const DrawItem& item, const Projection& p) {
    const eng::TextMesh& tm = *item.text;
    if (tm.color.a == 0) return;
    if (!text_) {
        std::string why;
        std::string font = findFont(defaultFontFolders(), &why);
        if (font.empty()) noteError(why);
        text_ = std::make_unique<TextCache>(renderer_, std::move(font));
    }
    float scaleY = std::fabs(item.object->lossyScale().y);
    auto linePx = static_cast<int>(std::lround(tm.characterSize * scaleY * p.pixelsPerUnit));
    if (linePx < 1) return;
    const TextCache::Entry* e = text_->get(tm.text, linePx, tm.anchor);
    if (!e) {
        noteError(text_->error());
        return;
    }
    tint(e->texture, tm.color);
    // The texture is already at its drawn height; its size in world units at scale 1 undoes the scale that
    // blit applies again.
    float unitsPerPx = 1.0f / (p.pixelsPerUnit * scaleY);
    float pivotX = tm.anchor == eng::TextAnchor::Left ? 0.0f : tm.anchor == eng::TextAnchor::Right ? 1.0f : 0.5f;
    blit(e->texture, {0, 0, e->w, e->h}, *item.object, {e->w * unitsPerPx, e->h * unitsPerPx}, {pivotX, 0.5f},
         false, false, p);
}

void FrameRenderer::blit(SDL_Texture* texture, const SDL_Rect& src, const eng::GameObject& obj, eng::Vec2 size,
                         eng::Vec2 pivot, bool flipX, bool flipY, const Projection& p) {
    eng::Vec3 scale = obj.lossyScale();
    float sx = flipX ? -scale.x : scale.x;
    float sy = flipY ? -scale.y : scale.y;
    float w = size.x * std::fabs(sx) * p.pixelsPerUnit;
    float h = size.y * std::fabs(sy) * p.pixelsPerUnit;
    if (w < 0.01f || h < 0.01f) return;

    eng::Vec3 at = obj.position();
    float ox = p.centreX + (at.x - p.camera.x) * p.pixelsPerUnit;
    float oy = p.centreY - (at.y - p.camera.y) * p.pixelsPerUnit;
    // Mirroring happens about the pivot, so a mirrored quad has its pivot on the other side.
    SDL_FPoint centre{(sx < 0 ? 1 - pivot.x : pivot.x) * w, (sy < 0 ? pivot.y : 1 - pivot.y) * h};
    SDL_FRect dst{ox - centre.x, oy - centre.y, w, h};

    float angle = std::fmod(obj.angle(), 360.0f);
    if (std::fabs(angle) < 1e-3f) angle = 0;
    int flip = (sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sy < 0 ? SDL_FLIP_VERTICAL : 0);

    if (angle == 0) {
        if (outside(dst, frameRect_)) return;
    } else {
        float reach = std::hypot(w, h);
        if (outside({ox - reach, oy - reach, 2 * reach, 2 * reach}, frameRect_)) return;
    }
    if (angle == 0 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
    else  // SDL turns clockwise on a y-down screen; the game's angles turn anticlockwise with y up.
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, -angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace plat
