#pragma once
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

// The generated atlas read back as straight-alpha RGBA rows, top to bottom; empty when it does not read.
struct Png {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
};

inline Png readPng(const std::string& path) {
    Png img;
    png_image p{};
    p.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&p, path.c_str())) return img;
    p.format = PNG_FORMAT_RGBA;
    img.w = static_cast<int>(p.width);
    img.h = static_cast<int>(p.height);
    img.rgba.resize(PNG_IMAGE_SIZE(p));
    if (!png_image_finish_read(&p, nullptr, img.rgba.data(), 0, nullptr)) img = {};
    return img;
}
