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

constexpr int kFromLocalStorage = 2;  // plovrin_storage_origin's answer for a save read from localStorage

constexpr const char* kLocalOnlyNews =
    "store: this browser keeps the save only in its simpler storage, where the last seconds of play can be lost";
}  // namespace

WebStore::WebStore(eng::Device& log) : log_(log) {
    instance_ = this;
    plovrin_storage_persist();  // asks the browser not to clear the save under storage pressure
    if (!plovrin_storage_durable()) {
        log_.notice(kLocalOnlyNews);
        saidLocalOnly_ = true;
    }
    int length = 0;
    char* raw = plovrin_storage_get(kKey, &length);
    if (!raw) return;
    SaveReading r = saveFromText(taken(raw, length), cache_);
    if (r.isSave && r.damaged.empty()) {
        // An older version's save, or one written while the database refused: it goes on into the database.
        if (plovrin_storage_durable() && plovrin_storage_origin() == kFromLocalStorage) write();
        return;
    }
    if (!r.isSave) {
        unreadable_ = "the save in this browser could not be read (" + r.why + ")";
    } else {
        std::string list;
        for (const std::string& why : r.damaged) list += (list.empty() ? "" : "; ") + why;
        const size_t n = r.damaged.size();
        unreadable_ = std::to_string(n) + (n == 1 ? " entry" : " entries") +
                      " of the save in this browser could not be read (" + list + ")";
    }
    keepAside();
    write();
}

WebStore::~WebStore() {
    if (instance_ == this) instance_ = nullptr;
}

void WebStore::keepAside() {
    char* name = plovrin_storage_keep_aside(kKey);
    if (!name) return;
    keptNews_ = "store: " + unreadable_ + "; it is kept as " + name +
                (cache_.entries().empty() ? " and a fresh save starts" : " and the rest of the save plays on");
    std::free(name);
}

std::string WebStore::notKept() const {
    if (!writeFailed_) return "";
    return unreadable_.empty() ? "the browser will not keep the save" : "no room to keep the damaged save apart";
}

void WebStore::keepUp(std::chrono::steady_clock::time_point now) {
    if (!writeFailed_ || now < nextTry_) return;
    nextTry_ = now + std::chrono::seconds(5);
    write();
}

void WebStore::persist(std::string_view) {
    // While a damaged save has no room for its copy, only the timer tries again: each try copies it whole.
    if (writeFailed_ && !unreadable_.empty()) {
        ++unsaved_;
        return;
    }
    write();
}

void WebStore::write() {
    const int outcome = plovrin_storage_set(kKey, saveToText(cache_).c_str());
    if (outcome >= 0) settled(outcome);
}

void WebStore::settled(int outcome) {
    if (outcome == kRefused) {
        ++unsaved_;
        // Full or refused (a private window): the game plays on and says so once until a write gets through.
        if (!writeFailed_ && !unreadable_.empty())
            log_.notice("store: " + unreadable_ +
                        "; there is no room in the browser for a copy of it, so it is left as it "
                        "was and this session's progress is not saved");
        else if (!writeFailed_)
            log_.log("store: the browser refused to keep the save; this session's progress may be lost");
        writeFailed_ = true;
        return;
    }
    // A write kept means the copy before it is kept too.
    if (!unreadable_.empty()) {
        log_.notice(keptNews_);
        unreadable_.clear();
    }
    if (outcome == kLocalOnly && !saidLocalOnly_) {
        log_.notice(kLocalOnlyNews);
        saidLocalOnly_ = true;
    }
    writeFailed_ = false;
    unsaved_ = 0;
}

}  // namespace plat

extern "C" EMSCRIPTEN_KEEPALIVE void plovrin_storage_settled(int outcome) {
    if (auto* store = plat::WebStore::instance()) store->settled(outcome);
}
