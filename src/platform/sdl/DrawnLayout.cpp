/*
 * Draws the engine's frame offscreen with recording on, then maps the recorded quads from output
 * pixels back to the design frame. A text's quad is narrowed to its ink, each box is cut by its
 * mask, and pieces with nothing left are dropped. The pieces point into the engine's objects and
 * sprite data, so they are usable only while those live.
 */
#include "DrawnLayout.h"

#include <algorithm>

#include "platform/common/Letterbox.h"
#include "SoftwareFrame.h"

namespace plat {

const std::string& DrawnPiece::reads() const {
    static const std::string none;
    // A plain sprite gets the static empty string, because a reference to a temporary would not
    // outlive the call.
    return text ? text->text : words ? words->text : overlay.empty() ? none : overlay;
}

bool drawnLayout(eng::Engine& engine, int width, int height, std::vector<DrawnPiece>& out, std::string* error,
                 const LocalAdNetwork::Overlay* ad) {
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
        drawn.clear();
        frame.drawAd(engine, *ad);
    }
    // The renderer holds a pointer to this local vector, so it is unhooked before any later
    // return.
    frame.frameRenderer()->recordInto(nullptr);
    if (!frame.error().empty()) {
        if (error) *error = frame.error();
        return false;
    }

    eng::Screen* screen = engine.services().screen;
    // Must match the fit in FrameRenderer::render(), fallback size included, or the boxes would
    // map back to the wrong place.
    Letterbox box = Letterbox::fit(screen ? screen->size() : eng::Vec2{1280, 720}, float(width), float(height));
    auto toFrame = [&](float x0, float y0, float x1, float y1) {
        eng::Vec2 a = box.toFrame({x0, y0}), b = box.toFrame({x1, y1});
        return FrameBox{a.x, a.y, b.x, b.y};
    };
    TextCache& texts = frame.frameRenderer()->texts();
    for (const FrameRenderer::Drawn& d : drawn) {
        DrawnPiece piece{d.object, d.sprite, d.text, nullptr, d.overlay,
                         toFrame(d.dst.x, d.dst.y, d.dst.x + d.dst.w, d.dst.y + d.dst.h), {}, d.angle != 0};
        // An unmasked quad gets a clip far larger than any output, so shownPart() needs no special
        // case.
        const FrameBox clip = d.masked ? toFrame(float(d.clip.x), float(d.clip.y), float(d.clip.x + d.clip.w),
                                                 float(d.clip.y + d.clip.h))
                                       : FrameBox{-1e9f, -1e9f, 1e9f, 1e9f};
        auto shownPart = [&](const FrameBox& b) {
            return FrameBox{std::max(b.x0, clip.x0), std::max(b.y0, clip.y0), std::min(b.x1, clip.x1), std::min(b.y1, clip.y1)};
        };
        if (!piece.reads().empty()) {
            // The quad is the rendered image stretched onto dst; its glyphs sit inside it.
            SDL_Rect ink;
            int imageW = 0, imageH = 0;
            const eng::TextAnchor align = d.text ? d.text->anchor : eng::TextAnchor::Center;
            if (!texts.inkBounds(piece.reads(), d.linePx, align, &ink, &imageW, &imageH)) continue;  // blanks
            // Ink is measured in image pixels: an image 100 wide drawn 50 wide has factor 0.5, so
            // ink starting at 20 lands 10 from the quad's left edge.
            float sx = d.dst.w / float(imageW), sy = d.dst.h / float(imageH);
            piece.box = toFrame(d.dst.x + ink.x * sx, d.dst.y + ink.y * sy, d.dst.x + (ink.x + ink.w) * sx,
                                d.dst.y + (ink.y + ink.h) * sy);
        }
        piece.shown = shownPart(piece.box);
        if (piece.shown.width() <= 0 || piece.shown.height() <= 0) continue;  // wholly masked
        out.push_back(piece);
        const eng::SpriteInfo* info = d.sprite ? engine.resources().sprite(d.sprite->sprite) : nullptr;
        if (!info) continue;
        for (const eng::SpriteInfo::Words& w : info->words) {
            // A mirrored sprite shows its words mirrored, on the other side of its quad.
            float fx0 = d.sprite->flipX ? 1 - w.x1 : w.x0, fx1 = d.sprite->flipX ? 1 - w.x0 : w.x1;
            // A flip also swaps the two ends, so the first stays the smaller: 0.1..0.4 becomes
            // 0.6..0.9.
            float fy0 = d.sprite->flipY ? 1 - w.y1 : w.y0, fy1 = d.sprite->flipY ? 1 - w.y0 : w.y1;
            DrawnPiece words = piece;
            words.words = &w;
            words.box = toFrame(d.dst.x + fx0 * d.dst.w, d.dst.y + fy0 * d.dst.h, d.dst.x + fx1 * d.dst.w,
                                d.dst.y + fy1 * d.dst.h);
            words.shown = shownPart(words.box);
            if (words.shown.width() > 0 && words.shown.height() > 0) out.push_back(words);
        }
    }
    return true;
}

}  // namespace plat
