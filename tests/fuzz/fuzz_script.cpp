// Feeds arbitrary text to the scenario parser: it must answer every input with lines or an error, never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<sim::Line> lines;
    sim::ParseError err;
    if (sim::parseScript("fuzz.sim", text, lines, err)) {
        for (auto& l : lines)
            if (l.args.empty() || !sim::checkLine(l).empty()) __builtin_trap();  // parsed lines were checked
    } else if (err.where.rfind("fuzz.sim:", 0) != 0 || err.reason.empty()) {
        __builtin_trap();  // every error names its line and says why
    }
    return 0;
}
