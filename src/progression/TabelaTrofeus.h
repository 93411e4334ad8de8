#pragma once
#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/AchievementTable.h"
#include "state/SaveKeys.h"

// The trophies list, on the object that scrolls: fills every row once when the screen opens (medal and
// golden plate when unlocked, progress towards the limit while locked) and lets the player drag it up and down
// between local y 0 and 102.
class TabelaTrofeus : public eng::Behaviour<TabelaTrofeus> {
public:
    static constexpr std::string_view kTypeName = "TabelaTrofeus";
    static constexpr int kRows = kAchievementCount;

    // How a row's progress counter is read and written.
    enum class Counter { None, Int, Seconds, WeekdayMarks };
    struct Row {
        std::string_view key;    // the achievement's store key
        std::string_view name;   // the row's field
        std::string_view medal;  // the medal field shown once unlocked
        Counter counter;
        std::variant<std::monostate, keys::IntKey, keys::FloatKey> counterKey;  // Int and Seconds rows
        int digits;  // at least this many, leading zeros; 0 = plain
        std::string_view limit;
        bool lineBreak;  // "/" then a line break
        std::string_view description;
    };
    static const std::array<Row, kRows>& Table();

    // The rows, in table order; each is described under its row name.
    std::array<eng::ObjectRef, kRows> Rows;
    std::string PlacaTraseiraTrofeu = "PlacaTraseiraTrofeu";
    std::string LogoBurro = "LogoBurro", LogoBronze = "LogoBronze", LogoPrata = "LogoPrata", LogoGold = "LogoGold",
                LogoPlatina = "LogoPlatina";
    std::string GoldCoin = "GoldCoin";
    bool Press = false;
    float DistanciaYInicio = 0, DistanciaYFim = 0;
    float DragSide = 0;
    float DragSpeed = 0;

    void start() override;
    void update() override;
    void describe(eng::FieldVisitor& v) override;

    void UnlockAchievment(eng::GameObject& Trophie, const std::string& Medal);
    void UpdatingProgress(eng::GameObject& Trophie, const std::string& Progress, const std::string& Limit);
    void UpdatingProgress1(eng::GameObject& Trophie, const std::string& Progress, const std::string& Limit);
    int ContaDailyQuest();

    // A counter as a row shows it: at least `digits` digits with leading zeros (0: plain).
    static std::string FormatProgress(int value, int digits);
    // The row of that field name; nullptr for none.
    eng::GameObject* RowNamed(std::string_view name) const;

private:
    const std::string& MedalSprite(std::string_view medal) const;
    int CounterValue(const Row& row, eng::Store& store);
    void Drag();
};
