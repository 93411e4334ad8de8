/*
 * Draws the day's standing and friends' runs from what the save keeps, so the screen fills without
 * waiting for the board. start() asks the client for news and draws once; update() compares the
 * client's answer count and the layout with those last drawn, and calls Show() again when either
 * differs. Show() notes both values as it draws, which keeps update() from redrawing on each
 * frame.
 */
#include "BoardStanding.h"

#include "engine/Engine.h"
#include "engine/Renderers.h"
#include "shell/BoardClient.h"
#include "shell/ChallengeOpener.h"
#include "shell/LayoutSwitch.h"

namespace {
// An empty text switches the object off, which is how Show() hides a line; a missing object is
// passed over.
void put(eng::ObjectRef& ref, const std::string& text, float width) {
    eng::GameObject* o = ref.get();
    if (!o) return;
    if (auto* t = o->get<eng::TextMesh>()) {
        t->text = text;
        t->maxWidth = width;
    }
    o->setActive(!text.empty());
}
}  // namespace

void BoardStanding::describe(eng::FieldVisitor& v) {
    v.ref("Today", Today);
    v.ref("Friends", Friends);
    eng::describeRefs(v, "FriendRows", FriendRows);
    v.ref("Layout", Layout);
    v.field("LandscapeWidth", LandscapeWidth);
    v.field("PortraitWidth", PortraitWidth);
}

std::string BoardStanding::Ordinal(int n) {
    const int tens = n % 100, ones = n % 10;
    const char* suffix = "th";
    // 11, 12 and 13 keep "th": 111 leaves 11 and gives 111th, while 121 leaves 21 and gives 121st.
    if (tens < 11 || tens > 13) {
        if (ones == 1) suffix = "st";
        else if (ones == 2) suffix = "nd";
        else if (ones == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

std::string BoardStanding::TodayText(const BoardSave::Standing& s, bool earlier, bool narrow) {
    // The empty text makes put() hide the line.
    if (s.rank <= 0) return {};
    return "Today: " + Ordinal(s.rank) + " of " + std::to_string(s.of) +
           (earlier ? narrow ? "\n(earlier)" : " (earlier)" : "");
}

std::string BoardStanding::FriendText(const BoardSave::Row& row) {
    return Ordinal(row.rank) + "  " + (row.name.empty() ? "A friend" : row.name) + "  " + std::to_string(row.score);
}

void BoardStanding::start() {
    if (BoardClient* client = BoardClient::Find(engine())) client->AskStanding();
    Show();
}

void BoardStanding::update() {
    const BoardClient* client = BoardClient::Find(engine());
    const auto* layout = Layout.get() ? Layout.get()->get<LayoutSwitch>() : nullptr;
    const bool landscape = !layout || layout->InLandscapeMode;
    // With no client the count reads -1, apart from a client's own count, which starts at 0.
    if ((client ? client->Answers : -1) != shownAnswers_ || landscape != shownLandscape_) Show();
}

void BoardStanding::Show() {
    eng::Engine& e = engine();
    const BoardClient* client = BoardClient::Find(e);
    const auto* layout = Layout.get() ? Layout.get()->get<LayoutSwitch>() : nullptr;
    shownLandscape_ = !layout || layout->InLandscapeMode;
    shownAnswers_ = client ? client->Answers : -1;
    const int32_t today = ChallengeOpener::Today(e);
    BoardSave::Standing s = client ? BoardSave::KeptStanding(e.store()) : BoardSave::Standing{};
    if (s.day != today) s = {};
    const float width = shownLandscape_ ? LandscapeWidth : PortraitWidth;
    put(Today, client ? TodayText(s, !client->Answered, shownLandscape_) : std::string(), width);
    const std::vector<BoardSave::Row> rows = client ? BoardSave::KeptFriends(e.store(), today)
                                                    : std::vector<BoardSave::Row>{};
    put(Friends, rows.empty() ? std::string() : "Friends today", width);
    const size_t shown = shownLandscape_ ? kLandscapeFriends : kPortraitFriends;
    // Goes through all eight rows so that old ones are cleared: with five friends in portrait,
    // rows 0 to 2 are filled and 3 to 7 are switched off.
    for (size_t i = 0; i < std::size(FriendRows); ++i)
        put(FriendRows[i], i < rows.size() && i < shown ? FriendText(rows[i]) : std::string(), width);
}
