#include "SubmitRun.h"

#include "board/Digest.h"
#include "board/RunChecks.h"
#include "board/Submission.h"

namespace board {

namespace {
const Refusal kDuplicate{409, "duplicate", "That run is already on the board."};
const Refusal kKey{403, "key", "That key is not the one this player's runs were sent with."};
}  // namespace

Reply submitRun(std::string_view body, BoardStore& store, Verifier& verifier, const BoardOptions& options) {
    if (body.size() > options.bodyBytes)
        return Refusal{413, "size", "The body is larger than " + std::to_string(options.bodyBytes) + " bytes."};
    auto read = readSubmission(body);
    if (const Refusal* r = std::get_if<Refusal>(&read)) return *r;
    const Submission& s = std::get<Submission>(read);
    RecordedRun run;
    if (auto refused = checkRun(s.code, {todayUtc(), options.windowDays}, run)) return *refused;
    const std::string keyHash = sha256Hex(s.key);
    if (store.key(run.player, keyHash) == KeyCheck::Other) return kKey;
    const std::string identity = runIdentity(run);
    if (store.hasRun(identity)) return kDuplicate;

    auto pending = verifier.prove(s.code);
    if (!pending) return Refusal{503, "busy", "The board is busy proving other runs; try again shortly."};
    const replay::Proof proof = pending->get();
    if (!proof.proven) return Refusal{422, "score", proof.sentence};

    const Added added = store.add({run.player, run.day, run.road, run.score, s.name, s.code, identity}, keyHash);
    if (added.outcome == Added::Duplicate) return kDuplicate;
    if (added.outcome == Added::WrongKey) return kKey;
    nlohmann::json out{{"run", added.run}, {"day", run.day}, {"score", run.score}, {"rank", nullptr}, {"of", nullptr}};
    if (added.rank) out["rank"] = *added.rank;
    if (added.of) out["of"] = *added.of;
    return {201, out};
}

}  // namespace board
