#pragma once

#include "core/AppController.h"
#include "core/helpers/ModeSwitches.h"
#include "engine/Services.h"
#include "engine/ui/Text.h"
#include "gamelogic/modes/GameLogicFind.h"
#include "gamelogic/taskpanel/TaskObjectScript.h"
#include "gamelogic/taskpanel/TextPanelWorker.h"
#include "tests/support/GameTest.h"
#include "tools/driver/bot/Bot.h"

#include <fmt/format.h>

namespace fennow {

/// The shared level template around a picture of a few items, played in the place of the study.
class SmallLevel : public GameTest {
protected:
    using Names = std::vector<std::string>;

    static constexpr const char* location = "Study";

    /// Items are named after pictures of the interface, so that each has a picture name of its own.
    static inline const Names things{"coin", "star", "lock", "clock", "cog", "energy", "hand", "knob", "check", "info"};

    SmallLevel() { Saved().SetString("feature_ScenesWithRateDialog", "0"); }

    /// Adds an item, with a shadow, to a row across the picture. `fields` are attributes of its PickItem.
    void AddItem(const std::string& name, const std::string& fields = "", const std::string& word = "") {
        const float left = 0.05f + 0.09f * static_cast<float>(pool.size());
        pool.push_back(name);
        items += fmt::format(R"(<object name="{0}_shading"/>
            <use template="Templates/Level/Item" name="{0}" sprite="Images/UI/{0}" anchors="{1} 0.6 {2} 0.68">
              <PickItem itemName="{3}" {4}/></use>)",
                             name, left, left + 0.045f, word.empty() ? name : word, fields);
    }

    void AddItems(std::size_t count) {
        while (pool.size() < count) AddItem(things.at(pool.size()));
    }

    /// `fields` and `records` go to the find mode.
    void Open(GameType mode = GameType::FindObject, const std::string& fields = "", const std::string& records = "") {
        files.Write("Templates/Small.xml", R"(<template twins="" half="">
            <use template="Templates/Level/Picture" size="2560 1440"><in path="Items">)" +
                                               items + "</in></use></template>");
        std::string all;
        for (const std::string& name : pool) all += (all.empty() ? "" : ",") + InPicture(name);
        files.Write("Scenes/Study.xml",
                    fmt::format(R"(<scene><use template="Templates/Level" picture="Templates/Small"
            half="Templates/Small">
            <GameLogicFind allActiveItems="{0}" {1}>{2}</GameLogicFind>
            <GameLogicFindPair allActiveItems="{0}"/>
            <GameLogicController gameLogicFindPair="{3}"/></use></scene>)",
                                all, fields, records, mode == GameType::Pair ? ".:GameLogicFindPair" : ""));
        files.Write("Images/Study/gameplay.xml", "<gameplay>" + rules + "</gameplay>");
        if (!AppController::Instance) Restart();
        bot::Open(*this, location, mode);
        while (bot::ClearTheWay(*this)) Wait(1);
    }

    static std::string InPicture(const std::string& name) { return "/LevelCanvas/" + name; }
    static Ref<Object> Item(const std::string& name) { return Find("Items/" + name); }
    static GameLogicFind& Mode() { return *GameLogicFind::Running(); }
    static std::string TextOf(const std::string& name) { return Named(name)->Get<Text>()->text; }
    void TapItem(const std::string& name) { Tap("Items/" + name); }

    /// The items of this pass that are still to be found.
    static Names Wanted() {
        ItemList wanted = Mode().activeItems;
        Append(wanted, Mode().selectedItems);
        return HelpFunctions::GetElementsNames(wanted);
    }

    static std::vector<Ref<TaskObjectScript>> Entries() { return Named("TextPanel")->GetAllBelow<TaskObjectScript>(); }

    Preferences& Saved() { return *platform.preferences; }

    std::string rules;

private:
    std::string items;
    Names pool;
};

} // namespace fennow
