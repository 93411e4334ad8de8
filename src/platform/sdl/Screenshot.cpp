/*
 * Draws one engine frame offscreen, lays the ad over it when one is given, and writes the result
 * as a PNG.
 */
#include "Screenshot.h"

#include "SoftwareFrame.h"

namespace plat {

bool saveScreenshot(eng::Engine& engine, const std::string& pngPath, int width, int height, std::string* error,
                    const LocalAdNetwork::Overlay* ad) {
    SoftwareFrame frame(width, height);
    if (!frame.ok()) {
        if (error) *error = frame.error();
        return false;
    }
    frame.draw(engine);
    if (ad) frame.drawAd(engine, *ad);
    if (!frame.savePng(pngPath, error)) return false;
    // A failed write has returned by now, so its reason wins over a drawing error.
    if (!frame.error().empty()) {
        if (error) *error = frame.error();
        return false;
    }
    return true;
}

}  // namespace plat
