#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gen {

// Draws in world units with y up and the origin at the sprite's centre.
using DrawFn = std::function<void(cairo_t*)>;

// Straight-alpha RGBA pixels, rows top to bottom.
struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
};

// Turns cairo's premultiplied pixels into straight alpha and gives fully transparent pixels the colour of
// their visible neighbours, so that filtering at the edges never pulls in black.
Image straighten(cairo_surface_t* surface);
bool writePng(const std::string& path, const Image& image);
// Lossless WebP of the rows [y0, y1) of `image`. The colour under fully clear pixels is not kept: the browser
// draws with premultiplied alpha, where it counts for nothing.
bool writeWebp(const std::string& path, const Image& image, int y0, int y1);

// Words painted into a sprite: the string and its box, as fractions of the sprite's image from its top-left.
struct Words {
    std::string text;
    float x0, y0, x1, y1;
};
// Called by a drawing that paints words, with their box in its own units: the sprite being drawn keeps them,
// so the game's layout checks see painted words as they see texts.
void noteWords(cairo_t* cr, const std::string& text, double x0, double y0, double x1, double y1);

// Every sprite of the game, packed into pages: the browser loads each page when it is first needed, and the
// window draws from one atlas that is the pages stacked top to bottom. The clips that show them are the game's own.
class Atlas {
public:
    // Sprites added from now on go on page `page`.
    void setPage(int page) { page_ = page; }
    // Moves the pixels of the named sprite (and every alias of them) to `page`; false for an unknown name.
    bool moveToPage(const std::string& name, int page);
    // A sprite of w × h world units; `pivot` is a fraction of the size, y up. Big plain sprites take a lower
    // `resolution` (a fraction of the atlas's pixels per unit) to keep the atlas small.
    void add(const std::string& name, float w, float h, const DrawFn& draw, float resolution = 1, float pivotX = 0.5f,
             float pivotY = 0.5f);
    // A sprite whose picture repeats across and along (a road surface): its rim of transparent pixels takes the
    // pixels from the opposite edge, as the picture goes on. Drawn filtered, its edge then stays solid where it
    // meets the next tile edge to edge, and where its rim lies over a neighbour of the same picture it shows
    // what the neighbour shows there.
    void addRepeating(const std::string& name, float w, float h, const DrawFn& draw, float resolution = 1);
    // Another name for the pixels of `of`, drawn at `scale` times its size.
    void alias(const std::string& name, const std::string& of, float scale = 1);
    bool has(const std::string& name) const;

    // Packs and writes atlas.png (and atlas.argb, the window's copy), each page as lossless WebP
    // (atlas-N.webp) and, with the sound index, manifest.json into `dir`.
    bool write(const std::string& dir, const std::string& audioFile, const std::string& audioIndexJson);
    // The drawn pixels of a sprite (for the contact sheet); null for an unknown name.
    const Image* image(const std::string& name) const;
    size_t spriteCount() const { return sprites_.size(); }

private:
    struct Entry {
        std::string name;
        int image = -1;  // index into images_
        float w = 0, h = 0, px = 0.5f, py = 0.5f;
        int x = 0, y = 0;
        std::vector<Words> words = {};
    };
    std::vector<Entry> sprites_;
    std::vector<Image> images_;
    std::vector<int> pageOf_;                  // page per image
    std::vector<std::pair<int, int>> placed_;  // atlas position per image
    int page_ = 0;
};

}  // namespace gen
