#include "FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "FontFile.h"
#include "StoreNotice.h"
#include "platform/common/ProgressNotice.h"
#include "platform/common/TextSize.h"

namespace plat {

namespace {

// Multiplies two channels as fractions of 255, in int so the product fits: 255 leaves the other
// value as it is, and 128 by 128 gives (16384 + 127) / 255 = 64.
uint8_t mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

eng::Color multiply(eng::Color a, eng::Color b) { return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)}; }

void tint(SDL_Texture* t, eng::Color c) {
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
}

bool outside(const SDL_FRect& r, const SDL_Rect& clip) {
    return r.x > clip.x + clip.w || r.y > clip.y + clip.h || r.x + r.w < clip.x || r.y + r.h < clip.y;
}

// Output pixels (y down) as the y-up rectangles Occlusion works in, and back.
eng::Rect up(const SDL_Rect& r) { return {float(r.x), -float(r.y + r.h), float(r.x + r.w), -float(r.y)}; }

SDL_Rect down(const eng::Rect& r) {
    const int x0 = int(std::lround(r.left)), y0 = int(std::lround(-r.top));
    return {x0, y0, int(std::lround(r.right)) - x0, int(std::lround(-r.bottom)) - y0};
}

// The output pixels an unscaled, unturned copy fills, as SDL's software renderer places it (it truncates the
// float rectangle); an empty rectangle for any other copy, whose pixels are not known so exactly.
SDL_Rect exactPixels(const FrameRenderer::Copy& c) {
    const SDL_Rect at{int(c.dst.x), int(c.dst.y), int(c.dst.w), int(c.dst.h)};
    if (c.angle != 0 || c.flip != SDL_FLIP_NONE || at.w != c.src.w || at.h != c.src.h) return {};
    return at;
}

// Blocks of fewer pixels are not cut out of what lies under them: they would cut it into pieces for little.
constexpr float kLeastBlock = 1024;

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer) : renderer_(renderer), sheet_(renderer) {
    cameraFirst_.reserve(8);
}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::noteError(const std::string& why) {
    if (error_.empty()) error_ = why;
}

void FrameRenderer::syncAtlas(const eng::Resources& resources) {
    const std::string& path = resources.atlasImage();
    if (path == atlasTried_) return;
    // Remembered before loading, so an atlas that fails is tried once and not again at every
    // frame.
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
    filled_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipNow_ = viewRect_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Every camera's sprites placed and baked before anything is copied, so that what opaque art drawn after
    // them hides is known: only the opaque blocks of baked sprites hide anything, and only at whole pixels.
    prepare(engine, box);
    if (list_.cameras().empty() || !list_.cameras().front()->clears) clear({0, 0, 0, 255}, true);
    for (size_t i = 0; i < list_.cameras().size(); ++i) drawCamera(i, box);
    if (engine.services().store)
        if (std::string notice = progressNotice(engine.store()); !notice.empty()) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            drawStoreNotice(renderer_, texts(), notice, box);
        }

    sheet_.endFrame();
    steady_.endFrame();
    if (text_) text_->endFrame();
}

FrameRenderer::Projection FrameRenderer::projection(const eng::Camera& cam, const Letterbox& box) {
    const eng::Vec3 at = cam.gameObject().position();
    return {box.x + box.width() * 0.5f, box.y + box.height() * 0.5f,
            box.scale * box.frame.y / (2 * cam.orthographicSize), at.xy()};
}

void FrameRenderer::prepare(eng::Engine& engine, const Letterbox& box) {
    const std::vector<const eng::Camera*>& cameras = list_.cameras();
    size_t items = 0;
    for (const eng::Camera* cam : cameras) items += list_.items(cam->view).size();
    prepared_.assign(items, Prepared{});
    quads_.clear();
    // Room for every copy the items could make: more of them in view allocates nothing.
    quads_.reserve(items * kMostCopies + cameras.size());
    cameraFirst_.clear();
    size_t first = 0;
    for (size_t c = 0; c < cameras.size(); ++c) {
        const eng::Camera& cam = *cameras[c];
        const std::vector<DrawItem>& view = list_.items(cam.view);
        cameraFirst_.push_back(first);
        first += view.size();
        if (cam.orthographicSize <= 0) continue;
        // A later camera's clear overwrites whatever was drawn before it.
        if (c > 0 && cam.clears) quads_.push_back({{}, up(viewRect_)});
        const Projection p = projection(cam, box);
        for (size_t i = 0; i < view.size(); ++i) {
            const DrawItem& item = view[i];
            Prepared& sprite = prepared_[cameraFirst_[c] + i];
            sprite.firstQuad = uint32_t(quads_.size());
            SDL_Rect clip;
            if (!item.sprite || (item.masked && !maskClip(item.mask, p, &clip))) continue;
            if (!prepareSprite(engine.resources(), item, p, &sprite)) continue;
            Copy copies[kMostCopies];
            const int n = copiesOf(sprite, copies);
            for (int k = 0; k < n; ++k) {
                const SDL_Rect pixels = exactPixels(copies[k]);
                Occlusion::Quad q;
                if (pixels.w > 0 && pixels.h > 0) q.image = up(pixels);
                if (!item.masked && !q.image.empty()) q.block = blockOf(sprite, k, pixels);
                quads_.push_back(q);
            }
        }
    }
    // Even a vehicle's opaque middle cuts the road under it; what is left is cut in bands across the road, as SDL
    // copies row by row and pays for each row of each piece.
    occlusion_.find(quads_, {Occlusion::Part::kMostPieces, kLeastBlock, true});
}

void FrameRenderer::drawCamera(size_t index, const Letterbox& box) {
    const eng::Camera& cam = *list_.cameras()[index];
    if (cam.orthographicSize <= 0) return;
    if (cam.clears) clear(cam.background, index == 0);
    const Projection p = projection(cam, box);
    const std::vector<DrawItem>& items = list_.items(cam.view);
    bool clipped = false;
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (item.masked || clipped) {
            SDL_Rect clip = viewRect_;
            if (item.masked && !maskClip(item.mask, p, &clip)) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
            clipNow_ = clip;
            clipped = item.masked;
        }
        if (item.text) {
            drawText(item, p);
            continue;
        }
        const Prepared& sprite = prepared_[cameraFirst_[index] + i];
        if (!sprite.ready) continue;
        drawSprite(sprite, everything_ ? nullptr : occlusion_.parts().data() + sprite.firstQuad);
        // The record holds every sprite drawn, even one that opaque art drawn after it hides.
        note(item, sprite.at, 0);
    }
    if (clipped) {
        SDL_RenderSetClipRect(renderer_, &viewRect_);
        clipNow_ = viewRect_;
    }
}

void FrameRenderer::clear(eng::Color colour, bool first) {
    // Opaque blocks overwrite what lies under them, so the first clear need not fill what they cover: nothing,
    // where they cover the whole view, as in a run.
    constexpr int kMostRects = 16;
    eng::Rect left[kMostRects];
    const int n = first && !everything_ ? occlusion_.uncovered(up(viewRect_), left, kMostRects) : -1;
    if (n < 0) {
        fill(&viewRect_, 1, colour);
        return;
    }
    SDL_Rect rects[kMostRects];
    for (int i = 0; i < n; ++i) rects[i] = down(left[i]);
    fill(rects, n, colour);
}

void FrameRenderer::fill(const SDL_Rect* rects, int count, eng::Color c) {
    if (count <= 0) return;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    for (int i = 0; i < count; ++i) {
        const SDL_Rect& r = rects[i];
        // One at a time: SDL takes many from the heap to convert them.
        SDL_RenderFillRect(renderer_, &r);
        filled_ += uint64_t(r.w) * uint64_t(r.h);
        if (copies_)
            copies_->push_back({nullptr,
                                {},
                                {float(r.x), float(r.y), float(r.w), float(r.h)},
                                0,
                                {},
                                SDL_FLIP_NONE,
                                {c.r, c.g, c.b, c.a}});
    }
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

bool FrameRenderer::prepareSprite(const eng::Resources& resources, const DrawItem& item, const Projection& p,
                                  Prepared* out) {
    const eng::SpriteRenderer& sr = *item.sprite;
    if (sr.color.a == 0) return false;
    const eng::SpriteInfo* info = resources.sprite(sr.sprite);
    eng::Vec2 size = info ? info->size : eng::Vec2{1, 1};
    eng::Vec2 pivot = info ? info->pivot : eng::Vec2{0.5f, 0.5f};
    eng::Vec3 scale = item.object->lossyScale();
    float sx = sr.flipX ? -scale.x : scale.x;
    float sy = sr.flipY ? -scale.y : scale.y;
    float w = size.x * std::fabs(sx) * p.pixelsPerUnit;
    float h = size.y * std::fabs(sy) * p.pixelsPerUnit;
    auto wi = static_cast<int>(std::lround(w)), hi = static_cast<int>(std::lround(h));
    if (wi < 1 || hi < 1) return false;
    out->tint = sr.color;
    Placement& at = out->at;
    if (wi <= SpriteSheet::kMaxBaked && hi <= SpriteSheet::kMaxBaked) {
        if (!place(*item.object, float(wi), float(hi), pivot, sx < 0, sy < 0, p, &at)) return false;
        // Unturned sprites are baked mirrored; turned ones are rare and SDL mirrors them as it turns them.
        const SDL_RendererFlip flip = at.angle == 0 ? at.flip : SDL_FLIP_NONE;
        // Opaque, unturned copies may skip blending the sprite's opaque middle.
        const bool whole = at.angle != 0 || sr.color.a != 255;
        out->opacityBaked = sr.color.a != 255 && steady_.held(&sr, sr.color.a);
        out->baked = sheet_.baked(info, sr.sprite, wi, hi, sr.color, flip, whole, out->opacityBaked);
        if (!out->baked) return false;
        if (at.angle == 0) at.flip = SDL_FLIP_NONE;
        return out->ready = true;
    }
    if (!place(*item.object, w, h, pivot, sx < 0, sy < 0, p, &at)) return false;
    out->source = sheet_.source(info, sr.sprite);
    return out->ready = out->source.texture != nullptr;
}

eng::Rect FrameRenderer::blockOf(const Prepared& sprite, int copy, const SDL_Rect& pixels) {
    if (!sprite.baked || sprite.tint.a != 255) return {};
    const TextureCache::Entry& e = *sprite.baked;
    // The first copy of a sprite baked in parts is its opaque block, copied without blending; a sprite baked
    // whole paints its solid block as it is.
    if (e.opaque.w > 0) return copy == 0 ? up(pixels) : eng::Rect{};
    if (e.solid.w <= 0 || e.solid.h <= 0) return {};
    return up({pixels.x + e.solid.x, pixels.y + e.solid.y, e.solid.w, e.solid.h});
}

int FrameRenderer::copiesOf(const Prepared& sprite, Copy* out) const {
    const Placement& at = sprite.at;
    if (!sprite.baked) {
        out[0] = {sprite.source.texture, sprite.source.rect, at.dst, at.angle, at.centre, at.flip};
        return 1;
    }
    const TextureCache::Entry& e = *sprite.baked;
    if (e.opaque.w <= 0) {
        out[0] = {e.texture, {0, 0, e.w, e.h}, at.dst, at.angle, at.centre, at.flip};
        return 1;
    }
    // Baked in parts only for unturned copies at full opacity: the opaque block, then the rim around it.
    int n = 0;
    auto part = [&](SDL_Texture* t, const SDL_Rect& where) {
        if (t)
            out[n++] = {t,
                        {0, 0, where.w, where.h},
                        {at.dst.x + where.x, at.dst.y + where.y, float(where.w), float(where.h)},
                        0,
                        {},
                        SDL_FLIP_NONE};
    };
    part(e.texture, e.opaque);
    for (size_t i = 0; i < e.rim.size(); ++i) part(e.rim[i], e.rimAt[i]);
    return n;
}

void FrameRenderer::drawSprite(const Prepared& sprite, const Occlusion::Part* parts) {
    if (!sprite.baked) tint(sprite.source.texture, multiply(sprite.source.base, sprite.tint));
    else if (sprite.baked->opaque.w <= 0 && !sprite.opacityBaked)
        SDL_SetTextureAlphaMod(sprite.baked->texture, sprite.tint.a);
    Copy copies[kMostCopies];
    const int n = copiesOf(sprite, copies);
    for (int k = 0; k < n; ++k) {
        if (!parts || parts[k].whole()) copy(copies[k]);
        else copyPieces(copies[k], parts[k]);
    }
}

void FrameRenderer::copyPieces(const Copy& c, const Occlusion::Part& part) {
    // Cut at whole pixels of the copy as SDL places it, so each piece's pixels are the whole copy's.
    const float x = std::trunc(c.dst.x), y = std::trunc(c.dst.y);
    const int w = c.src.w, h = c.src.h;
    for (int i = 0; i < part.count; ++i) {
        const Occlusion::Piece& piece = part.pieces[size_t(i)];
        const int x0 = int(std::lround(piece.left * float(w))), x1 = int(std::lround(piece.right * float(w)));
        const int y0 = int(std::lround(piece.top * float(h))), y1 = int(std::lround(piece.bottom * float(h)));
        if (x1 <= x0 || y1 <= y0) continue;
        copy({c.texture,
              {c.src.x + x0, c.src.y + y0, x1 - x0, y1 - y0},
              {x + float(x0), y + float(y0), float(x1 - x0), float(y1 - y0)},
              0,
              {},
              SDL_FLIP_NONE});
    }
}

// Fits the sprite whole and centred into the box without distorting it: 2 by 1 units in a 100 by
// 100 box give k = min(50, 100) = 50, so it is drawn 100 by 50, starting 25 down.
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
            // A cached texture keeps the alpha of its last copy, so it is made opaque again here.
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

// Makes the cache at first use. When no font is found the error is noted and the cache is made all
// the same, with an empty path, so the search is not repeated.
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

void FrameRenderer::copy(SDL_Texture* texture, const SDL_Rect& src, const Placement& at) {
    copy({texture, src, at.dst, at.angle, at.centre, at.flip});
}

void FrameRenderer::copy(const Copy& c) {
    if (copies_) copies_->push_back(c);
    countFilled(c.dst, c.angle, c.centre);
    if (c.angle == 0 && c.flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer_, c.texture, &c.src, &c.dst);
    else SDL_RenderCopyExF(renderer_, c.texture, &c.src, &c.dst, c.angle, &c.centre, c.flip);
}

void FrameRenderer::countFilled(const SDL_FRect& dst, double angle, const SDL_FPoint& centre) {
    SDL_Rect box{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
    if (angle != 0) {
        // A turned copy fills at most its own area, within the box around its turned corners.
        const double rad = angle * 3.14159265358979 / 180, cs = std::cos(rad), sn = std::sin(rad);
        const double px = dst.x + centre.x, py = dst.y + centre.y;
        double x0 = px, x1 = px, y0 = py, y1 = py;
        constexpr double kCorners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (const auto& corner : kCorners) {
            const double lx = dst.x + corner[0] * dst.w - px, ly = dst.y + corner[1] * dst.h - py;
            const double x = px + lx * cs - ly * sn, y = py + lx * sn + ly * cs;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
        box = {int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1 - std::floor(x0))),
               int(std::ceil(y1 - std::floor(y0)))};
    }
    SDL_Rect in;
    if (SDL_IntersectRect(&box, &clipNow_, &in) != SDL_TRUE) return;
    filled_ += std::min(uint64_t(in.w) * uint64_t(in.h), uint64_t(std::ceil(double(dst.w) * dst.h)));
}

void FrameRenderer::noteOverlayText(std::string_view text, const SDL_FRect& dst, int linePx) {
    // The words are copied into the record, as there is no text mesh to point to.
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
