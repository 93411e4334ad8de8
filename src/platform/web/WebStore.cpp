#include "WebStore.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "SaveText.h"
#include "WebBridge.h"

namespace plat {

namespace {
// A string the page allocated, taken over.
std::string taken(char* raw, int length) {
    if (!raw) return {};
    std::string s(raw, static_cast<size_t>(length));
    std::free(raw);
    return s;
}
}  // namespace

WebStore::WebStore(eng::Device& log) : log_(log) {
    plovrin_storage_persist();  // asks the browser not to clear the save under storage pressure
    int length = 0;
    char* raw = plovrin_storage_get(kKey, &length);
    if (!raw) return;
    SaveReading r = saveFromText(taken(raw, length), cache_);
    if (r.isSave && r.damaged.empty()) return;
    if (!r.isSave) {
        unreadable_ = "the save in this browser could not be read (" + r.why + ")";
    } else {
        std::string list;
        for (const std::string& why : r.damaged) list += (list.empty() ? "" : "; ") + why;
        const size_t n = r.damaged.size();
        unreadable_ = std::to_string(n) + (n == 1 ? " entry" : " entries") + " of the save in this browser could not be read (" +
                      list + ")";
    }
    if (keepAside()) write();
}

bool WebStore::keepAside() {
    char* name = plovrin_storage_keep_aside(kKey);
    if (!name) {
        if (!writeFailed_)
            log_.notice("store: " + unreadable_ + "; there is no room in the browser for a copy of it, so it is left as it "
                        "was and this session's progress is not saved");
        writeFailed_ = true;
        return false;
    }
    const std::string aside = name;
    std::free(name);
    log_.notice("store: " + unreadable_ + "; it is kept as " + aside +
                (cache_.entries().empty() ? " and a fresh save starts" : " and the rest of the save plays on"));
    unreadable_.clear();
    return true;
}

std::string WebStore::notKept() const {
    if (!unreadable_.empty()) return "no room to keep the damaged save apart";
    return writeFailed_ ? "the browser will not keep the save" : "";
}

void WebStore::keepUp(std::chrono::steady_clock::time_point now) {
    if (!writeFailed_ || now < nextTry_) return;
    nextTry_ = now + std::chrono::seconds(5);
    if (!unreadable_.empty() && !keepAside()) return;
    write();
}

void WebStore::write() {
    // Nothing goes over a damaged save before its copy is made.
    if (!unreadable_.empty()) {
        ++unsaved_;
        return;
    }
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
