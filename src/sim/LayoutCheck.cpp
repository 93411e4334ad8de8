#include "LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "progression/POPUPAchievement.h"
#include "shell/oClick.h"
#include "state/SharedVariables.h"
#ifdef PLOVRIN_HAVE_SDL
#include "platform/common/Letterbox.h"
#include "platform/common/TextSize.h"
#include "platform/sdl/DrawnLayout.h"
#endif

namespace sim {

#ifdef PLOVRIN_HAVE_SDL
namespace {

using plat::FrameBox;

// Rounding of the renderer and of the font: less than a pixel over is not a fault.
constexpr float kSlackPx = 1.0f;
// A text and its outline copy: the same string, its glyph box shifted by no more than a quarter of its
// height (or a few pixels, for small print).
constexpr float kCopyShift = 0.25f;
constexpr float kCopyShiftPx = 4.0f;
// Painted words may pass their sprite's edge by this share of their width or height before they look cut.
constexpr float kCutShare = 0.01f;

FrameBox intersection(const FrameBox& a, const FrameBox& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

bool meets(const FrameBox& a, const FrameBox& b) {
    FrameBox i = intersection(a, b);
    return i.width() > kSlackPx && i.height() > kSlackPx;
}

bool covers(const FrameBox& outer, const FrameBox& inner) {
    return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 && outer.y1 >= inner.y1;
}

// "Parent/Child", enough of the hierarchy to find the object in the scene data.
std::string pathOf(const eng::GameObject& obj) {
    std::string path = obj.name();
    const eng::GameObject* up = obj.parent();
    for (int i = 0; up && i < 2; ++i, up = up->parent()) path = up->name() + "/" + path;
    return path;
}

const eng::Camera* cameraOf(const eng::Engine& engine, eng::View view) {
    for (const eng::Camera* cam : engine.componentsByType<eng::Camera>())
        if (cam->view == view && cam->isActiveAndEnabled()) return cam;
    return nullptr;
}

std::string describe(const eng::Engine& engine, eng::View view, const FrameBox& b, eng::Vec2 frame) {
    char buf[200];
    int n = std::snprintf(buf, sizeof buf, "pixels x %.0f..%.0f y %.0f..%.0f", b.x0, b.x1, b.y0, b.y1);
    if (const eng::Camera* cam = cameraOf(engine, view)) {
        eng::Vec3 a = cam->screenToWorld({b.x0, b.y1}, frame.x, frame.y);
        eng::Vec3 c = cam->screenToWorld({b.x1, b.y0}, frame.x, frame.y);
        std::snprintf(buf + n, sizeof buf - n, ", %s x %.2f..%.2f y %.2f..%.2f",
                      view == eng::View::Hud ? "HUD" : "world", a.x, c.x, a.y, c.y);
    }
    return buf;
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

// A touch area on the frame, in its pixels: wholly on it, or a catch-all wider and taller than the frame (a
// tap anywhere), which leaves nothing out of reach.
bool onFrame(const FrameBox& box, eng::Vec2 frame) {
    const FrameBox visible{0, 0, frame.x, frame.y};
    const FrameBox slack{-kSlackPx, -kSlackPx, frame.x + kSlackPx, frame.y + kSlackPx};
    return covers(box, visible) || covers(slack, box);
}

void checkTouchAreas(const eng::Engine& engine, eng::Vec2 frame, std::vector<std::string>& faults) {
    for (const eng::Collider* c : engine.componentsByType<eng::Collider>()) {
        const eng::GameObject& obj = c->gameObject();
        if (!c->isActiveAndEnabled() || obj.isTemplate() || obj.isDestroyed()) continue;
        const auto& layers = oClick::kTouchLayers;
        if (std::find(layers.begin(), layers.end(), obj.layer()) == layers.end()) continue;
        // A touch becomes a point through the main camera, so that camera shows where the area is.
        eng::Vec2 centre = c->worldCenter(), half = c->worldHalfExtents();
        eng::Vec2 a = engine.worldToScreen({centre.x - half.x, centre.y + half.y, 0});
        eng::Vec2 b = engine.worldToScreen({centre.x + half.x, centre.y - half.y, 0});
        FrameBox box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        if (onFrame(box, frame)) continue;
        faults.push_back("touch area of \"" + pathOf(obj) + "\" (layer " + std::to_string(obj.layer()) +
                         ") leaves the visible frame: " + describe(engine, eng::View::Hud, box, frame));
    }
}

// While an ad covers the game, every press goes to the ad: its close button is the one touch area.
void checkAdCard(const eng::Engine& engine, eng::Vec2 frame, std::vector<std::string>& faults) {
    const plat::LocalAdNetwork::Rect close = plat::LocalAdNetwork::cardLayout(frame).close;
    const FrameBox box{close.x, close.y, close.x + close.w, close.y + close.h};
    if (!onFrame(box, frame))
        faults.push_back("the ad card's close button leaves the visible frame: " +
                         describe(engine, eng::View::Hud, box, frame));
}

// Texts of an ad card are drawn over the HUD's frame, in its pixels.
eng::View viewOf(const plat::DrawnPiece& p) {
    return p.text ? p.text->view : p.sprite ? p.sprite->view : eng::View::Hud;
}

std::string owner(const plat::DrawnPiece& p) { return p.object ? "\"" + pathOf(*p.object) + "\"" : "the ad card"; }

// Words painted wider or taller than their sprite's image lose their ends.
void checkPaintedWords(const eng::Engine& engine, eng::Vec2 frame, const std::vector<plat::DrawnPiece>& pieces,
                       std::vector<std::string>& faults) {
    for (const plat::DrawnPiece& p : pieces) {
        if (!p.words) continue;
        const eng::SpriteInfo::Words& w = *p.words;
        // The outline's last pixel may touch the image's edge; more than that of the words lost shows.
        const float sideX = kCutShare * (w.x1 - w.x0), sideY = kCutShare * (w.y1 - w.y0);
        if (w.x0 >= -sideX && w.y0 >= -sideY && w.x1 <= 1 + sideX && w.y1 <= 1 + sideY) continue;
        faults.push_back("words cut by their sprite's edge: " + quoted(w.text) + " painted on sprite " +
                         p.sprite->sprite + " of " + owner(p) + " (" + describe(engine, viewOf(p), p.box, frame) + ")");
    }
}

const eng::GameObject* topOf(const eng::GameObject* o) {
    while (o && o->parent()) o = o->parent();
    return o;
}

// A pop-up on its way in or out passes over whatever is on its path; it is judged where it comes to rest.
bool sliding(const plat::DrawnPiece& p) {
    const eng::GameObject* o = topOf(p.object);
    const POPUPAchievement* popUp = o ? o->get<POPUPAchievement>() : nullptr;
    return popUp && (popUp->MoveAchievmentDown || popUp->TempoAchievement < 0);
}

// A sprite square to the screen and drawn without transparency: what it paints of its image hides what
// lies under it; its see-through margin does not.
bool opaqueSprite(const plat::DrawnPiece& p) { return p.sprite && !p.words && !p.turned && p.sprite->color.a == 255; }

FrameBox shrunk(const FrameBox& b, float by) { return {b.x0 + by, b.y0 + by, b.x1 - by, b.y1 - by}; }

// The piece paints on some of `where`, beyond the renderer's rounding.
bool paintsOn(const plat::DrawnPiece& p, const FrameBox& where) {
    const FrameBox i = intersection(p.shown, where);
    if (i.width() <= kSlackPx || i.height() <= kSlackPx) return false;
    return p.paintedUnder(shrunk(i, kSlackPx / 2)).painted > 0;
}

// The piece paints every pixel of `where`, but for the renderer's rounding at its rim.
bool paintsAll(const plat::DrawnPiece& p, const FrameBox& where) {
    if (!covers(p.shown, where)) return false;
    const FrameBox in = shrunk(where, kSlackPx);
    if (in.width() <= 0 || in.height() <= 0) return true;
    const auto count = p.paintedUnder(in);
    return count.painted == count.touched;
}

// An opaque sprite drawn after a piece, painting all of `where`, hides the piece there.
bool hiddenAt(const std::vector<plat::DrawnPiece>& pieces, size_t piece, const FrameBox& where) {
    for (size_t k = piece + 1; k < pieces.size(); ++k) {
        const plat::DrawnPiece& p = pieces[k];
        if (opaqueSprite(p) && paintsAll(p, where)) return true;
    }
    return false;
}

// An opaque sprite drawn over a text that hides some of its glyphs and leaves the rest showing: the text
// reads cut. Null when none does (a text wholly under a board or a card is hidden, not cut).
const plat::DrawnPiece* partlyCovering(const std::vector<plat::DrawnPiece>& pieces, size_t nearest,
                                       const FrameBox& glyphs) {
    if (hiddenAt(pieces, nearest, glyphs)) return nullptr;
    for (size_t k = nearest + 1; k < pieces.size(); ++k) {
        const plat::DrawnPiece& p = pieces[k];
        if (opaqueSprite(p) && !sliding(p) && paintsOn(p, glyphs)) return &p;
    }
    return nullptr;
}

// A text as the player reads it: one string, with the outline copies drawn under or over it.
struct ShownText {
    std::vector<size_t> pieces;  // indices into the drawn pieces, far to near
    FrameBox box;                // all their glyphs
};

std::vector<ShownText> shownTexts(const std::vector<plat::DrawnPiece>& pieces, const FrameBox& visible) {
    std::vector<ShownText> shown;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const plat::DrawnPiece& p = pieces[i];
        if (p.reads().empty() || !meets(p.shown, visible)) continue;
        auto copyOf = [&](const ShownText& t) {
            const plat::DrawnPiece& first = pieces[t.pieces.front()];
            const float shift = std::max(kCopyShiftPx, kCopyShift * std::min(first.box.height(), p.box.height()));
            return first.reads() == p.reads() && std::fabs(first.box.x0 - p.box.x0) <= shift &&
                   std::fabs(first.box.y0 - p.box.y0) <= shift;
        };
        auto it = std::find_if(shown.begin(), shown.end(), copyOf);
        if (it == shown.end()) {
            shown.push_back({{i}, p.shown});
            continue;
        }
        it->pieces.push_back(i);
        it->box = {std::min(it->box.x0, p.shown.x0), std::min(it->box.y0, p.shown.y0), std::max(it->box.x1, p.shown.x1),
                   std::max(it->box.y1, p.shown.y1)};
    }
    return shown;
}

// Where two texts meet, the farther of each pair of their pieces is hidden there (by a sprite drawn between
// them, or after both, which hides both).
bool meetUnseen(const std::vector<plat::DrawnPiece>& pieces, const ShownText& a, const ShownText& b,
                const FrameBox& where) {
    for (size_t i : a.pieces)
        for (size_t j : b.pieces)
            if (!hiddenAt(pieces, std::min(i, j), where)) return false;
    return true;
}

std::string describeText(const eng::Engine& engine, const std::vector<plat::DrawnPiece>& pieces, const ShownText& t,
                         eng::Vec2 frame) {
    const plat::DrawnPiece& p = pieces[t.pieces.back()];
    std::string s = quoted(p.reads()) + (p.words ? " painted on sprite " + p.sprite->sprite : std::string()) + " of " +
                    owner(p);
    if (t.pieces.size() > 1) s += " and its outline copy";
    return s + " (" + describe(engine, viewOf(p), t.box, frame) + ")";
}

void checkTexts(const eng::Engine& engine, eng::Vec2 frame, const std::vector<plat::DrawnPiece>& pieces,
                std::vector<std::string>& faults) {
    const FrameBox visible{0, 0, frame.x, frame.y};
    const FrameBox slack{-kSlackPx, -kSlackPx, frame.x + kSlackPx, frame.y + kSlackPx};
    const std::vector<ShownText> shown = shownTexts(pieces, visible);
    for (const ShownText& t : shown) {
        if (!covers(slack, t.box) && !sliding(pieces[t.pieces.back()]))
            faults.push_back("text cut by the frame's edge: " + describeText(engine, pieces, t, frame));
        if (const plat::DrawnPiece* over = partlyCovering(pieces, t.pieces.back(), t.box))
            faults.push_back("text partly covered: " + describeText(engine, pieces, t, frame) + " by sprite " +
                             over->sprite->sprite + " of " + owner(*over) + " (" +
                             describe(engine, viewOf(*over), over->shown, frame) + ")");
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            if (!meets(shown[i].box, shown[j].box)) continue;
            if (meetUnseen(pieces, shown[i], shown[j], intersection(shown[i].box, shown[j].box))) continue;
            faults.push_back("texts overlap: " + describeText(engine, pieces, shown[i], frame) + " and " +
                             describeText(engine, pieces, shown[j], frame));
        }
}

// A mask clips a scrolled list to its panel; where the mask's area runs past the frame, the frame's edge
// cuts the rows instead of the panel. Each mask is named once, by the first object it clips.
void checkMasks(const eng::Engine& engine, eng::Vec2 frame, const std::vector<plat::DrawnPiece>& pieces,
                std::vector<std::string>& faults) {
    const FrameBox slack{-kSlackPx, -kSlackPx, frame.x + kSlackPx, frame.y + kSlackPx};
    std::vector<FrameBox> seen;
    for (const plat::DrawnPiece& p : pieces) {
        eng::Rect area;
        if (!p.object || !eng::maskedArea(*p.object, &area)) continue;
        const eng::Camera* cam = cameraOf(engine, viewOf(p));
        if (!cam) continue;
        eng::Vec2 a = cam->worldToScreen({area.left, area.top, 0}, frame.x, frame.y);
        eng::Vec2 b = cam->worldToScreen({area.right, area.bottom, 0}, frame.x, frame.y);
        const FrameBox box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        auto same = [&](const FrameBox& o) {
            return std::fabs(o.x0 - box.x0) < kSlackPx && std::fabs(o.y0 - box.y0) < kSlackPx &&
                   std::fabs(o.x1 - box.x1) < kSlackPx && std::fabs(o.y1 - box.y1) < kSlackPx;
        };
        if (std::any_of(seen.begin(), seen.end(), same)) continue;
        seen.push_back(box);
        if (!covers(slack, box))
            faults.push_back("list clipped past the frame's edge: the mask over \"" + pathOf(*p.object) + "\" (" +
                             describe(engine, viewOf(p), box, frame) + ")");
    }
}

// The colour a piece is drawn in, its alpha first of all.
eng::Color colourOf(const plat::DrawnPiece& p) {
    return p.text ? p.text->color : p.sprite ? p.sprite->color : eng::Color{};
}

// The player's figure must show whole while it runs: no HUD board, button or text drawn over it at full
// alpha (one faded to a ghost of itself lets the figure through). A paused or ended run is covered on purpose.
void checkFigure(const eng::Engine& engine, eng::Vec2 frame, const std::vector<plat::DrawnPiece>& pieces,
                 std::vector<std::string>& faults) {
    if (shared().PlayerScript.Dead || shared().HUDManager.InPause) return;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const plat::DrawnPiece& figure = pieces[i];
        if (!figure.sprite || figure.words || !figure.object || figure.object->name() != "PLAYER") continue;
        const FrameBox body = figure.paintedBox();
        for (size_t k = i + 1; k < pieces.size(); ++k) {
            const plat::DrawnPiece& p = pieces[k];
            if (viewOf(p) != eng::View::Hud || colourOf(p).a < 255 || !paintsOn(p, body)) continue;
            faults.push_back("the figure is under " +
                             (p.reads().empty() ? "sprite " + p.sprite->sprite : quoted(p.reads())) + " of " +
                             owner(p) + " (" + describe(engine, eng::View::Hud, p.shown, frame) + "): the figure at " +
                             describe(engine, eng::View::World, figure.shown, frame));
            return;
        }
    }
}

// A pop-up's words belong on its board: a text under an object drawn with a board, centred on the board but
// running past its edge, spills off it. A title set on the board's edge, centred past it, is a tab.
void checkTextsOnBoards(const eng::Engine& engine, eng::Vec2 frame, const std::vector<plat::DrawnPiece>& pieces,
                        std::vector<std::string>& faults) {
    for (const plat::DrawnPiece& t : pieces) {
        if (!t.text || !t.object || t.reads().empty()) continue;
        const plat::DrawnPiece* board = nullptr;
        for (const eng::GameObject* up = t.object->parent(); up && !board; up = up->parent())
            for (const plat::DrawnPiece& p : pieces)
                if (p.object == up && p.sprite && !p.words && !p.turned) {
                    board = &p;
                    break;
                }
        if (!board) continue;
        // The board is what it paints, not its see-through margin.
        const FrameBox onBoard = board->paintedBox();
        const float cx = (t.box.x0 + t.box.x1) / 2, cy = (t.box.y0 + t.box.y1) / 2;
        if (cx < onBoard.x0 || cx > onBoard.x1 || cy < onBoard.y0 || cy > onBoard.y1) continue;
        const FrameBox slack{onBoard.x0 - kSlackPx, onBoard.y0 - kSlackPx, onBoard.x1 + kSlackPx,
                             onBoard.y1 + kSlackPx};
        if (covers(slack, t.box)) continue;
        faults.push_back("text spills off its board: " + quoted(t.reads()) + " of " + owner(t) + " (" +
                         describe(engine, viewOf(t), t.box, frame) + ") on sprite " + board->sprite->sprite + " of " +
                         owner(*board) + " (" + describe(engine, viewOf(*board), onBoard, frame) + ")");
    }
}

// A board's title needs air: a labelled board set on the same board (a day's card, a row) that comes within
// this share of the title's height above or below it crowds its labels into the title.
constexpr float kTitleRoom = 0.35f;

bool within(const eng::GameObject* o, const eng::GameObject* ancestor) {
    for (const eng::GameObject* up = o ? o->parent() : nullptr; up; up = up->parent())
        if (up == ancestor) return true;
    return false;
}

void checkTitleRoom(const eng::Engine& engine, eng::Vec2 frame, const std::vector<plat::DrawnPiece>& pieces,
                    std::vector<std::string>& faults) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        const plat::DrawnPiece& w = pieces[i];
        if (!w.words || !w.object || w.reads().empty()) continue;
        const float room = kTitleRoom * w.box.height();
        const FrameBox aired{w.box.x0, w.box.y0 - room, w.box.x1, w.box.y1 + room};
        for (size_t k = i + 1; k < pieces.size(); ++k) {
            const plat::DrawnPiece& p = pieces[k];
            if (!opaqueSprite(p) || !within(p.object, w.object) || !paintsOn(p, aired)) continue;
            const bool labelled = std::any_of(pieces.begin(), pieces.end(), [&](const plat::DrawnPiece& t) {
                return t.text && !t.reads().empty() && within(t.object, p.object);
            });
            if (!labelled) continue;
            faults.push_back("title crowded: " + quoted(w.reads()) + " painted on sprite " + w.sprite->sprite + " of " +
                             owner(w) + " (" + describe(engine, viewOf(w), w.box, frame) + ") by sprite " +
                             p.sprite->sprite + " of " + owner(p) + " (" + describe(engine, viewOf(p), p.shown, frame) +
                             ")");
            break;
        }
    }
}

// A button that shows only in part under something drawn over it (a board, a cabinet, a pop-up) looks as if it
// could be pressed there: one wholly hidden is gone, one wholly shown is fine. Measured on a grid over what the
// button paints, against what the sprites drawn after it paint. A paused screen lays its pop-up over the
// screen on purpose.
constexpr int kControlGrid = 24;
// A control as large as a good part of the screen (the claw machine's cabinet) carries hints over it by design.
constexpr float kControlMostOfFrame = 0.1f;
// Shares of the button's painted points, covered and showing, that read as "in part" beyond a ragged rim.
constexpr float kControlPart = 0.03f;

bool touchable(const eng::GameObject& obj) {
    const auto& layers = oClick::kTouchLayers;
    if (std::find(layers.begin(), layers.end(), obj.layer()) == layers.end()) return false;
    const eng::Collider* c = obj.get<eng::Collider>();
    return c && c->isActiveAndEnabled();
}


void checkControlsCovered(const eng::Engine& engine, eng::Vec2 frame, const std::vector<plat::DrawnPiece>& pieces,
                          std::vector<std::string>& faults) {
    if (shared().HUDManager.InPause) return;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const plat::DrawnPiece& button = pieces[i];
        if (!button.sprite || button.words || button.turned || !button.object || !touchable(*button.object)) continue;
        const FrameBox face = button.paintedBox();
        if (face.width() <= kSlackPx || face.height() <= kSlackPx) continue;
        if (face.width() * face.height() > kControlMostOfFrame * frame.x * frame.y) continue;
        int covered = 0, showing = 0;
        const plat::DrawnPiece* by = nullptr;
        // Parts of one thing (a cabinet's cog over its own touch area) lie over each other by design.
        for (int gy = 0; gy < kControlGrid; ++gy)
            for (int gx = 0; gx < kControlGrid; ++gx) {
                const float x = face.x0 + (gx + 0.5f) * face.width() / kControlGrid;
                const float y = face.y0 + (gy + 0.5f) * face.height() / kControlGrid;
                const FrameBox dot{x - 0.01f, y - 0.01f, x + 0.01f, y + 0.01f};
                if (button.paintedUnder(dot).painted == 0) continue;
                const plat::DrawnPiece* over = nullptr;
                for (size_t k = i + 1; k < pieces.size() && !over; ++k) {
                    const plat::DrawnPiece& p = pieces[k];
                    if (opaqueSprite(p) && !sliding(p) && topOf(p.object) != topOf(button.object) &&
                        p.paintedUnder(dot).painted > 0)
                        over = &p;
                }
                if (over) ++covered, by = by ? by : over;
                else ++showing;
            }
        const float all = float(covered + showing);
        if (all == 0 || covered <= kControlPart * all || showing <= kControlPart * all) continue;
        char share[64];
        std::snprintf(share, sizeof share, "%.0f %% of it showing", 100 * showing / all);
        faults.push_back("button partly covered: \"" + pathOf(*button.object) + "\" (" +
                         describe(engine, viewOf(button), face, frame) + ") by sprite " + by->sprite->sprite + " of " +
                         owner(*by) + " (" + describe(engine, viewOf(*by), by->paintedBox(), frame) + "), " + share);
    }
}

// A text drawn smaller than the least a phone's screen shows legibly, in the window's own pixels, where the
// window has the layout's shape.
void checkTextSizes(const eng::Engine& engine, eng::Vec2 frame, eng::Vec2 window,
                    const std::vector<plat::DrawnPiece>& pieces, std::vector<std::string>& faults) {
    if (!plat::legibleIn(frame, window.x, window.y)) return;
    const FrameBox visible{0, 0, frame.x, frame.y};
    for (const ShownText& t : shownTexts(pieces, visible)) {
        const plat::DrawnPiece& p = pieces[t.pieces.back()];
        if (!p.text || p.linePx >= plat::kLegibleLinePx || hiddenAt(pieces, t.pieces.back(), t.box)) continue;
        faults.push_back("text too small: " + describeText(engine, pieces, t, frame) + " drawn " +
                         std::to_string(p.linePx) + " pixels high, below the " + std::to_string(plat::kLegibleLinePx) +
                         " a window shows legibly");
    }
}

// A button or a text right against the window's edge reads as cut and sits where a phone's rounded corner or
// its case's rim hides it: each keeps this many window pixels from every edge of the window.
constexpr float kEdgeMarginPx = 6;

void checkEdgeMargins(const eng::Engine& engine, eng::Vec2 frame, eng::Vec2 window,
                      const std::vector<plat::DrawnPiece>& pieces, std::vector<std::string>& faults) {
    const plat::Letterbox box = plat::Letterbox::fit(frame, window.x, window.y);
    auto tooNear = [&](const FrameBox& b) {
        const eng::Vec2 a = box.toOutput({b.x0, b.y0}), c = box.toOutput({b.x1, b.y1});
        const float m = kEdgeMarginPx - kSlackPx;
        return a.x < m || a.y < m || c.x > window.x - m || c.y > window.y - m;
    };
    auto note = [&](const std::string& what, const FrameBox& b) {
        const eng::Vec2 a = box.toOutput({b.x0, b.y0}), c = box.toOutput({b.x1, b.y1});
        char where[96];
        std::snprintf(where, sizeof where, "window pixels x %.0f..%.0f y %.0f..%.0f of %.0fx%.0f", a.x, c.x, a.y, c.y,
                      window.x, window.y);
        faults.push_back(what + " against the window's edge: " + where);
    };
    // What runs past the frame's edge is cut, a fault of its own.
    const FrameBox visible{0, 0, frame.x, frame.y};
    const FrameBox slack{-kSlackPx, -kSlackPx, frame.x + kSlackPx, frame.y + kSlackPx};
    for (const ShownText& t : shownTexts(pieces, visible)) {
        const size_t nearest = t.pieces.back();
        if (viewOf(pieces[nearest]) == eng::View::Hud && covers(slack, t.box) && !sliding(pieces[nearest]) &&
            !hiddenAt(pieces, nearest, t.box) && tooNear(t.box))
            note("text " + describeText(engine, pieces, t, frame), t.box);
    }
    for (const plat::DrawnPiece& p : pieces) {
        if (!p.sprite || p.words || !p.object || viewOf(p) != eng::View::Hud || !touchable(*p.object)) continue;
        const FrameBox face = p.paintedBox();
        if (face.width() * face.height() > kControlMostOfFrame * frame.x * frame.y || !covers(slack, face) ||
            !tooNear(face))
            continue;
        note("button \"" + pathOf(*p.object) + "\" (" + describe(engine, eng::View::Hud, face, frame) + ")", face);
    }
}

}  // namespace
#endif

bool layoutFaults(eng::Engine& engine, int width, int height, std::vector<std::string>& faults, std::string* error,
                  const plat::LocalAdNetwork::Overlay* ad) {
    faults.clear();
#ifdef PLOVRIN_HAVE_SDL
    std::vector<plat::DrawnPiece> pieces;
    if (!plat::drawnLayout(engine, width, height, pieces, error, ad)) return false;
    eng::Screen* screen = engine.services().screen;
    eng::Vec2 frame = screen ? screen->size() : eng::Vec2{1280, 720};
    if (ad) checkAdCard(engine, frame, faults);
    else checkTouchAreas(engine, frame, faults);
    checkTexts(engine, frame, pieces, faults);
    checkPaintedWords(engine, frame, pieces, faults);
    if (!ad) {
        checkMasks(engine, frame, pieces, faults);
        checkFigure(engine, frame, pieces, faults);
        checkTextsOnBoards(engine, frame, pieces, faults);
        checkTitleRoom(engine, frame, pieces, faults);
        checkControlsCovered(engine, frame, pieces, faults);
        checkTextSizes(engine, frame, {float(width), float(height)}, pieces, faults);
        checkEdgeMargins(engine, frame, {float(width), float(height)}, pieces, faults);
    }
    return true;
#else
    (void)engine, (void)width, (void)height, (void)ad;
    if (error) *error = "this runner was built without the window platform, so it cannot draw";
    return false;
#endif
}

}  // namespace sim
