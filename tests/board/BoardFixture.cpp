/*
 * Plays the runs that the board tests submit and starts servers for them. Runs are played on the
 * first call to runs() and then shared unchanged, while each test keeps a store of its own.
 */
#include "BoardFixture.h"

namespace boardtest {

namespace {

Runs play() {
    const int32_t d = today();
    Runs r;
    r.ana = playDayRoad({11, "Ana", d, evenTaps(12, 30)});
    r.anaWorse = playDayRoad({11, "Ana", d, evenTaps(2, 30)});
    r.bo = playDayRoad({12, "Bo", d, evenTaps(6, 30)});
    r.cy = playDayRoad({13, "Cy", d, evenTaps(3, 30)});
    // Other taps to the same score: a tie that only the order of submission breaks.
    for (int gap : {31, 29, 32, 28, 33, 27, 34, 26, 35, 25, 36, 40}) {
        r.dee = playDayRoad({14, "Dee", d, evenTaps(3, gap)});
        // If no gap gives a tie, dee keeps the last try and the ranking test's own assertion
        // reports it.
        if (r.dee.score == r.cy.score) break;
    }
    r.challenge = playChallenge(r.cy, {15, "Eve", d, evenTaps(4, 30)});
    r.free = playFreeRun({16, "Flo", d, evenTaps(3, 30)});
    r.old = playDayRoad({17, "Gus", d - 8, evenTaps(3, 30)});
    r.ahead = playDayRoad({18, "Hal", d + 3, evenTaps(3, 30)});
    r.yesterday = playDayRoad({19, "Ida", d - 1, evenTaps(3, 30)});
    return r;
}

}  // namespace

const Runs& runs() {
    static const Runs played = play();
    return played;
}

std::unique_ptr<BoardProcess> BoardTest::start(std::vector<std::string> options) {
    // Made on the first start and kept, so a second server in the same test finds the first one's
    // data.
    if (!store_) store_ = std::make_unique<Store>(GetParam());
    const bool rated = std::find(options.begin(), options.end(), "--rate") != options.end();
    if (!rated) options.insert(options.end(), {"--rate", "0"});
    return std::make_unique<BoardProcess>(*store_, options);
}

std::string storeName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

}  // namespace boardtest
