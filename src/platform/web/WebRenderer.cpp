/*
 * Builds each frame as flat lists of quads in canvas pixels, then passes them to the page in one
 * call. draw() empties the lists and goes through the cameras back to front in list order, then
 * the notice, the ad and the waiting bar, so what is added later lies on top. Sprites, texts and
 * plain rectangles all end in quad(), which places, cuts and culls them against `clip_` and joins
 * them into runs; callers must therefore set `clip_` first. Textures live on the page's side and
 * are known here by number: atlas pages are asked for until they come, texts are kept in a cache
 * by content. present() compares the finished lists with those last drawn and runs before old
 * texts are freed.
 */
#include "WebRenderer.h"

#include <algorithm>
#include <cmath>

#include "WebBridge.h"
#include "platform/common/ProgressNotice.h"

namespace plat {

namespace {
// text() caps the line height here, which bounds the size of one text's texture whatever the
// camera's zoom.
constexpr int kMaxLinePx = 400;
constexpr uint64_t kTextFrames = 120;  // a text unused this long lets go of its texture
}  // namespace

// `why` may be null; it is written only on failure.
bool WebRenderer::open(std::string* why) {
    if (plovrin_gl_open() == 0) {
        if (why) *why = "this browser has no WebGL";
        return false;
    }
    return true;
}

void WebRenderer::draw(eng::Engine& engine) {
    // Counted before anything is drawn, since text() stamps what it uses with this number and
    // forgetOldTexts() measures age by it.
    ++frame_;
    if (pages_.empty())
        for (const eng::AtlasPage& page : engine.resources().atlasPages()) {
            // A page's number is its place in `pages_`, and the same number is in
            // SpriteInfo::page, so the order of atlasPages() must be kept.
            plovrin_page_add(int(pages_.size()), page.file.c_str());
            pages_.push_back({0, float(page.width), float(page.y), float(page.height)});
        }
    // Set again by atlasQuad() during this frame if a page is still missing, so one frame with all
    // its pages ends the wait.
    waiting_ = false;
    plovrin_canvas_size(&width_, &height_);
    list_.collect(engine);
    eng::Screen* screen = engine.services().screen;
    box_ = Letterbox::fit(screen ? screen->size() : eng::Vec2{1280, 720}, float(width_), float(height_));
    // The scene carries on into the bars beside the design frame, as in the window; only controls keep to the frame.
    viewClip_ = {0, 0, float(width_), float(height_)};
    // Emptied here and not after present(), because quadsLastFrame() and drawCallsLastFrame() read
    // them between frames.
    vertices_.clear();
    wholes_.clear();
    runs_.clear();
    covered_ = 0;
    clearColour_ = {0, 0, 0, 255};
    clip_ = viewClip_;
    for (const eng::Camera* cam : list_.cameras()) drawCamera(engine, *cam);
    // A default Clip has width -1, which means no scissor.
    clip_ = Clip{};
    if (engine.services().store) drawNotice(progressNotice(engine.store()));
    // The house ad covers the whole page, bars included.
    clip_ = Clip{};
    if (ads_ && ads_->overlay().visible) drawAd(engine.resources(), ads_->overlay());
    // Comes after everything that can call atlasQuad(), the ad's picture included, since only then
    // is `waiting_` final.
    if (waiting_) drawWaiting();
    present();
    // After present(), so that no texture is freed while this frame's runs still name it.
    forgetOldTexts();
    if (!firstFrameTold_) {
        firstFrameTold_ = true;
        plovrin_first_frame();
    }
}

void WebRenderer::present() {
    // A texture made since (a page come in, a text drawn again under a freed one's number) may change what the
    // same quads show.
    const int made = plovrin_textures_made();
    // Everything handed to plovrin_gl_draw must take part in this comparison; an input left out
    // could change without the canvas being redrawn.
    drew_ = !(shown_.width == width_ && shown_.height == height_ && shown_.texturesMade == made &&
              shown_.clear == clearColour_ && shown_.vertices == vertices_ && shown_.wholes == wholes_ &&
              shown_.runs == runs_);
    if (!drew_) return;
    // The page reads the lists as plain numbers: 8 floats for each Whole and 7 ints for each Run.
    // A change to the fields of Vertex, Whole or Run has to be matched on the page's side.
    plovrin_gl_draw(width_, height_, clearColour_.r, clearColour_.g, clearColour_.b, vertices_.data(),
                    reinterpret_cast<const float*>(wholes_.data()), int(vertices_.size()),
                    runs_.empty() ? nullptr : reinterpret_cast<const int*>(runs_.data()), int(runs_.size()));
    shown_.width = width_;
    shown_.height = height_;
    shown_.texturesMade = made;
    shown_.clear = clearColour_;
    // assign() reuses the room the copies already have, so a steady scene allocates nothing here.
    shown_.vertices.assign(vertices_.begin(), vertices_.end());
    shown_.wholes.assign(wholes_.begin(), wholes_.end());
    shown_.runs.assign(runs_.begin(), runs_.end());
}

void WebRenderer::drawCamera(eng::Engine& engine, const eng::Camera& cam) {
    // The size is a divisor in the projection below, and half the camera's height in world units.
    // With a frame 720 high, a scale of 1.5 and a size of 5, a unit is 1.5 * 720 / 10 = 108
    // pixels.
    if (cam.orthographicSize <= 0) return;
    clip_ = viewClip_;
    // An opaque clear before anything is drawn is the canvas's own clear colour, which fills nothing.
    if (cam.clears && vertices_.empty() && cam.background.a == 255 && !everything_) clearColour_ = cam.background;
    else if (cam.clears) fill(viewClip_.x, viewClip_.y, viewClip_.w, viewClip_.h, cam.background);
    eng::Vec3 at = cam.gameObject().position();
    Projection p{box_.x + box_.width() * 0.5f, box_.y + box_.height() * 0.5f,
                 box_.scale * box_.frame.y / (2 * cam.orthographicSize), at.xy()};
    const std::vector<DrawItem>& items = list_.items(cam.view);
    // The parts are read by the same index as the items, so the two lists must stay in step.
    occlusion_.find(items, engine.resources());
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        const Occlusion::Part& part = occlusion_.parts()[i];
        if (part.hidden() && !everything_) continue;
        clip_ = viewClip_;
        if (item.masked && !maskClip(item.mask, p, &clip_)) continue;
        // A null part means the sprite is drawn whole, in one quad.
        if (item.sprite) drawSprite(engine.resources(), item, everything_ || part.whole() ? nullptr : &part, p);
        else drawText(item, p);
    }
}

// World y goes up and canvas y down, so the area's top gives the smaller y. Edges are rounded to
// whole pixels because a Run keeps its scissor as ints.
bool WebRenderer::maskClip(const eng::Rect& area, const Projection& p, Clip* out) const {
    if (area.empty()) return false;
    const auto px = [&](float x) { return std::round(p.centreX + (x - p.camera.x) * p.pixelsPerUnit); };
    const auto py = [&](float y) { return std::round(p.centreY - (y - p.camera.y) * p.pixelsPerUnit); };
    const float x0 = std::max(px(area.left), viewClip_.x), x1 = std::min(px(area.right), viewClip_.x + viewClip_.w);
    const float y0 = std::max(py(area.top), viewClip_.y), y1 = std::min(py(area.bottom), viewClip_.y + viewClip_.h);
    // Must return before `out` is written: a negative width would be taken as no clip, and the
    // masked item would show everywhere.
    if (x1 <= x0 || y1 <= y0) return false;
    *out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void WebRenderer::drawSprite(const eng::Resources& resources, const DrawItem& item, const Occlusion::Part* part,
                             const Projection& p) {
    const eng::SpriteRenderer& sr = *item.sprite;
    if (sr.color.a == 0) return;
    const eng::SpriteInfo* info = resources.sprite(sr.sprite);
    if (!info || info->atlasW <= 0 || info->atlasH <= 0) return;
    eng::Vec3 scale = item.object->lossyScale();
    // A flip and a negative scale cancel out: flipX with a scale of -2 gives 2, which is not
    // mirrored.
    float sx = sr.flipX ? -scale.x : scale.x;
    float sy = sr.flipY ? -scale.y : scale.y;
    float w = info->size.x * std::fabs(sx) * p.pixelsPerUnit;
    float h = info->size.y * std::fabs(sy) * p.pixelsPerUnit;
    if (w < 0.5f || h < 0.5f) return;
    eng::Vec3 at = item.object->position();
    const float ox = p.centreX + (at.x - p.camera.x) * p.pixelsPerUnit,
                oy = p.centreY - (at.y - p.camera.y) * p.pixelsPerUnit;
    if (!part) {
        atlasQuad(*info, ox, oy, w, h, info->pivot, item.object->angle(), sx < 0, sy < 0, sr.color);
        return;
    }
    // The pieces share the whole sprite's origin, size and pivot, and quad() cuts each from it, so
    // they land exactly where the whole would.
    for (int i = 0; i < part->count; ++i)
        atlasQuad(*info, ox, oy, w, h, info->pivot, item.object->angle(), sx < 0, sy < 0, sr.color,
                  part->pieces[size_t(i)]);
}

bool WebRenderer::atlasQuad(const eng::SpriteInfo& info, float ox, float oy, float w, float h, eng::Vec2 pivot,
                            float angle, bool mirrorX, bool mirrorY, eng::Color c, const Occlusion::Piece& piece) {
    // A page number out of range is dropped without setting `waiting_`, as the game would
    // otherwise wait for a page that cannot come.
    if (info.page < 0 || size_t(info.page) >= pages_.size()) return false;
    Page& page = pages_[size_t(info.page)];
    // Asked again at each use until the page gives a number other than 0, then remembered. 0 must
    // not reach quad(), where it is kWhite.
    if (!page.texture) page.texture = plovrin_page_texture(info.page);
    if (!page.texture) {
        waiting_ = true;
        return false;
    }
    if (page.width <= 0 || page.height <= 0) return false;
    // atlasY counts from the top of the whole atlas, the page starting at page.y. With page.y
    // 2048, a height of 1024 and atlasY 2304, top is 256 and v starts at 0.25.
    const float top = float(info.atlasY) - page.y;
    quad(page.texture, ox, oy, w, h, pivot, angle, mirrorX, mirrorY, info.atlasX / page.width, top / page.height,
         (info.atlasX + info.atlasW) / page.width, (top + info.atlasH) / page.height, c, piece);
    return true;
}

// While a page the frame needs is on its way the game waits for it; a bar along the bottom of the frame shows
// how far it has come.
void WebRenderer::drawWaiting() {
    const float w = box_.frame.x * 0.5f, h = box_.frame.y * 0.012f, x = box_.frame.x * 0.25f, y = box_.frame.y * 0.9f;
    // The dark backing sticks out half the bar's height on every side. In a 1280x720 frame the bar
    // is 640 wide and 8.64 high at (320, 648), and the backing reaches 4.32 beyond it.
    fillFrame({x - h * 0.5f, y - h * 0.5f, w + h, h * 2}, {0, 0, 0, 160});
    fillFrame({x, y, w, h}, {60, 60, 60, 255});
    fillFrame({x, y, w * std::clamp(plovrin_pages_progress(), 0.0f, 1.0f), h}, {111, 195, 90, 255});
}

void WebRenderer::drawText(const DrawItem& item, const Projection& p) {
    const eng::TextMesh& tm = *item.text;
    if (tm.color.a == 0) return;
    eng::Vec3 scale = item.object->lossyScale();
    // The stretch below divides by scale.y.
    if (scale.y == 0) return;
    auto linePx = static_cast<int>(std::lround(tm.characterSize * std::fabs(scale.y) * p.pixelsPerUnit));
    if (linePx < 1) return;
    const Text* t = text(tm.text, linePx, tm.anchor, tm.color);
    // A line wider than the text may be is drawn again at the size that fits.
    const float stretch = std::fabs(scale.x / scale.y), widest = tm.maxWidth * std::fabs(scale.x) * p.pixelsPerUnit;
    if (t && tm.maxWidth > 0 && t->w * stretch > widest + 0.5f) {
        // Width grows about in line with the line height: at 40 px a text 300 wide that may take
        // 200 is made again at floor(40 * 200 / 300) = 26 px. The half pixel allowed above keeps
        // rounding from causing a second texture.
        const auto fitPx = static_cast<int>(std::floor(linePx * widest / (t->w * stretch)));
        if (fitPx < 1) return;
        t = text(tm.text, fitPx, tm.anchor, tm.color);
    }
    if (!t) return;
    // Drawn at its own height; only a wider or narrower x scale stretches it.
    float w = t->w * stretch;
    float pivotX = tm.anchor == eng::TextAnchor::Left ? 0.0f : tm.anchor == eng::TextAnchor::Right ? 1.0f : 0.5f;
    eng::Vec3 at = item.object->position();
    // The texture already holds the text's colour, so the quad is white and brings only the alpha.
    quad(t->texture, p.centreX + (at.x - p.camera.x) * p.pixelsPerUnit,
         p.centreY - (at.y - p.camera.y) * p.pixelsPerUnit, w, float(t->h), {pivotX, 0.5f}, item.object->angle(),
         scale.x < 0, scale.y < 0, 0, 0, 1, 1, {255, 255, 255, tm.color.a});
}

void WebRenderer::quad(int texture, float ox, float oy, float w, float h, eng::Vec2 pivot, float angle, bool mirrorX,
                       bool mirrorY, float u0, float v0, float u1, float v1, eng::Color c,
                       const Occlusion::Piece& piece) {
    // Mirroring happens about the pivot, so a mirrored quad has its pivot on the other side.
    const float cx = (mirrorX ? 1 - pivot.x : pivot.x) * w, cy = (mirrorY ? pivot.y : 1 - pivot.y) * h;
    // Whole turns are taken off so that 360 degrees counts as unturned and can still be cut to a
    // piece.
    angle = std::fmod(angle, 360.0f);
    // No corner is farther from a pivot inside the quad than its diagonal, so this radius bounds
    // it at any angle. 0 also serves below as the mark of an unturned quad.
    const float reach = std::fabs(angle) < 1e-3f ? 0 : std::hypot(w, h);
    if (mirrorX) std::swap(u0, u1);
    if (mirrorY) std::swap(v0, v1);
    // The game's angles turn anticlockwise with y up; on the y-down canvas that is a turn by -angle.
    const float rad = -angle * 3.14159265f / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
    // Takes a corner relative to the pivot, turns it and moves it to (ox, oy).
    auto corner = [&](float lx, float ly, float u, float v) {
        return Vertex{ox + lx * cs - ly * sn, oy + lx * sn + ly * cs, u, v, c.r, c.g, c.b, c.a};
    };
    // The part of an unturned quad to draw: its corners and its picture cut alike.
    float x0 = -cx, y0 = -cy, x1 = w - cx, y1 = h - cy;
    // Taken before the cut below, so each piece of a sprite carries the same whole rectangle.
    const Vertex wholeFrom = corner(x0, y0, u0, v0), wholeTo = corner(x1, y1, u1, v1);
    const Whole whole{u0, v0, u1, v1, wholeFrom.x, wholeFrom.y, wholeTo.x, wholeTo.y};
    if (!reach && (piece.left > 0 || piece.top > 0 || piece.right < 1 || piece.bottom < 1)) {
        // Piece fractions run from the left and top as seen on the canvas, mirroring being already
        // in u and v. With w 200, cx 100 and a piece from 0.25 to 0.75, x runs from -50 to 50, and
        // a u range of 0.5 to 0.6 becomes 0.525 to 0.575.
        x0 = -cx + piece.left * w, x1 = -cx + piece.right * w, y0 = -cy + piece.top * h, y1 = -cy + piece.bottom * h;
        const float du = u1 - u0, dv = v1 - v0, uStart = u0, vStart = v0;
        u0 = uStart + piece.left * du, u1 = uStart + piece.right * du;
        v0 = vStart + piece.top * dv, v1 = vStart + piece.bottom * dv;
    }
    const float left = reach ? ox - reach : ox + x0, top = reach ? oy - reach : oy + y0;
    const float right = reach ? ox + reach : ox + x1, bottom = reach ? oy + reach : oy + y1;
    if (clip_.w >= 0 && (left > clip_.x + clip_.w || top > clip_.y + clip_.h || right < clip_.x || bottom < clip_.y))
        return;
    // What the quad fills, as far as its box inside the clip tells (a turned quad's box is more than it fills).
    const float cl = clip_.w >= 0 ? clip_.x : 0, ct = clip_.w >= 0 ? clip_.y : 0;
    const float cr = clip_.w >= 0 ? clip_.x + clip_.w : float(width_),
                cb = clip_.w >= 0 ? clip_.y + clip_.h : float(height_);
    const float fillW = std::min(right, cr) - std::max(left, cl), fillH = std::min(bottom, cb) - std::max(top, ct);
    // A turned quad's bounding box can be far larger than the quad, so its own area is the upper
    // limit.
    if (fillW > 0 && fillH > 0) covered_ += reach ? std::min(fillW * fillH, w * h) : fillW * fillH;
    const Vertex a = corner(x0, y0, u0, v0), b = corner(x1, y0, u1, v0), d = corner(x0, y1, u0, v1),
                 e = corner(x1, y1, u1, v1);
    const int first = int(vertices_.size());
    // Two triangles, six vertices a quad: quadsLastFrame() divides by six, and entry i of
    // `wholes_` belongs to vertices 6i to 6i + 5.
    vertices_.insert(vertices_.end(), {a, b, d, b, e, d});
    wholes_.push_back(whole);
    const Run run{texture, first, 6, int(clip_.x), int(clip_.y), int(clip_.w), int(clip_.h)};
    Run* last = runs_.empty() ? nullptr : &runs_.back();
    // Only the last run may grow, as joining an earlier one would change what lies on top.
    // Textures 5, 5, 7, 5 under one clip give three runs.
    if (last && last->texture == texture && last->clipX == run.clipX && last->clipY == run.clipY &&
        last->clipW == run.clipW && last->clipH == run.clipH)
        last->count += 6;
    else runs_.push_back(run);
}

void WebRenderer::fill(float x, float y, float w, float h, eng::Color c) {
    // With y up, pivot (0, 1) is the top left corner, so (x, y) is where the rectangle starts.
    quad(kWhite, x, y, w, h, {0, 1}, 0, false, false, 0, 0, 1, 1, c);
}

const WebRenderer::Text* WebRenderer::text(const std::string& s, int linePx, eng::TextAnchor anchor, eng::Color c) {
    linePx = std::clamp(linePx, 1, kMaxLinePx);
    // Alpha is left out of the key, so a fading text keeps one texture through the whole fade.
    TextKey key{s, linePx, int(anchor), uint32_t(c.r << 16 | c.g << 8 | c.b)};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Text t;
        // A failed text, with a negative texture, is cached too, so the page is not asked for it
        // again each frame.
        t.texture = plovrin_text_make(s.c_str(), linePx, int(anchor), c.r, c.g, c.b, &t.w, &t.h);
        it = texts_.emplace(std::move(key), t).first;
    }
    it->second.usedAt = frame_;
    // The pointer stays good as other texts are added, since map entries do not move, but not past
    // forgetOldTexts().
    return it->second.texture >= 0 ? &it->second : nullptr;
}

void WebRenderer::forgetOldTexts() {
    // The sweep runs every 60th frame, so a text last used at frame 100 outlives the sweeps at 120
    // and 180 and goes at 240, when its age is 140.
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
    // `linePx` and the centre are in design-frame units; the text is made at its size in canvas
    // pixels so that it stays sharp.
    const Text* t = text(s, std::max(1, int(linePx * box_.scale)), eng::TextAnchor::Center, c);
    if (!t) return;
    eng::Vec2 at = box_.toOutput({cx, cy});
    quad(t->texture, at.x, at.y, float(t->w), float(t->h), {0.5f, 0.5f}, 0, false, false, 0, 0, 1, 1,
         {255, 255, 255, c.a});
}

// The line that says progress is not being saved, on its strip along the top of the frame, as the window draws it.
void WebRenderer::drawNotice(const std::string& notice) {
    if (notice.empty()) return;
    const NoticeStrip n = noticeStrip(box_.frame);
    fillFrame({n.x, n.y, n.w, n.h}, kNoticeColour);
    const Text* t = text(notice, std::max(1, int(n.line * box_.scale)), eng::TextAnchor::Center, {255, 255, 255, 255});
    if (!t || t->w <= 0) return;
    // Shrinks a long notice to 96% of the strip and never enlarges a short one: on a strip 1000
    // pixels wide, a text of 1200 is drawn at 0.8.
    const float fit = std::min(1.0f, n.w * box_.scale * 0.96f / float(t->w));
    eng::Vec2 at = box_.toOutput({n.x + n.w / 2, n.y + n.h / 2});
    quad(t->texture, at.x, at.y, t->w * fit, t->h * fit, {0.5f, 0.5f}, 0, false, false, 0, 0, 1, 1,
         {255, 255, 255, 255});
}

void WebRenderer::fillFrame(const LocalAdNetwork::Rect& r, eng::Color c) {
    eng::Vec2 a = box_.toOutput({r.x, r.y});
    fill(a.x, a.y, r.w * box_.scale, r.h * box_.scale, c);
}

// The house ad as the window draws it, on the network's own card layout: the promoted character's picture,
// its headline, a rewarded video's countdown as a filling bar, and the close button where presses go.
void WebRenderer::drawAd(const eng::Resources& resources, const LocalAdNetwork::Overlay& ad) {
    const LocalAdNetwork::Card c = LocalAdNetwork::cardLayout(box_.frame);
    fill(0, 0, float(width_), float(height_), {18, 22, 40, 235});  // the shade covers the bars too
    fillFrame(c.card, {255, 214, 74, 255});
    const float rim = c.line * 0.3f;
    // Laid over the first card, this leaves a border `rim` wide showing on each side.
    fillFrame({c.card.x + rim, c.card.y + rim, c.card.w - 2 * rim, c.card.h - 2 * rim}, {250, 247, 236, 255});
    const float mid = c.card.x + c.card.w / 2;
    textAt("PLOVRIN", mid, c.titleY, c.line * 1.2f, {230, 90, 40, 255});
    if (const eng::SpriteInfo* info = resources.sprite(ad.promo.picture); info && info->atlasW > 0) {
        // A sprite without a size counts as 1x1, which keeps the division below from being by
        // zero.
        const eng::Vec2 size = info->size.x > 0 && info->size.y > 0 ? info->size : eng::Vec2{1, 1};
        // The smaller ratio keeps the picture's proportions: a 2x4 sprite in a 200x300 box takes
        // min(100, 75) = 75 and comes out 150x300.
        const float k = std::min(c.picture.w / size.x, c.picture.h / size.y);
        eng::Vec2 centre = box_.toOutput({c.picture.x + c.picture.w / 2, c.picture.y + c.picture.h / 2});
        atlasQuad(*info, centre.x, centre.y, size.x * k * box_.scale, size.y * k * box_.scale, {0.5f, 0.5f}, 0, false,
                  false, {255, 255, 255, 255});
    }
    textAt(ad.promo.name.empty() ? "New characters every day" : "Meet " + ad.promo.name + "!", mid, c.nameY, c.line,
           {40, 40, 60, 255});
    textAt(ad.headline, mid, c.headlineY, c.line * 0.6f, {80, 80, 100, 255});
    if (ad.kind == eng::AdKind::Rewarded) {
        fillFrame(c.bar, {205, 200, 185, 255});
        LocalAdNetwork::Rect done = c.bar;
        // An earned reward fills the bar whatever `watched` says, so it agrees with the line of
        // text under the same condition.
        done.w = c.bar.w * (ad.rewardEarned ? 1.0f : std::clamp(ad.watched, 0.0f, 1.0f));
        fillFrame(done, {60, 170, 90, 255});
        textAt(ad.rewardEarned ? "Reward earned! Close to collect"
                               : "Reward in " + std::to_string(ad.secondsLeft) + " s",
               c.bar.x + c.bar.w / 2, c.countdownY, c.line * 0.6f, {40, 120, 60, 255});
    }
    fillFrame(c.close, {60, 60, 70, 255});
    textAt("X", c.close.x + c.close.w / 2, c.close.y + c.close.h / 2, c.close.h * 0.7f, {250, 250, 250, 255});
}

}  // namespace plat
