/*
 * Draws one frame into a SoftwareFrame while its FrameRenderer records every draw, then turns each
 * record into pieces measured in design-frame pixels. A record's quad is narrowed to its ink for
 * texts, cut by its mask, and followed by a piece for each visible run of words painted into the
 * sprite. The DrawnPiece methods later map between those frame pixels and the sprite's image
 * pixels. Pieces share the painted areas they point to, but hold bare pointers to engine objects
 * and sprite data, so they are usable only while those live.
 */
#include "DrawnLayout.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "platform/common/Letterbox.h"
#include "SoftwareFrame.h"

namespace plat {

// The wrapped form wins because it is what was drawn. The result is a reference into the piece or
// what it points to; the static empty string gives a plain sprite something to refer to.
const std::string& DrawnPiece::reads() const {
    static const std::string none;
    if (!wrapped.empty()) return wrapped;
    return text ? text->text : words ? words->text : overlay.empty() ? none : overlay;
}

// Cuts `where` to the whole box, not to `shown`, so masks do not change the count. No overlap
// gives the default count.
PaintedArea::Count DrawnPiece::paintedUnder(const FrameBox& where) const {
    const FrameBox in{std::max(where.x0, box.x0), std::max(where.y0, box.y0), std::min(where.x1, box.x1),
                      std::min(where.y1, box.y1)};
    if (in.width() <= 0 || in.height() <= 0) return {};
    // One of one: without pixel data the overlap counts as fully painted, whatever its size.
    if (!painted) return {1, 1};
    // Frame pixels to image pixels, the image mirrored as the quad shows it.
    const float kx = painted->width() / box.width(), ky = painted->height() / box.height();
    float x0 = (in.x0 - box.x0) * kx, x1 = (in.x1 - box.x0) * kx;
    float y0 = (in.y0 - box.y0) * ky, y1 = (in.y1 - box.y0) * ky;
    // Both ends swap as they mirror, which keeps x0 below x1: in an image 100 wide, 10 to 30
    // becomes 70 to 90. The pair is built from the old values before either is overwritten.
    if (mirrorX) std::tie(x0, x1) = std::pair(painted->width() - x1, painted->width() - x0);
    if (mirrorY) std::tie(y0, y1) = std::pair(painted->height() - y1, painted->height() - y0);
    return painted->under(x0, y0, x1, y1);
}

FrameBox DrawnPiece::paintedBox() const {
    FrameBox b = box;
    if (painted) {
        const SDL_Rect r = painted->bounds();
        if (r.w <= 0) return {};
        const float kx = box.width() / painted->width(), ky = box.height() / painted->height();
        // A painted part at x 5, 10 wide, in an image 40 wide starts at 40 - 5 - 10 = 25 when
        // mirrored.
        const int x0 = mirrorX ? painted->width() - r.x - r.w : r.x, y0 = mirrorY ? painted->height() - r.y - r.h : r.y;
        b = {box.x0 + x0 * kx, box.y0 + y0 * ky, box.x0 + (x0 + r.w) * kx, box.y0 + (y0 + r.h) * ky};
    }
    // Where the paint lies wholly outside `shown`, x1 can come out below x0, so emptiness is
    // width() or height() <= 0, not a zero box.
    return {std::max(b.x0, shown.x0), std::max(b.y0, shown.y0), std::min(b.x1, shown.x1), std::min(b.y1, shown.y1)};
}

bool drawnLayout(eng::Engine& engine, int width, int height, std::vector<DrawnPiece>& out, std::string* error,
                 const LocalAdNetwork::Overlay* ad) {
    // Pieces are added only after the last error check, so `out` is empty whenever this returns
    // false.
    out.clear();
    SoftwareFrame frame(width, height);
    if (!frame.ok()) {
        if (error) *error = frame.error();
        return false;
    }
    std::vector<FrameRenderer::Drawn> drawn;
    frame.frameRenderer()->recordInto(&drawn);
    frame.draw(engine);
    if (ad) {
        // The game's frame is drawn first, as in the window, but its records are dropped so that
        // only the card's remain.
        drawn.clear();
        frame.drawAd(engine, *ad);
    }
    // `drawn` is destroyed before `frame`, so the renderer must not keep its address.
    frame.frameRenderer()->recordInto(nullptr);
    if (!frame.error().empty()) {
        if (error) *error = frame.error();
        return false;
    }

    eng::Screen* screen = engine.services().screen;
    // The same fit and the same 1280x720 fallback as FrameRenderer::render uses; with another fit
    // the recorded positions would map to the wrong place.
    Letterbox box = Letterbox::fit(screen ? screen->size() : eng::Vec2{1280, 720}, float(width), float(height));
    auto toFrame = [&](float x0, float y0, float x1, float y1) {
        eng::Vec2 a = box.toFrame({x0, y0}), b = box.toFrame({x1, y1});
        return FrameBox{a.x, a.y, b.x, b.y};
    };
    TextCache& texts = frame.frameRenderer()->texts();
    const SpriteSheet& sheet = frame.frameRenderer()->sprites();
    std::map<std::string, std::shared_ptr<const PaintedArea>, std::less<>> areas;  // each sprite counted once
    auto paintedOf = [&](const eng::SpriteInfo* info) -> std::shared_ptr<const PaintedArea> {
        if (!sheet.inAtlas(info)) return nullptr;
        auto& area = areas[info->name];
        if (!area)
            area = std::make_shared<PaintedArea>(sheet.atlas(),
                                                 SDL_Rect{info->atlasX, info->atlasY, info->atlasW, info->atlasH});
        return area;
    };
    for (const FrameRenderer::Drawn& d : drawn) {
        // Filled by position, so the order must follow DrawnPiece's fields. The box starts as the
        // whole quad and `shown` is set further down.
        DrawnPiece piece{d.object, d.sprite,     d.text,
                         nullptr,  d.overlay,    toFrame(d.dst.x, d.dst.y, d.dst.x + d.dst.w, d.dst.y + d.dst.h),
                         {},       d.angle != 0, nullptr,
                         false,    false,        d.linePx,
                         d.wrapped};
        // Recorded clips are in output pixels, like dst. An unmasked draw gets bounds so wide that
        // cutting to them changes nothing.
        const FrameBox clip = d.masked ? toFrame(float(d.clip.x), float(d.clip.y), float(d.clip.x + d.clip.w),
                                                 float(d.clip.y + d.clip.h))
                                       : FrameBox{-1e9f, -1e9f, 1e9f, 1e9f};
        auto shownPart = [&](const FrameBox& b) {
            return FrameBox{std::max(b.x0, clip.x0), std::max(b.y0, clip.y0), std::min(b.x1, clip.x1),
                            std::min(b.y1, clip.y1)};
        };
        if (!piece.reads().empty()) {
            // The quad is the rendered image stretched onto dst; its glyphs sit inside it.
            SDL_Rect ink;
            int imageW = 0, imageH = 0;
            const eng::TextAnchor align = d.text ? d.text->anchor : eng::TextAnchor::Center;
            if (!texts.inkBounds(piece.reads(), d.linePx, align, &ink, &imageW, &imageH)) continue;  // blanks
            // Ink is measured in the rendered image's pixels: an image 200 wide drawn 100 wide
            // gives 0.5, so ink starting at 20 lands 10 pixels into the quad.
            float sx = d.dst.w / float(imageW), sy = d.dst.h / float(imageH);
            piece.box = toFrame(d.dst.x + ink.x * sx, d.dst.y + ink.y * sy, d.dst.x + (ink.x + ink.w) * sx,
                                d.dst.y + (ink.y + ink.h) * sy);
        }
        piece.shown = shownPart(piece.box);
        if (piece.shown.width() <= 0 || piece.shown.height() <= 0) continue;  // wholly masked
        const eng::SpriteInfo* info = d.sprite ? engine.resources().sprite(d.sprite->sprite) : nullptr;
        if (info) {
            const eng::Vec3 scale = d.object->lossyScale();
            piece.painted = paintedOf(info);
            // A flip and a negative scale cancel out, as in FrameRenderer::prepareSprite: flipX
            // with a scale of -2 shows the image unmirrored.
            piece.mirrorX = d.sprite->flipX != (scale.x < 0);
            piece.mirrorY = d.sprite->flipY != (scale.y < 0);
        }
        out.push_back(piece);
        if (!info) continue;
        for (const eng::SpriteInfo::Words& w : info->words) {
            // A mirrored sprite shows its words mirrored, on the other side of its quad.
            float fx0 = d.sprite->flipX ? 1 - w.x1 : w.x0, fx1 = d.sprite->flipX ? 1 - w.x0 : w.x1;
            float fy0 = d.sprite->flipY ? 1 - w.y1 : w.y0, fy1 = d.sprite->flipY ? 1 - w.y0 : w.y1;
            DrawnPiece words = piece;
            // `w` is a reference into the sprite's own list, so the pointer outlasts this loop.
            words.words = &w;
            // The copy inherited the sprite's painted area; without it the words count as painting
            // their whole box.
            words.painted = nullptr;
            words.box = toFrame(d.dst.x + fx0 * d.dst.w, d.dst.y + fy0 * d.dst.h, d.dst.x + fx1 * d.dst.w,
                                d.dst.y + fy1 * d.dst.h);
            words.shown = shownPart(words.box);
            if (words.shown.width() > 0 && words.shown.height() > 0) out.push_back(words);
        }
    }
    return true;
}

}  // namespace plat
