#include "WebStore.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "SaveText.h"
#include "WebBridge.h"

namespace plat {

WebStore::WebStore(eng::Device& log) : log_(log) {
    plovrin_storage_persist();  // asks the browser not to clear the save under storage pressure
    char* raw = plovrin_storage_get(kKey);
    if (!raw) return;
    std::string text(raw);
    std::free(raw);
    SaveReading r = saveFromText(text, cache_);
    if (r.isSave && r.damaged.empty()) return;
    // The entries that read play on; the save as it was is kept whole beside them.
    std::string what = "the save in this browser could not be read (" + r.why + ")";
    if (r.isSave) {
        std::string list;
        for (const std::string& why : r.damaged) list += (list.empty() ? "" : "; ") + why;
        const size_t n = r.damaged.size();
        what = std::to_string(n) + (n == 1 ? " entry" : " entries") + " of the save in this browser could not be read (" + list + ")";
    }
    const std::string aside = std::string(kKey) + ".unreadable-" + std::to_string(static_cast<long long>(emscripten_get_now()));
    bool kept = plovrin_storage_set(aside.c_str(), text.c_str());
    log_.notice("store: " + what + "; " + (kept ? "it is kept as " + aside : std::string("there was no room to keep it")) +
                (cache_.entries().empty() ? " and a fresh save starts" : " and the rest of the save plays on"));
    write();
}

void WebStore::write() {
    if (plovrin_storage_set(kKey, saveToText(cache_).c_str())) {
        writeFailed_ = false;
        unsaved_ = 0;
        return;
    }
    ++unsaved_;
    // Full or refused (a private window): the game plays on and says so once until a write gets through.
    if (!writeFailed_) log_.log("store: the browser refused to keep the save; this session's progress may be lost");
    writeFailed_ = true;
}

}  // namespace plat
