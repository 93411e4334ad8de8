#pragma once
#include <algorithm>
#include <string>

#include "engine/Math.h"
#include "engine/Services.h"

namespace plat {

// The line the window shows while progress is not reaching the save (empty while it is). It stays on
// screen until the cause goes away, so a player never plays on believing their coins are kept.
inline std::string progressNotice(const eng::Store& store) {
    std::string why = store.notKept();
    return why.empty() ? std::string() : "Progress is not being saved: " + why;
}

// Where the line is drawn, in design-frame pixels: a strip along the top edge of the frame, above the screens'
// corner buttons, and the height of its text. The text is shrunk to the strip's width rather than cut.
struct NoticeStrip {
    float x = 0, y = 0, w = 0, h = 0;
    float line = 0;
};
inline NoticeStrip noticeStrip(eng::Vec2 frame) {
    const float line = std::min(frame.x, frame.y) * 0.027f;
    return {0, 0, frame.x, line * 1.5f, line};
}
inline constexpr eng::Color kNoticeColour{120, 20, 20, 215};

}  // namespace plat
