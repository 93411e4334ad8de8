#include "Screenshot.h"

#include "SoftwareFrame.h"

namespace plat {

bool saveScreenshot(eng::Engine& engine, const std::string& pngPath, int width, int height, std::string* error) {
    SoftwareFrame frame(width, height);
    if (!frame.ok()) {
        if (error) *error = frame.error();
        return false;
    }
    frame.draw(engine);
    if (!frame.savePng(pngPath, error)) return false;
    if (!frame.error().empty()) {
        if (error) *error = frame.error();
        return false;
    }
    return true;
}

}  // namespace plat
