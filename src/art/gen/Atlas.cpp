#include "Atlas.h"

#include <png.h>
#include <webp/encode.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <numeric>
#include <thread>

#include "art/Looks.h"

namespace gen {
namespace {

constexpr int kBorder = 2;  // transparent pixels around every drawing, inside its rect
constexpr int kGap = 2;     // between two rects in the atlas
// Only the width is fixed; the height follows from the packing.
constexpr int kAtlasWidth = 2048;

// The words of the sprite being drawn, kept on its cairo context while its drawing runs.
struct WordsBeingDrawn {
    std::vector<Words> words;
    double width, height;  // of the image, in pixels
};
// Cairo tells user data apart by the address of the key, so its contents do not matter, but
// setting and getting must use this same object.
const cairo_user_data_key_t kWordsKey{};

// The block of wholly opaque pixels a sprite's drawing holds, when it is most of the image: the drawing's own
// area inside the border, each side moved inwards past any row or column with a pixel that lets light through,
// and then no such pixel inside.
// A renderer need not draw what such a block, drawn over it, hides. {0, 0, 0, 0} when there is none.
std::array<int, 4> opaqueBlock(const Image& img) {
    const auto clear = [&](int x, int y) { return img.rgba[(static_cast<size_t>(y) * img.w + x) * 4 + 3] != 255; };
    int left = kBorder, top = kBorder, right = img.w - kBorder, bottom = img.h - kBorder;
    for (bool moved = true; moved && left < right && top < bottom;) {
        moved = false;
        const auto rowClear = [&](int y) {
            for (int x = left; x < right; ++x)
                if (clear(x, y)) return true;
            return false;
        };
        const auto columnClear = [&](int x) {
            for (int y = top; y < bottom; ++y)
                if (clear(x, y)) return true;
            return false;
        };
        if (rowClear(top)) ++top, moved = true;
        if (top < bottom && rowClear(bottom - 1)) --bottom, moved = true;
        if (columnClear(left)) ++left, moved = true;
        if (left < right && columnClear(right - 1)) --right, moved = true;
    }
    if (left >= right || top >= bottom || 2 * (right - left) * (bottom - top) < img.w * img.h) return {0, 0, 0, 0};
    // A hole inside (a vehicle's paint over its windows) leaves it no block at all.
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (clear(x, y)) return {0, 0, 0, 0};
    return {left, top, right, bottom};
}

}  // namespace

// Takes two opposite corners in the drawing's current coordinates. On a context that Atlas::add
// did not prepare it does nothing.
void noteWords(cairo_t* cr, const std::string& text, double x0, double y0, double x1, double y1) {
    auto* sink = static_cast<WordsBeingDrawn*>(cairo_get_user_data(cr, &kWordsKey));
    if (!sink) return;
    // Device pixels have their origin at the image's top-left, y down, whatever the drawing has turned.
    double xs[] = {x0, x1, x0, x1}, ys[] = {y0, y0, y1, y1};
    // All four corners are converted, since under a rotation each of them may be the outermost;
    // what is kept is the upright box around them.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        left = std::min(left, xs[i]), right = std::max(right, xs[i]);
        top = std::min(top, ys[i]), bottom = std::max(bottom, ys[i]);
    }
    // Stored as fractions of the image, border included: corners at 33 and 99 in an image 132 wide
    // give 0.25 and 0.75. The box therefore holds at whatever size the sprite is shown.
    sink->words.push_back({text, float(left / sink->width), float(top / sink->height), float(right / sink->width),
                           float(bottom / sink->height)});
}

// Cairo keeps colour multiplied by alpha; this divides it out again, then gives the clear pixels a
// colour while their alpha stays 0. Otherwise filtering along an edge would mix in black.
Image straighten(cairo_surface_t* surface) {
    // Drawing still pending has to reach memory before the pixels are read directly.
    cairo_surface_flush(surface);
    Image img;
    img.w = cairo_image_surface_get_width(surface);
    img.h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    img.rgba.resize(static_cast<size_t>(img.w) * img.h * 4);
    for (int y = 0; y < img.h; ++y) {
        // Rows are found by the stride, which may be larger than four bytes times the width.
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < img.w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            uint8_t* o = &img.rgba[(static_cast<size_t>(y) * img.w + x) * 4];
            // Half of alpha is added to round to the nearest value: colour 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. Alpha 0 gives 0 instead of a division by zero.
            auto un = [a](uint32_t c) { return static_cast<uint8_t>(a ? std::min(255u, (c * 255 + a / 2) / a) : 0); };
            o[0] = un((p >> 16) & 255);
            o[1] = un((p >> 8) & 255);
            o[2] = un(p & 255);
            o[3] = static_cast<uint8_t>(a);
        }
    }
    // Bleed colour outwards into the transparent pixels, a few rings deep.
    std::vector<uint8_t> known(static_cast<size_t>(img.w) * img.h);
    for (size_t i = 0; i < known.size(); ++i) known[i] = img.rgba[i * 4 + 3] > 0;
    for (int ring = 0; ring < 4; ++ring) {
        // Newly coloured pixels are marked in a copy, so they do not feed their neighbours until
        // the next pass and each ring stays one pixel deep.
        std::vector<uint8_t> next = known;
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                const size_t i = static_cast<size_t>(y) * img.w + x;
                if (known[i]) continue;
                int sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= img.w || ny >= img.h) continue;
                        const size_t j = static_cast<size_t>(ny) * img.w + nx;
                        if (!known[j]) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += img.rgba[j * 4 + c];
                        ++n;
                    }
                // No coloured neighbour yet: a later ring may still reach this pixel.
                if (!n) continue;
                for (int c = 0; c < 3; ++c) img.rgba[i * 4 + c] = static_cast<uint8_t>(sum[c] / n);
                next[i] = 1;
            }
        known.swap(next);
    }
    // Deeper clear pixels take the drawing's mean colour; filtering never reaches them, compression likes them.
    long sum[3] = {0, 0, 0}, n = 0;
    // Only drawn pixels count towards the mean, not the bled ones. In an entirely clear image n
    // stays 0 and the next loop changes nothing.
    for (size_t i = 0; i < known.size(); ++i)
        if (img.rgba[i * 4 + 3] > 0) {
            for (int c = 0; c < 3; ++c) sum[c] += img.rgba[i * 4 + c];
            ++n;
        }
    for (size_t i = 0; i < known.size(); ++i)
        if (!known[i] && n)
            for (int c = 0; c < 3; ++c) img.rgba[i * 4 + c] = static_cast<uint8_t>(sum[c] / n);
    return img;
}

bool writePng(const std::string& path, const Image& image) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, so this one branch cleans up for the
    // calls below it.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    // Fast to inflate at launch: light compression and simple filters.
    png_set_compression_level(png, 3);
    png_set_filter(png, 0, PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.w), static_cast<png_uint_32>(image.h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.h; ++y)
        png_write_row(png, const_cast<png_bytep>(&image.rgba[static_cast<size_t>(y) * image.w * 4]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may fail to reach the disk as late as the close, so its result decides too.
    return std::fclose(f) == 0;
}

bool writeWebp(const std::string& path, const Image& image, int y0, int y1) {
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) return false;
    // The slowest, smallest lossless setting: the pages are most of the site's first load, and are made once.
    config.lossless = 1;
    config.method = 6;
    config.quality = 100;
    config.exact = 0;
    picture.use_argb = 1;
    picture.width = image.w;
    picture.height = y1 - y0;
    WebPMemoryWriter out;
    WebPMemoryWriterInit(&out);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &out;
    const bool encoded = WebPPictureImportRGBA(&picture, &image.rgba[static_cast<size_t>(y0) * image.w * 4],
                                               image.w * 4) &&
                         WebPEncode(&config, &picture);
    WebPPictureFree(&picture);
    FILE* f = encoded ? std::fopen(path.c_str(), "wb") : nullptr;
    bool ok = f && std::fwrite(out.mem, 1, out.size, f) == out.size;
    if (f) ok = std::fclose(f) == 0 && ok;
    WebPMemoryWriterClear(&out);
    return ok;
}

// The atlas as the window's renderer holds it in memory, which the game maps instead of decoding the PNG:
// a 4,096-byte header ("PLVATLAS", width and height little-endian), then ARGB8888 words, little-endian
// (bytes B, G, R, A). The reader is platform/sdl/MappedAtlas. A game running maps the file, so the new one is
// written aside and put in its place whole: the running game keeps reading the old one.
static bool writeArgb(const std::string& path, const Image& image) {
    const std::string aside = path + ".new";
    FILE* f = std::fopen(aside.c_str(), "wb");
    if (!f) return false;
    std::vector<unsigned char> head(4096, 0);
    std::memcpy(head.data(), "PLVATLAS", 8);
    // Shifting out single bytes gives the same order on every machine: a width of 2048 becomes 0,
    // 8, 0, 0.
    for (int i = 0; i < 4; ++i) {
        head[8 + i] = static_cast<unsigned char>(static_cast<uint32_t>(image.w) >> (8 * i));
        head[12 + i] = static_cast<unsigned char>(static_cast<uint32_t>(image.h) >> (8 * i));
    }
    std::vector<unsigned char> row(static_cast<size_t>(image.w) * 4);
    bool ok = std::fwrite(head.data(), 1, head.size(), f) == head.size();
    for (int y = 0; ok && y < image.h; ++y) {
        const unsigned char* src = &image.rgba[static_cast<size_t>(y) * image.w * 4];
        for (int x = 0; x < image.w; ++x) {
            // Red and blue change places here; green and alpha keep theirs.
            row[x * 4 + 0] = src[x * 4 + 2];
            row[x * 4 + 1] = src[x * 4 + 1];
            row[x * 4 + 2] = src[x * 4 + 0];
            row[x * 4 + 3] = src[x * 4 + 3];
        }
        ok = std::fwrite(row.data(), 1, row.size(), f) == row.size();
    }
    // The close comes first in the expression so that it also runs after a failed write.
    ok = std::fclose(f) == 0 && ok;
    // The rename happens only once the new file is complete and closed; after a failed write the
    // old atlas stays in place.
    return ok && std::rename(aside.c_str(), path.c_str()) == 0;
}

void Atlas::add(const std::string& name, float w, float h, const DrawFn& draw, float resolution, float pivotX,
                float pivotY) {
    const float ppu = art::kPixelsPerUnit * resolution;
    const int pw = static_cast<int>(std::ceil(w * ppu)) + 2 * kBorder;
    const int ph = static_cast<int>(std::ceil(h * ppu)) + 2 * kBorder;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, pw / 2.0, ph / 2.0);
    cairo_scale(cr, ppu, -ppu);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    WordsBeingDrawn words{{}, double(pw), double(ph)};
    cairo_set_user_data(cr, &kWordsKey, &words, nullptr);
    draw(cr);
    cairo_destroy(cr);
    images_.push_back(straighten(s));
    pageOf_.push_back(page_);
    cairo_surface_destroy(s);
    Entry e{name, static_cast<int>(images_.size()) - 1, pw / ppu, ph / ppu, pivotX, pivotY};
    // The border widens the quad; keep the pivot on the same point of the drawing.
    e.px = (pivotX * w * ppu + kBorder) / pw;
    e.py = (pivotY * h * ppu + kBorder) / ph;
    e.words = std::move(words.words);
    sprites_.push_back(e);
}

void Atlas::addRepeating(const std::string& name, float w, float h, const DrawFn& draw, float resolution) {
    add(name, w, h, draw, resolution);
    Image& img = images_.back();
    auto px = [&](int x, int y) { return &img.rgba[(static_cast<size_t>(y) * img.w + x) * 4]; };
    // The drawing fills the image but for its rim; a pixel of the rim takes the one a drawing's width away.
    const int cw = img.w - 2 * kBorder, ch = img.h - 2 * kBorder;
    auto wrap = [](int v, int n) { return kBorder + ((v - kBorder) % n + n) % n; };
    for (int y = kBorder; y < kBorder + ch; ++y)
        for (int x = 0; x < img.w; ++x)
            if (x < kBorder || x >= kBorder + cw) std::copy_n(px(wrap(x, cw), y), 4, px(x, y));
    for (int y = 0; y < img.h; ++y)
        if (y < kBorder || y >= kBorder + ch) std::copy_n(px(0, wrap(y, ch)), static_cast<size_t>(img.w) * 4, px(0, y));
}

// Adds a second name for an image already added, without storing pixels again. Pivot and word
// boxes are fractions, so scaling the size leaves them right. `of` must come first: an unknown
// name is reported and adds nothing.
void Atlas::alias(const std::string& name, const std::string& of, float scale) {
    for (const Entry& e : sprites_)
        if (e.name == of) {
            Entry copy = e;
            copy.name = name;
            copy.w *= scale;
            copy.h *= scale;
            sprites_.push_back(copy);
            // The loop has to end here, since adding to the list it walks may have moved the
            // entries.
            return;
        }
    std::fprintf(stderr, "artgen: alias %s of unknown %s\n", name.c_str(), of.c_str());
}

bool Atlas::moveToPage(const std::string& name, int page) {
    for (const Entry& e : sprites_)
        if (e.name == name) {
            pageOf_[static_cast<size_t>(e.image)] = page;
            return true;
        }
    return false;
}

bool Atlas::has(const std::string& name) const {
    return std::any_of(sprites_.begin(), sprites_.end(), [&](const Entry& e) { return e.name == name; });
}

// Aliases are found too and give the shared image. The pointer is good only until the next add,
// which may move the images.
const Image* Atlas::image(const std::string& name) const {
    for (const Entry& e : sprites_)
        if (e.name == name) return &images_[static_cast<size_t>(e.image)];
    return nullptr;
}

bool Atlas::write(const std::string& dir, const std::string& audioFile, const std::string& audioIndexJson) {
    // Each page is shelf-packed on its own, tallest first, and the pages stack one under the other.
    const int pages = pageOf_.empty() ? 1 : *std::max_element(pageOf_.begin(), pageOf_.end()) + 1;
    std::vector<std::pair<int, int>> spans;  // first row and height of each page in the stacked atlas
    placed_.assign(images_.size(), {0, 0});
    int top = 0;
    for (int page = 0; page < pages; ++page) {
        std::vector<int> order;
        for (size_t i = 0; i < images_.size(); ++i)
            if (pageOf_[i] == page) order.push_back(static_cast<int>(i));
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            return images_[a].h != images_[b].h ? images_[a].h > images_[b].h : images_[a].w > images_[b].w;
        });
        int x = 0, y = 0, shelf = 0;
        for (int i : order) {
            const Image& img = images_[static_cast<size_t>(i)];
            if (x + img.w > kAtlasWidth) {
                x = 0;
                y += shelf + kGap;
                shelf = 0;
            }
            placed_[static_cast<size_t>(i)] = {x, top + y};
            x += img.w + kGap;
            shelf = std::max(shelf, img.h);
        }
        spans.emplace_back(top, y + shelf);
        top += y + shelf + kGap;
    }
    Image atlas;
    atlas.w = kAtlasWidth;
    atlas.h = std::max(1, top - kGap);
    atlas.rgba.assign(static_cast<size_t>(atlas.w) * atlas.h * 4, 0);
    for (size_t i = 0; i < images_.size(); ++i) {
        const Image& img = images_[i];
        for (int r = 0; r < img.h; ++r)
            std::copy_n(&img.rgba[static_cast<size_t>(r) * img.w * 4], img.w * 4,
                        &atlas.rgba[(static_cast<size_t>(placed_[i].second + r) * atlas.w + placed_[i].first) * 4]);
    }
    if (!writePng(dir + "/atlas.png", atlas) || !writeArgb(dir + "/atlas.argb", atlas)) return false;
    // The pages take seconds each at the smallest setting, so they are written side by side.
    std::vector<char> pageWritten(spans.size(), 0);
    std::vector<std::thread> writers;
    for (size_t p = 0; p < spans.size(); ++p)
        writers.emplace_back([&, p] {
            const auto [y, h] = spans[p];
            pageWritten[p] = h > 0 && writeWebp(dir + "/atlas-" + std::to_string(p) + ".webp", atlas, y, y + h);
        });
    for (std::thread& t : writers) t.join();
    if (std::find(pageWritten.begin(), pageWritten.end(), 0) != pageWritten.end()) return false;

    nlohmann::json m;
    m["atlas"] = "atlas.png";
    m["width"] = atlas.w;
    m["height"] = atlas.h;
    auto& pageList = m["pages"] = nlohmann::json::array();
    for (size_t p = 0; p < spans.size(); ++p)
        pageList.push_back(
            {{"file", "atlas-" + std::to_string(p) + ".webp"}, {"y", spans[p].first}, {"h", spans[p].second}});
    auto& sprites = m["sprites"] = nlohmann::json::array();
    for (const Entry& e : sprites_) {
        const Image& img = images_[static_cast<size_t>(e.image)];
        const auto [ax, ay] = placed_[static_cast<size_t>(e.image)];
        nlohmann::json j{{"n", e.name}, {"x", ax},
                         {"y", ay},     {"w", img.w},
                         {"h", img.h},  {"sw", e.w},
                         {"sh", e.h},   {"px", e.px},
                         {"py", e.py},  {"p", pageOf_[static_cast<size_t>(e.image)]}};
        for (const Words& w : e.words) j["words"].push_back({w.text, w.x0, w.y0, w.x1, w.y1});
        if (const auto o = opaqueBlock(img); o[2] > o[0])
            j["o"] = {float(o[0]) / img.w, float(o[1]) / img.h, float(o[2]) / img.w, float(o[3]) / img.h};
        sprites.push_back(std::move(j));
    }
    m["audio"] = {{"file", audioFile}, {"clips", nlohmann::json::parse(audioIndexJson)}};
    FILE* f = std::fopen((dir + "/manifest.json").c_str(), "wb");
    if (!f) return false;
    const std::string text = m.dump();
    std::fwrite(text.data(), 1, text.size(), f);
    return std::fclose(f) == 0;
}

}  // namespace gen
