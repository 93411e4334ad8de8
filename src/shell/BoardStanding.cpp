#include "BoardStanding.h"

#include "engine/Engine.h"
#include "engine/Renderers.h"
#include "shell/BoardClient.h"
#include "shell/ChallengeOpener.h"
#include "shell/LayoutSwitch.h"

namespace {
void put(eng::ObjectRef& ref, const std::string& text) {
    eng::GameObject* o = ref.get();
    if (!o) return;
    if (auto* t = o->get<eng::TextMesh>()) t->text = text;
    o->setActive(!text.empty());
}
}  // namespace

void BoardStanding::describe(eng::FieldVisitor& v) {
    v.ref("Today", Today);
    v.ref("Friends", Friends);
    v.ref("Layout", Layout);
}

std::string BoardStanding::Ordinal(int n) {
    const int tens = n % 100, ones = n % 10;
    const char* suffix = "th";
    if (tens < 11 || tens > 13) {
        if (ones == 1) suffix = "st";
        else if (ones == 2) suffix = "nd";
        else if (ones == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

std::string BoardStanding::TodayText(const BoardSave::Standing& s, bool earlier) {
    if (s.rank <= 0) return {};
    return "Today: " + Ordinal(s.rank) + " of " + std::to_string(s.of) + (earlier ? " (earlier)" : "");
}

std::string BoardStanding::FriendsText(const std::vector<BoardSave::Row>& rows, size_t most) {
    if (rows.empty()) return {};
    std::string text = "Friends today";
    for (size_t i = 0; i < rows.size() && i < most; ++i)
        text += "\n" + Ordinal(rows[i].rank) + "  " + (rows[i].name.empty() ? "A friend" : rows[i].name) + "  " +
                std::to_string(rows[i].score);
    return text;
}

void BoardStanding::start() {
    if (BoardClient* client = BoardClient::Find(engine())) client->AskStanding();
    Show();
}

void BoardStanding::update() {
    const BoardClient* client = BoardClient::Find(engine());
    const auto* layout = Layout.get() ? Layout.get()->get<LayoutSwitch>() : nullptr;
    const bool landscape = !layout || layout->InLandscapeMode;
    if ((client ? client->Answers : -1) != shownAnswers_ || landscape != shownLandscape_) Show();
}

void BoardStanding::Show() {
    eng::Engine& e = engine();
    const BoardClient* client = BoardClient::Find(e);
    const auto* layout = Layout.get() ? Layout.get()->get<LayoutSwitch>() : nullptr;
    shownLandscape_ = !layout || layout->InLandscapeMode;
    shownAnswers_ = client ? client->Answers : -1;
    if (!client) {
        put(Today, {});
        put(Friends, {});
        return;
    }
    const int32_t today = ChallengeOpener::Today(e);
    BoardSave::Standing s = BoardSave::KeptStanding(e.store());
    if (s.day != today) s = {};
    put(Today, TodayText(s, !client->Answered));
    put(Friends, FriendsText(BoardSave::KeptFriends(e.store(), today), shownLandscape_ ? kLandscapeFriends : kPortraitFriends));
}
