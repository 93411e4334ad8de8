/*
 * Locates a folder holding a manifest and loads what that manifest describes into the engine's
 * resources. The engine overload of registerArt ties the steps together: it finds the folder,
 * passes it to the other overload and logs the reason if either step fails. Loading parses the
 * JSON, checks the sound pack's size, then registers sprites, clips and atlas pages in that order,
 * and the atlas image last. Failures travel back as false plus a message in the caller's string.
 */
#include "art/Art.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Resources.h"

namespace art {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Returns false so that a caller can set the message and leave in one statement; a null `error`
// drops the message.
bool fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// The error_code overload makes an unreadable or absent path count as "no manifest" instead of
// throwing.
bool hasManifest(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "manifest.json", ec);
}

bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    out.resize(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    in.read(out.data(), static_cast<std::streamsize>(out.size()));
    // A read that comes up short sets the stream's fail bit, so a partial file is reported as
    // false.
    return static_cast<bool>(in);
}

}  // namespace

std::string findArtDirectory() {
    // A non-empty variable decides alone: if its folder has no manifest the result is empty, with
    // no fallback to the folders below.
    if (const char* env = std::getenv("PLOVRIN_ART_DIR"); env && *env) return hasManifest(env) ? env : "";
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "";
    // For /a/build/game this tries /a/build/art, then /a/src/art.
    for (fs::path dir : {exe.parent_path() / "art", exe.parent_path().parent_path() / "src" / "art"})
        if (hasManifest(dir)) return dir.string();
    return "";
}

bool registerArt(eng::Resources& resources, const std::string& dir, std::string* error, bool samples) {
    const fs::path root(dir);
    std::string text;
    if (!readFile(root / "manifest.json", text)) return fail(error, "no manifest in " + dir);
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // tests.
    json m = json::parse(text, nullptr, false);
    if (m.is_discarded() || !m.is_object()) return fail(error, "the manifest in " + dir + " is not JSON");
    const auto& audio = m.at("audio");
    // The samples stay in the pack: the audio backend maps them from there, so none is read or copied here.
    const fs::path pack = root / audio.at("file").get<std::string>();
    std::error_code packError;
    // Without samples the pack is not touched and packError stays clear, so a missing pack is no
    // failure then.
    const auto packBytes = samples ? fs::file_size(pack, packError) : 0;
    if (packError) return fail(error, "no sound pack in " + dir);

    try {
        for (const auto& s : m.at("sprites")) {
            eng::SpriteInfo info;
            info.name = s.at("n").get<std::string>();
            info.atlasX = s.at("x").get<int>();
            info.atlasY = s.at("y").get<int>();
            info.atlasW = s.at("w").get<int>();
            info.atlasH = s.at("h").get<int>();
            info.size = {s.at("sw").get<float>(), s.at("sh").get<float>()};
            info.pivot = {s.at("px").get<float>(), s.at("py").get<float>()};
            info.page = s.value("p", 0);
            if (auto o = s.find("o"); o != s.end())
                info.opaque = {o->at(0).get<float>(), o->at(1).get<float>(), o->at(2).get<float>(),
                               o->at(3).get<float>()};
            if (auto w = s.find("words"); w != s.end())
                for (const auto& x : *w)
                    info.words.push_back({x.at(0).get<std::string>(), x.at(1).get<float>(), x.at(2).get<float>(),
                                          x.at(3).get<float>(), x.at(4).get<float>()});
            resources.addSprite(std::move(info));
        }
        // Offsets and counts are in 16-bit samples, not bytes: a 1,000-byte pack holds 500, so
        // offset 400 with count 100 just fits.
        const size_t total = static_cast<size_t>(packBytes) / sizeof(int16_t);
        for (const auto& a : audio.at("clips")) {
            const auto offset = a.at("off").get<size_t>();
            const auto count = a.at("count").get<size_t>();
            if (samples && offset + count > total) return fail(error, "the sound pack in " + dir + " is short");
            eng::PcmClip clip;
            clip.rate = a.at("rate").get<int>();
            clip.channels = a.at("ch").get<int>();
            const std::string name = a.at("n").get<std::string>();
            // The count covers all channels together: 88,200 samples in 2 channels are 44,100
            // frames, one second at a rate of 44,100.
            const float frames = static_cast<float>(count) / static_cast<float>(clip.channels);
            resources.addAudioClip({name, frames / static_cast<float>(clip.rate)});
            if (!samples) continue;
            clip.file = pack.string();
            clip.offset = offset;
            clip.count = count;
            resources.addPcm(name, std::move(clip));
        }
        // Gathered locally first, so a broken page entry leaves the resources' page list unset.
        // File names stay as the manifest gives them, without `root`.
        std::vector<eng::AtlasPage> pages;
        for (const auto& p : m.value("pages", json::array()))
            pages.push_back({p.at("file").get<std::string>(), p.at("y").get<int>(), m.at("width").get<int>(),
                             p.at("h").get<int>()});
        resources.setAtlasPages(std::move(pages));
    } catch (const json::exception& e) {
        return fail(error, std::string("the manifest in ") + dir + " is broken: " + e.what());
    }
    resources.setAtlasImage((root / m.at("atlas").get<std::string>()).string());
    return true;
}

bool registerArt(eng::Engine& engine) {
    const std::string dir = findArtDirectory();
    std::string error;
    if (dir.empty()) error = "art: no generated art found (set PLOVRIN_ART_DIR)";
    else if (registerArt(engine.resources(), dir, &error)) return true;
    engine.device().log(error);
    return false;
}

}  // namespace art
