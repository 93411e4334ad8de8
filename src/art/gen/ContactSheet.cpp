/*
 * Builds a picture of many sprites in two passes over the rows: the first measures them to size
 * the sheet, the second blends each enlarged sprite over a checkered ground. Both passes skip
 * unknown names, so positions and measurements agree, and only the second reports them.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cstdio>

namespace gen {

bool writeContactSheet(const Atlas& atlas, const std::vector<std::vector<std::string>>& rows, int zoom,
                       const std::string& path) {
    constexpr int kPad = 6;
    int width = 0, height = kPad;
    std::vector<int> rowHeights;
    for (const auto& row : rows) {
        int w = kPad, h = 0;
        for (const auto& name : row)
            if (const Image* img = atlas.image(name)) {
                w += img->w * zoom + kPad;
                h = std::max(h, img->h * zoom);
            }
        // The sheet is as wide as its widest row. A row without any known sprite still takes up
        // one strip of padding.
        width = std::max(width, w);
        rowHeights.push_back(h);
        height += h + kPad;
    }
    Image sheet;
    sheet.w = width;
    sheet.h = height;
    sheet.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t v = ((x / 16 + y / 16) % 2) ? 0x6a : 0x74;
            uint8_t* p = &sheet.rgba[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = v, p[1] = v, p[2] = static_cast<uint8_t>(v + 6), p[3] = 255;
        }
    int top = kPad;
    for (size_t r = 0; r < rows.size(); ++r) {
        int left = kPad;
        for (const auto& name : rows[r]) {
            const Image* img = atlas.image(name);
            if (!img) {
                std::fprintf(stderr, "artgen: contact sheet: no sprite %s\n", name.c_str());
                continue;
            }
            for (int y = 0; y < img->h * zoom; ++y)
                for (int x = 0; x < img->w * zoom; ++x) {
                    // Dividing by `zoom` repeats each source pixel as a hard-edged block; `zoom`
                    // must be at least 1.
                    const uint8_t* s = &img->rgba[(static_cast<size_t>(y / zoom) * img->w + x / zoom) * 4];
                    uint8_t* d = &sheet.rgba[(static_cast<size_t>(top + y) * width + left + x) * 4];
                    const int a = s[3];
                    // Blends straight alpha: 200 at alpha 128 over 116 gives (25600 + 14732) / 255
                    // = 158. The sheet's own alpha stays 255.
                    for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((s[c] * a + d[c] * (255 - a)) / 255);
                }
            left += img->w * zoom + kPad;
        }
        top += rowHeights[r] + kPad;
    }
    return writePng(path, sheet);
}

}  // namespace gen
