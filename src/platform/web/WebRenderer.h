#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Engine.h"
#include "platform/common/LocalAdNetwork.h"
#include "platform/common/DrawList.h"
#include "platform/common/Letterbox.h"
#include "platform/common/Occlusion.h"

namespace plat {

// Draws an engine frame with WebGL: the design frame letterboxed into the canvas with black bars, every
// camera by depth, each sprite a quad from its atlas page's texture and each text a texture the page draws with
// the game's font, batched into as few draw calls as the textures allow; the house ad goes over all of it.
// A sprite whose page has not come yet is left out, and the frame says so (`waitingForArt`) with a bar across
// the bottom of the frame showing how far the page has come. A frame that would draw what the canvas already
// shows is not drawn: a still screen costs the browser nothing.
class WebRenderer : public eng::FrameDrawer {
public:
    // False (and why) when the page has no WebGL.
    bool open(std::string* why);
    void showAdsFrom(const LocalAdNetwork* ads) { ads_ = ads; }
    void draw(eng::Engine& engine) override;
    // The canvas in device pixels, read at each frame.
    int width() const { return width_; }
    int height() const { return height_; }
    size_t quadsLastFrame() const { return vertices_.size() / 6; }
    size_t drawCallsLastFrame() const { return runs_.size(); }
    // The last frame was handed to the browser to draw; false when the canvas already showed it.
    bool drewLastFrame() const { return drew_; }
    // The pixels the last frame's quads covered, in canvas areas: what a phone's GPU pays to fill.
    float coveredLastFrame() const { return covered_ / (float(width_) * float(height_)); }
    // The last frame left out a sprite whose atlas page is still on its way.
    bool waitingForArt() const { return waiting_; }
    // Draws every quad whole and the clear as a quad, as before anything was left out: for the tests that
    // compare the pictures and the fill.
    void drawEverything(bool all) { everything_ = all; }

private:
    static constexpr int kWhite = 0;
    struct Vertex {
        float x, y, u, v;
        uint8_t r, g, b, a;
        bool operator==(const Vertex&) const = default;
    };
    // A quad's texture rectangle and its corners on the canvas, before it was cut to a piece.
    struct Whole {
        float u0, v0, u1, v1;
        float x0, y0, x1, y1;
        bool operator==(const Whole&) const = default;
    };
    struct Run {
        int texture, first, count;
        int clipX, clipY, clipW, clipH;  // the scissor; clipW < 0: none
        bool operator==(const Run&) const = default;
    };
    // What the canvas shows: the frame drawn last, with the textures there were then.
    struct Shown {
        int width = 0, height = 0, texturesMade = -1;
        eng::Color clear;
        std::vector<Vertex> vertices;
        std::vector<Whole> wholes;
        std::vector<Run> runs;
    };
    struct Clip {
        float x = 0, y = 0, w = -1, h = -1;
        bool operator==(const Clip&) const = default;
    };
    struct Projection {
        float centreX, centreY, pixelsPerUnit;
        eng::Vec2 camera;
    };
    struct Page {
        int texture = 0;  // 0 until it has come
        float width = 0, y = 0, height = 0;
    };
    struct Text {
        int texture = -1, w = 0, h = 0;
        uint64_t usedAt = 0;
    };
    using TextKey = std::tuple<std::string, int, int, uint32_t>;

    void drawCamera(eng::Engine& engine, const eng::Camera& cam);
    // The pixels a masked item may draw in: its mask's world area within the frame; false when none.
    bool maskClip(const eng::Rect& area, const Projection& p, Clip* out) const;
    void drawSprite(const eng::Resources& resources, const DrawItem& item, const Occlusion::Part* part,
                    const Projection& p);
    // A sprite's picture, centred on (cx, cy) in canvas pixels, w×h, turned and mirrored; false (and the frame
    // waits) while its page is not in.
    bool atlasQuad(const eng::SpriteInfo& info, float ox, float oy, float w, float h, eng::Vec2 pivot, float angle,
                   bool mirrorX, bool mirrorY, eng::Color c, const Occlusion::Piece& piece = {});
    void drawWaiting();
    void drawText(const DrawItem& item, const Projection& p);
    void drawAd(const eng::Resources& resources, const LocalAdNetwork::Overlay& ad);
    void fillFrame(const LocalAdNetwork::Rect& r, eng::Color c);  // a design-frame rectangle
    void drawNotice(const std::string& notice);
    void textAt(const std::string& s, float cx, float cy, float linePx, eng::Color c);
    // A quad of w×h pixels whose point `pivot` (fraction, y up) lands at (ox, oy), turned `angle` degrees
    // anticlockwise and mirrored, clipped to `clip_`; left out when it lies wholly outside that. An unturned
    // quad draws only `piece` of itself.
    void quad(int texture, float ox, float oy, float w, float h, eng::Vec2 pivot, float angle, bool mirrorX,
              bool mirrorY, float u0, float v0, float u1, float v1, eng::Color c, const Occlusion::Piece& piece = {});
    void fill(float x, float y, float w, float h, eng::Color c);
    const Text* text(const std::string& s, int linePx, eng::TextAnchor anchor, eng::Color c);
    void forgetOldTexts();
    // Hands the frame to the browser unless the canvas shows it already.
    void present();

    DrawList list_;
    Occlusion occlusion_;
    eng::Color clearColour_{0, 0, 0, 255};
    float covered_ = 0;
    Letterbox box_;
    const LocalAdNetwork* ads_ = nullptr;
    int width_ = 1, height_ = 1;
    std::vector<Page> pages_;
    bool waiting_ = false;
    bool everything_ = false;
    Clip viewClip_, clip_;
    std::vector<Vertex> vertices_;
    std::vector<Whole> wholes_;  // each quad's texture rectangle before it was cut to a piece
    std::vector<Run> runs_;
    Shown shown_;
    bool drew_ = false;
    std::map<TextKey, Text> texts_;
    uint64_t frame_ = 0;
    bool firstFrameTold_ = false;
};

}  // namespace plat
