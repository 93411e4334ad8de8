#include "Occlusion.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

constexpr float kEdgeTexels = 1.5f;

bool unturned(const eng::GameObject& o) { return std::fabs(std::fmod(o.angle(), 360.0f)) < 1e-3f; }

// The world rectangle a sprite paints in, and its opaque block in the same units (empty when none).
bool placeOf(const DrawItem& item, const eng::SpriteInfo& info, eng::Rect* image, eng::Rect* block) {
    const eng::SpriteRenderer& sr = *item.sprite;
    const eng::Vec3 scale = item.object->lossyScale();
    const bool mirrorX = (scale.x < 0) != sr.flipX, mirrorY = (scale.y < 0) != sr.flipY;
    const float w = info.size.x * std::fabs(scale.x), h = info.size.y * std::fabs(scale.y);
    if (!(w > 0) || !(h > 0) || info.atlasW <= 0 || info.atlasH <= 0) return false;
    const eng::Vec3 at = item.object->position();
    const float left = at.x - (mirrorX ? 1 - info.pivot.x : info.pivot.x) * w;
    const float bottom = at.y - (mirrorY ? 1 - info.pivot.y : info.pivot.y) * h;
    *image = {left, bottom, left + w, bottom + h};
    *block = {};
    const eng::SpriteInfo::Block& o = info.opaque;
    if (o.x1 <= o.x0 || o.y1 <= o.y0) return true;
    // Fractions of the image from its top-left, mirrored as the sprite is drawn.
    const float x0 = mirrorX ? 1 - o.x1 : o.x0, x1 = mirrorX ? 1 - o.x0 : o.x1;
    const float y0 = mirrorY ? 1 - o.y1 : o.y0, y1 = mirrorY ? 1 - o.y0 : o.y1;
    const float edgeX = kEdgeTexels * w / float(info.atlasW), edgeY = kEdgeTexels * h / float(info.atlasH);
    *block = {left + x0 * w + edgeX, image->top - y1 * h + edgeY, left + x1 * w - edgeX, image->top - y0 * h - edgeY};
    return true;
}

// `r` less `b`: up to four rectangles, added to `out` from `n` on; false when there is no room for them.
// `overlapped` is set when `b` takes anything from `r`. The rectangles beside `b` reach from the bottom to the
// top of `r`, or with `bands`, those above and below it reach across `r`.
bool subtract(const eng::Rect& r, const eng::Rect& b, eng::Rect* out, int& n, int most, bool& overlapped, bool bands) {
    if (b.left >= r.right || b.right <= r.left || b.bottom >= r.top || b.top <= r.bottom) {
        if (n >= most) return false;
        out[n++] = r;
        return true;
    }
    eng::Rect pieces[4];
    int count = 0;
    if (bands) {
        const float midBottom = std::max(r.bottom, b.bottom), midTop = std::min(r.top, b.top);
        if (b.top < r.top) pieces[count++] = {r.left, b.top, r.right, r.top};
        if (b.bottom > r.bottom) pieces[count++] = {r.left, r.bottom, r.right, b.bottom};
        if (b.left > r.left) pieces[count++] = {r.left, midBottom, b.left, midTop};
        if (b.right < r.right) pieces[count++] = {b.right, midBottom, r.right, midTop};
    } else {
        const float midLeft = std::max(r.left, b.left), midRight = std::min(r.right, b.right);
        if (b.left > r.left) pieces[count++] = {r.left, r.bottom, b.left, r.top};
        if (b.right < r.right) pieces[count++] = {b.right, r.bottom, r.right, r.top};
        if (b.bottom > r.bottom) pieces[count++] = {midLeft, r.bottom, midRight, b.bottom};
        if (b.top < r.top) pieces[count++] = {midLeft, b.top, midRight, r.top};
    }
    if (n + count > most) return false;
    overlapped = true;
    for (int i = 0; i < count; ++i) out[n++] = pieces[i];
    return true;
}

}  // namespace

const Occlusion::Piece Occlusion::kWhole{};

bool Occlusion::Part::whole() const {
    const Piece& p = pieces[0];
    return count == 1 && p.left <= 0 && p.top <= 0 && p.right >= 1 && p.bottom >= 1;
}

void Occlusion::find(const std::vector<DrawItem>& items, const eng::Resources& resources) {
    quads_.assign(items.size(), Quad{});
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (!item.sprite || !unturned(*item.object)) continue;
        const eng::SpriteInfo* info = resources.sprite(item.sprite->sprite);
        Quad& q = quads_[i];
        if (!info || !placeOf(item, *info, &q.image, &q.block)) {
            q = {};
            continue;
        }
        if (item.sprite->color.a != 255 || item.masked) q.block = {};
    }
    find(quads_, Rules{});
}

void Occlusion::find(const std::vector<Quad>& quads, const Rules& rules) {
    constexpr int kMost = Part::kMostPieces;
    const int most = std::clamp(rules.mostPieces, 1, kMost);
    // Room for as many quads as the caller keeps room for, and a few pieces each, so that a frame with more of
    // them allocates nothing; a quad whose pieces find no room left is drawn whole.
    parts_.reserve(quads.capacity());
    blocks_.reserve(quads.capacity());
    pieces_.reserve(quads.capacity() * 2);
    parts_.assign(quads.size(), Part{});
    blocks_.clear();
    pieces_.clear();
    near_.reserve(quads.capacity());
    eng::Rect extent{0, 0, 0, 0};
    bool any = false;
    for (const Quad& q : quads)
        for (const eng::Rect* r : {&q.image, &q.block}) {
            if (r->empty()) continue;
            extent = any ? eng::Rect{std::min(extent.left, r->left), std::min(extent.bottom, r->bottom),
                                     std::max(extent.right, r->right), std::max(extent.top, r->top)}
                         : *r;
            any = true;
        }
    grid_.reset(extent, quads.capacity());
    const auto addBlock = [&](const eng::Rect& b) {
        grid_.add(int(blocks_.size()), b);
        blocks_.push_back(b);
    };
    eng::Rect rects[kMost], next[kMost];  // a quad's pieces as they are cut
    for (size_t i = quads.size(); i-- > 0;) {
        const eng::Rect& image = quads[i].image;
        if (image.empty()) {
            if (!quads[i].block.empty()) addBlock(quads[i].block);
            continue;
        }
        const float w = image.right - image.left, h = image.top - image.bottom;
        rects[0] = image;
        int count = 1;
        bool cut = false;
        // Small blocks (a vehicle over the road) would cut a big sprite into many pieces for little: only blocks
        // of at least a quarter of its area cut it, and then, where the rules allow, smaller ones down to a least
        // area, as long as the pieces fit.
        const float large = w * h * 0.25f;
        grid_.near(image, near_);
        for (int sweep = 0; sweep < (rules.leastSmall > 0 ? 2 : 1) && count > 0; ++sweep)
            for (const int at : near_) {
                const eng::Rect& b = blocks_[size_t(at)];
                if (b.left >= image.right || b.right <= image.left || b.bottom >= image.top || b.top <= image.bottom)
                    continue;
                const float blockArea = (b.right - b.left) * (b.top - b.bottom);
                if (sweep == 0 ? blockArea < large : blockArea >= large || blockArea < rules.leastSmall) continue;
                int n = 0;
                bool fits = true, overlapped = false;
                for (int k = 0; k < count && fits; ++k)
                    fits = subtract(rects[k], b, next, n, most, overlapped, rules.bands);
                if (!fits) continue;  // too many pieces: this block is not cut out
                std::copy(next, next + n, rects);
                cut = cut || overlapped;
                count = n;
                if (count == 0) break;
            }
        Part& part = parts_[i];
        if (cut && pieces_.size() + size_t(count) <= pieces_.capacity()) {
            part.count = count;
            part.pieces = pieces_.data() + pieces_.size();
            for (int k = 0; k < count; ++k)
                pieces_.push_back({(rects[k].left - image.left) / w, (image.top - rects[k].top) / h,
                                   (rects[k].right - image.left) / w, (image.top - rects[k].bottom) / h});
        }
        if (!quads[i].block.empty()) addBlock(quads[i].block);
    }
}

int Occlusion::uncovered(const eng::Rect& area, eng::Rect* out, int most) const {
    // Every block counts here, however small: the rectangles left are only ever filled, never cut further. The
    // large blocks go first, so that the small ones come to cut few rectangles, if any are left.
    constexpr int kWork = 64;
    eng::Rect rects[kWork], next[kWork];
    int count = area.empty() ? 0 : 1;
    rects[0] = area;
    const float large = (area.right - area.left) * (area.top - area.bottom) / 16;
    for (int sweep = 0; sweep < 2; ++sweep)
        for (const eng::Rect& b : blocks_) {
            if (count == 0) return 0;
            if (((b.right - b.left) * (b.top - b.bottom) >= large) != (sweep == 0)) continue;
            int n = 0;
            bool overlapped = false;
            for (int k = 0; k < count; ++k)
                if (!subtract(rects[k], b, next, n, kWork, overlapped, true)) return -1;
            std::copy(next, next + n, rects);
            count = n;
        }
    if (count > most) return -1;
    std::copy(rects, rects + count, out);
    return count;
}

}  // namespace plat
