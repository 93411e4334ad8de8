// The engine's bare frame and the save store's writes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/common/MemoryStore.h"
#include "platform/store/SqliteStore.h"

namespace {
class Idle : public eng::Behaviour<Idle> {
public:
    static constexpr std::string_view kTypeName = "Idle";
    float t = 0;
    void update() override { t += engine().deltaTime(); }
};

// 300 objects, a third with a behaviour, a third with a collider, all with a sprite.
void BM_EmptyFrame300Objects(benchmark::State& state) {
    plat::HeadlessPlatform platform;
    plat::MemoryStore store;
    eng::Engine engine(platform.services(store));
    for (int i = 0; i < 300; ++i) {
        eng::GameObject& o = engine.create("Object");
        o.setPosition({static_cast<float>(i % 20), static_cast<float>(i / 20), 0});
        o.add<eng::SpriteRenderer>().sprite = "Coin";
        if (i % 3 == 0) o.add<Idle>();
        if (i % 3 == 1) o.add<eng::CircleCollider>(0.3f);
    }
    platform.frame(engine, 1.0f / 60.0f);
    for (auto _ : state) platform.frame(engine, 1.0f / 60.0f);
}
BENCHMARK(BM_EmptyFrame300Objects);

std::string storePath() {
    return (std::filesystem::temp_directory_path() / ("plovrin-bench-" + std::to_string(::getpid()) + ".db")).string();
}

void removeStore(const std::string& p) {
    for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(p + s);
}

void BM_StoreWriteOnDisk(benchmark::State& state) {
    std::string path = storePath();
    {
        auto store = plat::openSqliteStore(path, nullptr);
        int i = 0;
        for (auto _ : state) store->setInt("Times_Kill_By_Car", ++i);
    }
    removeStore(path);
}
BENCHMARK(BM_StoreWriteOnDisk);

// A death frame writes about a dozen keys: the kill statistics, the score, the record and the clocks.
void BM_DeathFrameWrites(benchmark::State& state) {
    std::string path = storePath();
    {
        auto store = plat::openSqliteStore(path, nullptr);
        int i = 0;
        for (auto _ : state) {
            ++i;
            for (const char* k : {"Times_Kill_By_Car", "Times_Kill", "Normal_Sheep_Kill", "Number_roadkill",
                                  "LastDataActualemSegundos", "Times_Kill_Ghost", "ContagemPublicidade", "Score", "HiScore",
                                  "Number_of_Lanes"})
                store->setInt(k, i);
            store->setFloat("Time_in_Game", static_cast<float>(i));
            store->setFloat("TempoJogo", static_cast<float>(i));
        }
    }
    removeStore(path);
}
BENCHMARK(BM_DeathFrameWrites);
}  // namespace
