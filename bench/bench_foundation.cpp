// The engine's bare frame and the save store's writes, one alone and all those of a real death frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "../tests/perf/RunFixture.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "engine/MemoryStore.h"
#include "platform/store/SqliteStore.h"

namespace {
// Gives a third of the objects a per-frame update that does next to no work, so the frame's time
// is mostly the engine's own.
class Idle : public eng::Behaviour<Idle> {
public:
    static constexpr std::string_view kTypeName = "Idle";
    float t = 0;
    void update() override { t += engine().deltaTime(); }
};

// 300 objects, a third with a behaviour, a third with a collider, all with a sprite.
void BM_EmptyFrame300Objects(benchmark::State& state) {
    plat::HeadlessPlatform platform;
    eng::MemoryStore store;
    eng::Engine engine(platform.services(store));
    for (int i = 0; i < 300; ++i) {
        eng::GameObject& o = engine.create("Object");
        // Lays the objects on a grid 20 wide and 15 high, one unit apart: object 47 lands at (7,
        // 2). Colliders of radius 0.3 therefore never touch each other.
        o.setPosition({static_cast<float>(i % 20), static_cast<float>(i / 20), 0});
        o.add<eng::SpriteRenderer>().sprite = "Coin";
        if (i % 3 == 0) o.add<Idle>();
        if (i % 3 == 1) o.add<eng::CircleCollider>(0.3f);
    }
    // One frame runs untimed, so work done only on the first frame stays out of the figure.
    platform.frame(engine, 1.0f / 60.0f);
    for (auto _ : state) platform.frame(engine, 1.0f / 60.0f);
}
BENCHMARK(BM_EmptyFrame300Objects);

// The process id in the name keeps two benches running at once off the same file.
std::string storePath() {
    return (std::filesystem::temp_directory_path() / ("plovrin-bench-" + std::to_string(::getpid()) + ".db")).string();
}

// SQLite may leave -wal and -shm files beside the database. Removing a file that isn't there is no
// error, so all three names are tried.
void removeStore(const std::string& p) {
    for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(p + s);
}

void BM_StoreWriteOnDisk(benchmark::State& state) {
    std::string path = storePath();
    {
        auto store = plat::openSqliteStore(path, nullptr);
        int i = 0;
        // The value changes on every pass, so no write repeats what is already stored.
        for (auto _ : state) store->setInt("Times_Kill_By_Car", ++i);
    }
    removeStore(path);
}
BENCHMARK(BM_StoreWriteOnDisk);

// One logged write: kind 'i' is an int, 'f' a float, anything else a string. The value stays text
// until it is written again.
struct Write {
    char kind;
    std::string key, value;
};

// The writes of a real death frame: a run at score 400 with the player among the lanes is played until a
// vehicle kills it, and what the store was told in that frame is kept.
std::vector<Write> deathFrameWrites() {
    const std::string log = storePath() + ".log";
    std::vector<Write> writes;
    {
        sim::Session s({}, log);
        buildDenseRun(s);
        // Lane 12 is at x = -4 + 1.75 * 12 = 17; z is kept.
        if (eng::GameObject* player = s.engine().find("PLAYER"))
            player->setPosition({-4 + 1.75f * 12, 0, player->position().z});
        std::ifstream in;
        // Gives up after 3600 frames; the list is then empty and the caller skips the benchmark.
        for (int f = 0; f < 3600 && !shared().PlayerScript.Dead; ++f) {
            // The log's length before the frame marks where that frame's writes begin.
            const auto before = std::filesystem::exists(log) ? std::filesystem::file_size(log) : 0;
            s.frame();
            if (!shared().PlayerScript.Dead) continue;
            in.open(log);
            in.seekg(static_cast<std::streamoff>(before));
            std::string line;
            while (std::getline(in, line)) {
                std::istringstream fields(line);
                Write w;
                size_t length = 0;
                // A line such as "i 4 Best 12" gives kind i, length 4, key "Best" and value "12".
                // The length lets a key hold spaces; each get() drops the single separator.
                fields >> w.kind >> length;
                fields.get();
                w.key.resize(length);
                fields.read(w.key.data(), static_cast<std::streamsize>(length));
                fields.get();
                std::getline(fields, w.value);
                writes.push_back(w);
            }
        }
    }
    std::filesystem::remove(log);
    return writes;
}

void BM_DeathFrameWrites(benchmark::State& state) {
    const std::vector<Write> writes = deathFrameWrites();
    if (writes.empty()) {
        state.SkipWithError("the player did not die");
        return;
    }
    std::string path = storePath();
    {
        auto store = plat::openSqliteStore(path, nullptr);
        // One iteration is the whole death frame, text conversion included; divide by the writes
        // counter for the cost of one write.
        for (auto _ : state)
            for (const Write& w : writes) {
                if (w.kind == 'i') store->setInt(w.key, std::stoi(w.value));
                else if (w.kind == 'f') store->setFloat(w.key, std::stof(w.value));
                else store->setString(w.key, w.value);
            }
    }
    removeStore(path);
    state.counters["writes"] = static_cast<double>(writes.size());
}
BENCHMARK(BM_DeathFrameWrites);
}  // namespace
