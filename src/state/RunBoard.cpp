/*
 * Keeps runs in the store as code text and decodes them afresh on each call, so nothing is cached
 * between calls. Keep builds on BestRuns and DayBest, and the challenge functions pair each run's
 * key with the score key at the same index.
 */
#include "state/RunBoard.h"

#include <algorithm>

#include "state/SaveKeys.h"

namespace RunBoard {

namespace {
std::optional<RecordedRun> read(eng::Store& store, const keys::StringKey& key) {
    RecordedRun run;
    if (decodeRun(key.get(store), run) != CodeError::Ok) return std::nullopt;
    return run;
}
}  // namespace

std::vector<RecordedRun> BestRuns(eng::Store& store) {
    std::vector<RecordedRun> runs;
    for (const auto& key : keys::BestRuns)
        if (auto run = read(store, key)) runs.push_back(std::move(*run));
    // The stable sort leaves equal scores in key order, which is how a tie keeps its earlier run
    // on top.
    std::stable_sort(runs.begin(), runs.end(),
                     [](const RecordedRun& a, const RecordedRun& b) { return a.score > b.score; });
    return runs;
}

bool Keep(eng::Store& store, const RecordedRun& run) {
    if (run.score <= 0) return false;
    // The day's best is settled before the ten best, so a run can be stored here even when the
    // function then returns false.
    if (run.road == RecordedRun::Road::Day) {
        auto best = DayBest(store, run.day);
        if (!best || best->score < run.score) keys::DayBestRun.set(store, encodeRun(run));
    }
    std::vector<RecordedRun> runs = BestRuns(store);
    if (static_cast<int>(runs.size()) >= kRows && runs.back().score >= run.score) return false;
    // The search finds the first row with a strictly lower score: 50 put into 90, 50, 30 lands at
    // index 2, behind the equal 50.
    auto at = std::upper_bound(runs.begin(), runs.end(), run.score,
                               [](int score, const RecordedRun& r) { return score > r.score; });
    const size_t from = static_cast<size_t>(at - runs.begin());
    runs.insert(at, run);
    if (runs.size() > kRows) runs.resize(kRows);
    // Only the rows from the new one down move; the ones above it are already where they belong.
    for (size_t i = from; i < runs.size(); ++i) keys::BestRuns[i].set(store, encodeRun(runs[i]));
    for (size_t i = runs.size(); i < keys::BestRuns.size(); ++i)
        if (keys::BestRuns[i].present(store)) keys::BestRuns[i].set(store, "");
    return true;
}

std::optional<RecordedRun> DayBest(eng::Store& store, int32_t day) {
    auto best = read(store, keys::DayBestRun);
    // A stored run of another day counts as none, so Keep replaces it whatever its score.
    if (!best || best->day != day || best->road != RecordedRun::Road::Day) return std::nullopt;
    return best;
}

std::vector<Challenge> Challenges(eng::Store& store) {
    std::vector<Challenge> out;
    for (size_t i = 0; i < keys::Challenges.size(); ++i)
        if (auto run = read(store, keys::Challenges[i]))
            out.push_back({std::move(*run), keys::ChallengeScores[i].get(store)});
    return out;
}

int AddChallenge(eng::Store& store, const RecordedRun& theirs) {
    const std::string code = encodeRun(theirs);
    // Runs are compared by their encoded text, so any differing field that is encoded makes a new
    // challenge.
    for (size_t i = 0; i < keys::Challenges.size(); ++i)
        if (keys::Challenges[i].get(store) == code) return static_cast<int>(i);
    // Newest first: every kept challenge moves down a slot with its score, the oldest falls off the end.
    for (size_t i = keys::Challenges.size() - 1; i > 0; --i) {
        if (!keys::Challenges[i - 1].present(store)) continue;
        keys::Challenges[i].set(store, keys::Challenges[i - 1].get(store));
        keys::ChallengeScores[i].set(store, keys::ChallengeScores[i - 1].get(store));
    }
    keys::Challenges[0].set(store, code);
    // -1 marks the challenge unplayed, and since it is below zero even a score of 0 is recorded
    // later.
    keys::ChallengeScores[0].set(store, -1);
    return 0;
}

void ChallengeResult(eng::Store& store, int slot, int score) {
    if (slot < 0 || slot >= static_cast<int>(keys::ChallengeScores.size())) return;
    if (keys::ChallengeScores[slot].get(store) < score) keys::ChallengeScores[slot].set(store, score);
}

std::string PlayerName(eng::Store& store) { return cleanName(keys::PlayerName.get(store)); }

void SetPlayerName(eng::Store& store, std::string_view name) { keys::PlayerName.set(store, cleanName(name)); }

uint32_t PlayerId(eng::Store& store, uint32_t fresh) {
    const int id = keys::PlayerId.get(store);
    if (id != 0) return static_cast<uint32_t>(id);
    // 0 in the save means no id yet, so a fresh value of 0 becomes 1.
    const int made = static_cast<int>(fresh ? fresh : 1);
    keys::PlayerId.set(store, made);
    return static_cast<uint32_t>(made);
}

}  // namespace RunBoard
