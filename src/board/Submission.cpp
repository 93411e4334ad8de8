/*
 * Turns a request body into a Submission or the first Refusal that applies, checking the JSON's
 * shape, then the key, then the name.
 */
#include "Submission.h"

#include <nlohmann/json.hpp>

#include "board/ShownName.h"

namespace board {

bool wellFormedKey(std::string_view key) {
    if (key.size() != 32) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::variant<Submission, Refusal> readSubmission(std::string_view body) {
    const Refusal notJson{400, "json",
                          "The body is not a JSON object with the strings \"code\", \"name\" and \"key\"."};
    // The false makes a parse error come back as a discarded value instead of an exception.
    const nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return notJson;
    // Presence is tested first, since operator[] on a const object requires the key to exist.
    for (const char* field : {"code", "name", "key"})
        if (!j.contains(field) || !j[field].is_string()) return notJson;
    Submission s{j["code"].get<std::string>(), j["name"].get<std::string>(), j["key"].get<std::string>()};
    if (!wellFormedKey(s.key)) return Refusal{400, "json", "The key is not 32 lowercase hexadecimal characters."};
    std::optional<std::string> name = shownName(s.name);
    if (!name)
        return Refusal{400, "name", "That name is empty once cleaned, or holds a control or text-direction character."};
    s.name = std::move(*name);
    return s;
}

}  // namespace board
