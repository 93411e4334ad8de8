#pragma once
#include <cstdint>
#include <string>

#include "engine/BoardLink.h"
#include "engine/Component.h"
#include "engine/Services.h"
#include "state/RunCode.h"

// The game's side of the online board, on the launch-wide object "Board", made only when the platform lends
// a board link. Finished runs of the day's road and challenge results wait in the save's queue and go out one
// at a time: 201 and 409 are delivered, 429, 5xx and no answer are tried again later (2 s, doubling to at most
// a minute, or the board's Retry-After), and any other 4xx is dropped with one log line. A run whose name the
// board refuses goes again once under the name every nameless player has. The leaderboard asks for the day's
// standing and friends' best runs; the answers are kept in the save. Nothing here ever waits for the board:
// requests are handed to the link, and answers are taken from the frame's board answers.
class BoardClient : public eng::Behaviour<BoardClient> {
public:
    static constexpr std::string_view kTypeName = "BoardClient";
    // The name a run goes out under when the player has picked none, or the board will not show theirs.
    static constexpr std::string_view kNoName = "Player";
    static constexpr double kFirstWait = 2, kLongestWait = 60;

    int Pending = 0;        // runs waiting in the save's queue
    int Delivered = 0;      // runs the board took (or already had) this launch
    int Dropped = 0;        // runs it refused for good this launch
    bool Answered = false;  // the standing asked for last has been answered
    int Answers = 0;        // counts every answer that changed what the leaderboard shows

    void start() override;
    void update() override;
    void describe(eng::FieldVisitor& v) override;

    // A finished run of the day's road or a challenge, to be sent: kept in the queue first. Nothing happens
    // without a board.
    static void Submit(eng::Engine& e, const RecordedRun& run);
    // The client on "Board", or null when no board is configured.
    static BoardClient* Find(eng::Engine& e);
    // The leaderboard opened: what waits goes out now, and today's standing and friends are asked for.
    void AskStanding();

private:
    eng::Store& store();
    void take(const eng::BoardAnswer& a);
    void delivered();
    void later(int retryAfter);
    void sendNext();
    void ask();

    int sending_ = 0, rankTicket_ = 0, friendsTicket_ = 0;
    std::string sendingCode_;
    bool underNoName_ = false, askWanted_ = false, rateLimited_ = false;
    double nextTry_ = 0, wait_ = kFirstWait;
    int32_t askedDay_ = -1;
};
