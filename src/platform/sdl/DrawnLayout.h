#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/common/LocalAdNetwork.h"
#include "PaintedArea.h"

namespace plat {

// A rectangle on the design frame, in its pixels (origin top-left, y down).
struct FrameBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
};

// One sprite or text as the window draws it: where it lands and, for a text, where its glyphs are. Words
// painted into a sprite come as a piece of their own right after it, with the sprite and `words` set.
struct DrawnPiece {
    const eng::GameObject* object = nullptr;
    const eng::SpriteRenderer* sprite = nullptr;  // exactly one of sprite and text is set
    const eng::TextMesh* text = nullptr;
    const eng::SpriteInfo::Words* words = nullptr;
    std::string overlay;  // a text of a house ad drawn over the frame: no object, sprite or text mesh
    FrameBox box;         // the whole quad; for a text, only its ink; for painted words, their box
    FrameBox shown;       // the part of the box its masks leave on screen (all of it when none clips it)
    bool turned = false;  // drawn at an angle: the box is the unturned quad
    // A sprite drawn from the atlas: which pixels of its image are painted, and whether the quad shows the
    // image mirrored. Null for texts, painted words and sprites without pixels (a plain rounded block).
    std::shared_ptr<const PaintedArea> painted;
    bool mirrorX = false, mirrorY = false;
    int linePx = 0;       // texts: the line height they were drawn at, in the output's pixels
    std::string wrapped;  // a text broken onto more lines as it was drawn; empty when drawn as it is
    // What the piece reads, for texts and painted words; empty for a plain sprite.
    const std::string& reads() const;
    // Of the image pixels that `where` (design-frame pixels) lies on, how many the piece paints and how many
    // there are. A sprite without pixels paints all of its box; texts and words count as painting their box.
    PaintedArea::Count paintedUnder(const FrameBox& where) const;
    // The smallest box that holds what the piece paints, within what its masks leave; empty when it
    // paints nothing.
    FrameBox paintedBox() const;
};

// Draws the engine's current frame exactly as the window would into an output of `width`×`height` pixels
// (letterboxed) and lists every piece drawn, far to near, in design-frame pixels. With `ad`, the house ad's card
// is drawn over it as the window draws it, and only the card's texts are listed: its shade hides the game.
// False, with the reason in `error`, when the frame or one of its texts could not be drawn.
bool drawnLayout(eng::Engine& engine, int width, int height, std::vector<DrawnPiece>& out, std::string* error,
                 const LocalAdNetwork::Overlay* ad = nullptr);

}  // namespace plat
