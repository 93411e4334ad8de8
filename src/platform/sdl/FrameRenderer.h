#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/common/DrawList.h"
#include "platform/common/Letterbox.h"
#include "platform/common/Occlusion.h"
#include "SpriteSheet.h"
#include "SteadyTranslucency.h"
#include "TextCache.h"
#include "engine/Engine.h"

namespace plat {

// Draws an engine frame with an SDL renderer: the design frame letterboxed into the output, the scene going on
// into the bars, every camera by depth, each clearing its background if it clears and drawing the renderers of its
// view far to near. The window and the screenshots draw through this same class. Art wholly under opaque art drawn
// after it is not copied, art partly under it is copied in the pieces that show, and the first clear fills only
// what the view's opaque art leaves: the picture is the same, pixel for pixel, with fewer pixels filled.
class FrameRenderer {
public:
    explicit FrameRenderer(SDL_Renderer* renderer);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Draws onto the whole render target of `outW`×`outH` pixels; presenting is the caller's.
    void draw(eng::Engine& engine, int outW, int outH);
    // Draws only when the frame would look different from the last one drawn (or after invalidate); says
    // whether it drew. A still screen costs a walk over the objects and nothing more. `over` is a digest of
    // what the caller draws over the frame once it is drawn (0 for nothing), so a change there draws it too.
    bool drawIfChanged(eng::Engine& engine, int outW, int outH, uint64_t over = 0);
    // The target lost what was drawn on it (uncovered, resized): the next frame draws whatever it shows.
    void invalidate() { drawnValid_ = false; }
    // The first thing that kept the frame from being drawn in full (no font, a bad atlas); empty when none.
    const std::string& error() const { return error_; }
    // The texts of this renderer, for what is drawn over the frame (the house ads).
    TextCache& texts();
    // The sprites' pixels, for tools that ask which of them are painted.
    const SpriteSheet& sprites() const { return sheet_; }
    // A sprite as large as fits in `box` output pixels, centred, for what is drawn over the frame.
    void drawSpriteIn(const eng::Resources& resources, std::string_view name, const SDL_FRect& box);

    // One quad as it landed on the output, for tools that check where things are drawn (the layout test).
    struct Drawn {
        const eng::GameObject* object;
        const eng::SpriteRenderer* sprite;  // exactly one of sprite and text is set
        const eng::TextMesh* text;
        SDL_FRect dst;  // before turning
        float angle;    // degrees, clockwise on the screen
        int linePx;     // texts: the line height they were rendered at
        bool masked;    // drawn only inside `clip`, the output pixels its masks leave
        SDL_Rect clip;
        std::string overlay = {};  // a text drawn over the frame (a house ad), which no object of the game holds
        std::string wrapped = {};  // a text broken onto more lines to stay legible in its width: what was drawn
    };
    // While set, every drawn quad is appended here, far to near; the window never sets it.
    void recordInto(std::vector<Drawn>* out) { record_ = out; }
    // What is drawn over the frame tells the same record where its texts went.
    void noteOverlayText(std::string_view text, const SDL_FRect& dst, int linePx);

    // One texture copy as the frame made it, for a yardstick that makes the same copies through SDL alone; without
    // a texture, a clear of `dst` in `colour`.
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect src;
        SDL_FRect dst;
        double angle;
        SDL_FPoint centre;
        SDL_RendererFlip flip;
        SDL_Color colour = {};
    };
    // While set, every copy and clear of the frames drawn is added to `out`.
    void recordCopies(std::vector<Copy>* out) { copies_ = out; }
    // Textures made so far for sprites and texts: a frame that makes one allocates for it.
    uint64_t texturesMade() const { return sheet_.bakes() + (text_ ? text_->rendered() : 0); }
    // Pixels the last frame drawn filled with its clears and copies, each within the output and its clip: a
    // pixel filled twice counts twice. What is drawn over the frame (the store's notice, a house ad) is not in it.
    uint64_t filled() const { return filled_; }
    // While set, every copy is made whole and every clear in full, whatever opaque art drawn later hides: for
    // tests that compare the frame with what is left out.
    void drawEveryPixel(bool on) { everything_ = on; }

private:
    // Output pixels of a camera's view.
    struct Projection {
        float centreX, centreY;  // output pixel of the camera's position
        float pixelsPerUnit;
        eng::Vec2 camera;
    };
    // Where a quad lands on the output, turned and mirrored as its object is.
    struct Placement {
        SDL_FRect dst;
        SDL_FPoint centre;  // the pivot, from the top-left of dst
        float angle;        // degrees, clockwise on the screen
        SDL_RendererFlip flip;
    };
    // A sprite as this frame copies it, worked out before any of the view is copied, so that what opaque art
    // drawn after it hides is known first.
    struct Prepared {
        bool ready = false;  // false: nothing to copy (outside the frame, no pixels, clipped away)
        Placement at;
        const TextureCache::Entry* baked = nullptr;  // copied unscaled, in its parts; else scaled from `source`
        SpriteSheet::Source source;
        eng::Color tint{};
        bool opacityBaked = false;  // the tint's alpha is in the baked pixels
        uint32_t firstQuad = 0;     // the quads of its copies in quads_, one a copy
    };
    static constexpr int kMostCopies = 5;  // a baked sprite's opaque block and the four strips of its rim
    void syncAtlas(const eng::Resources& resources);
    void render(eng::Engine& engine, int outW, int outH);
    static Projection projection(const eng::Camera& cam, const Letterbox& box);
    // Every camera's sprites and the quads of their copies, and what opaque art drawn after them hides.
    void prepare(eng::Engine& engine, const Letterbox& box);
    void drawCamera(size_t index, const Letterbox& box);
    // Fills the view; the first clear fills only what the frame's opaque art leaves.
    void clear(eng::Color colour, bool first);
    bool prepareSprite(const eng::Resources& resources, const DrawItem& item, const Projection& p, Prepared* out);
    // The opaque block of a prepared sprite's copy that lands on `pixels`, y up; empty when it has none.
    static eng::Rect blockOf(const Prepared& sprite, int copy, const SDL_Rect& pixels);
    // The copies of a prepared sprite, in the order they are made; their count.
    int copiesOf(const Prepared& sprite, Copy* out) const;
    void drawSprite(const Prepared& sprite, const Occlusion::Part* parts);
    void drawText(const DrawItem& item, const Projection& p);
    // A quad of w×h output pixels whose point `pivot` (fraction of the quad, y up) lands on the object's
    // place; false when it lies wholly outside the frame.
    bool place(const eng::GameObject& obj, float w, float h, eng::Vec2 pivot, bool mirrorX, bool mirrorY,
               const Projection& p, Placement* out) const;
    // The output pixels of a masked world area, within the frame; false when none are left.
    bool maskClip(const eng::Rect& area, const Projection& p, SDL_Rect* out) const;
    void copy(SDL_Texture* texture, const SDL_Rect& src, const Placement& at);
    void copy(const Copy& c);
    // The pieces of an unscaled, unturned copy that `part` keeps.
    void copyPieces(const Copy& c, const Occlusion::Part& part);
    void countFilled(const SDL_FRect& dst, double angle, const SDL_FPoint& centre);
    void fill(const SDL_Rect* rects, int count, eng::Color colour);
    void note(const DrawItem& item, const Placement& at, int linePx, std::string wrapped = {});
    void noteError(const std::string& why);

    SDL_Renderer* renderer_;
    DrawList list_;
    SpriteSheet sheet_;
    std::unique_ptr<TextCache> text_;  // made at the first text, when the font is looked for
    std::string atlasTried_;
    std::string error_;
    SDL_Rect viewRect_{};       // the whole output: the scene shows in the bars too
    bool legibleFloor_ = true;  // texts are drawn no smaller than legibleLinePx
    std::vector<Drawn>* record_ = nullptr;
    std::vector<Copy>* copies_ = nullptr;
    // The frame being drawn: its sprites prepared, camera by camera (each camera's first at cameraFirst_), their
    // copies' quads (y up) and what opaque art hides of them.
    std::vector<Prepared> prepared_;
    SteadyTranslucency steady_;
    std::vector<size_t> cameraFirst_;
    std::vector<Occlusion::Quad> quads_;
    Occlusion occlusion_;
    SDL_Rect clipNow_{};
    uint64_t filled_ = 0;
    bool everything_ = false;
    // What the target shows now, to tell whether the next frame changes it.
    bool drawnValid_ = false;
    uint64_t drawnSignature_ = 0;
    std::string drawnNotKept_;
    uint64_t drawnOver_ = 0;
    int drawnW_ = 0, drawnH_ = 0;
};

}  // namespace plat
