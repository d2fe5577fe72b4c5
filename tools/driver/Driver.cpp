/*
 * Runs text scripts that play the game. Driver::Run takes one command per line, looks up its first
 * word in commandTable and calls the handler with a Call, which carries the driver, the remaining
 * words and the output that the whole script shares. Handlers read their arguments through Call
 * and act on the driver, the preferences or the bot. The first failure ends the script with an
 * exception that names the command, and the output gathered until then is not returned.
 */
#include "tools/driver/Driver.h"

#include "app/Game.h"
#include "engine/assets/Numbers.h"
#include "engine/assets/Strings.h"
#include "tools/driver/Monkey.h"
#include "tools/driver/bot/Bot.h"
#include "tools/driver/bot/Journey.h"

#include <fmt/format.h>

#include <map>

namespace fennow {
namespace {

using Words = std::vector<std::string>;

/// A command's arguments, and what it prints.
struct Call {
    Driver& driver;
    Words words;
    std::string& output;

    // Checks the index so that a script with too few arguments gets a message instead of a read
    // past the end.
    const std::string& Word(std::size_t index) const {
        if (index >= words.size()) throw std::runtime_error("an argument is missing");
        return words[index];
    }
    float Number(std::size_t index) const { return ParseFloat(Word(index)); }
    void Print(const std::string& line) const { output += line + '\n'; }

    /// Takes an object's name, or x and y, off the front of the arguments.
    Vec2 TakePoint(bool mustBeReachable) {
        // Two words starting with a number are a position: `120 80` is x = 120, y = 80. A number
        // on its own is taken for an object's name.
        const bool isNumber = TryParseFloat(Word(0)).has_value() && words.size() > 1;
        const Vec2 point = isNumber          ? Vec2{Number(0), Number(1)}
                           : mustBeReachable ? driver.PointOn(Word(0))
                                             : Driver::Named(Word(0))->Rect().WorldBounds().Center();
        // Removes what was used, so that the next call finds the next point: after `lamp` is taken
        // from `lamp 10 20`, the words left are `10 20`.
        words.erase(words.begin(), words.begin() + (isNumber ? 2 : 1));
        return point;
    }
};

Key KeyNamed(const std::string& name) {
    static const std::map<std::string, Key> keys{{"escape", Key::Escape},       {"return", Key::Return},
                                                 {"space", Key::Space},         {"delete", Key::Delete},
                                                 {"backspace", Key::Backspace}, {"left", Key::Left},
                                                 {"right", Key::Right},         {"up", Key::Up},
                                                 {"down", Key::Down},           {"gamepad_a", Key::PadA},
                                                 {"gamepad_b", Key::PadB},      {"gamepad_x", Key::PadX},
                                                 {"gamepad_y", Key::PadY},      {"gamepad_menu", Key::PadMenu},
                                                 {"cancel", Key::PadBack}};
    // Case does not matter: `Escape` and `ESCAPE` find the same key.
    const auto key = keys.find(ToLower(name));
    if (key == keys.end()) throw std::runtime_error("there is no key " + name);
    return key->second;
}

// Takes the short name or the enumerator's own name, both in exact case. Testing for either is why
// it loops over the map instead of looking the name up.
GameType ModeNamed(const std::string& name) {
    static const std::map<std::string, GameType> shortNames{
        {"find", GameType::FindObject},       {"silhouette", GameType::FindObjectByImage},
        {"difference", GameType::Difference}, {"pair", GameType::Pair},
        {"night", GameType::DarkMode},        {"puzzle", GameType::Puzzle}};
    for (const auto& [shortName, mode] : shortNames)
        if (name == shortName || name == EnumName(mode)) return mode;
    throw std::runtime_error("there is no mode " + name);
}

void Drag(Call& call) {
    // Taken in a statement of its own because each TakePoint shortens the words; C++ leaves open
    // which of two arguments of one call is evaluated first. Only the start has to be reachable,
    // so a drag may end on a covered object.
    const Vec2 from = call.TakePoint(true);
    call.driver.Drag(from, call.TakePoint(false));
}

void Focus(Call& call) {
    if (call.Word(0) != "on" && call.Word(0) != "off") throw std::runtime_error("the focus is either on or off");
    call.driver.Focus(call.Word(0) == "on");
}

void PrintPreference(Call& call) {
    const auto stored = Prefs().All().find(call.Word(0));
    const auto text = [](const auto& value) { return fmt::format("{}", value); };
    // A key that is not stored prints an empty line. The visitor formats whichever type is stored.
    call.Print(stored == Prefs().All().end() ? "" : std::visit(text, stored->second));
}

/// The value's form gives its type: 3 is an integer, 3.0 a float, and anything else, or in quotes, a text.
void SetPreference(Call& call) {
    const std::string& key = call.Word(0);
    const std::string& value = call.Word(1);
    // Quotes are tested first, so `"3"` is stored as the text 3. The size check keeps a single
    // quote mark from counting as both the opening and the closing one. The integer test must come
    // before the float test, which would accept 3 as well.
    if (value.size() > 1 && value.starts_with('"') && value.ends_with('"'))
        Prefs().SetString(key, value.substr(1, value.size() - 2));
    else if (const auto whole = TryParseInt(value))
        Prefs().SetInt(key, *whole);
    else if (const auto number = TryParseFloat(value))
        Prefs().SetFloat(key, *number);
    else
        Prefs().SetString(key, value);
}

/// With a pace in seconds for each move, it prints a line for every level won.
void PlayRoute(Call& call) {
    // Without a pace the route is played and nothing is printed.
    if (call.words.empty()) return void(bot::PlayRoute(call.driver));
    for (const bot::Passage& won : bot::PlayRoute(call.driver, call.Number(0)))
        call.Print(
            fmt::format("{:<14}{:3} moves{:5.0f} s{:5.1f} stars", won.location, won.moves, won.seconds, won.stars));
}

// A new command needs only an entry here. The handlers do not look for surplus words, so these are
// ignored. `until` passes 30 when its second argument is left out.
const std::map<std::string, void (*)(Call&)> commandTable{
    {"tap", [](Call& call) { call.driver.Tap(call.TakePoint(true)); }},
    {"drag", Drag},
    {"wheel", [](Call& call) { call.driver.Wheel(call.Number(0)); }},
    {"pinch", [](Call& call) { call.driver.Pinch(call.Number(0)); }},
    {"key", [](Call& call) { call.driver.PressKey(KeyNamed(call.Word(0))); }},
    {"resize",
     [](Call& call) {
         // Keeps both sides at 1 or more, so `resize 0 600` asks for 1 by 600.
         call.driver.Resize({std::max(call.Number(0), 1.f), std::max(call.Number(1), 1.f)});
     }},
    {"focus", Focus},
    {"restart", [](Call& call) { call.driver.Restart(); }},
    {"wait", [](Call& call) { call.driver.Wait(call.Number(0)); }},
    {"until", [](Call& call) { call.driver.WaitUntil(call.Word(0), call.words.size() > 1 ? call.Number(1) : 30); }},
    {"shot", [](Call& call) { call.driver.Shot(call.Word(0)); }},
    {"pref", PrintPreference},
    {"dump", [](Call& call) { call.Print(Dump(call.driver)); }},
    {"set", SetPreference},
    {"open", [](Call& call) { bot::Open(call.driver, call.Word(0), ModeNamed(call.Word(1))); }},
    {"solve", [](Call& call) { bot::Solve(call.driver); }},
    {"map", [](Call& call) { bot::ReachMap(call.driver); }},
    {"level", [](Call& call) { bot::ReachLevel(call.driver); }},
    {"route", PlayRoute},
    {"monkey", [](Call& call) { Monkey(call.driver, ParseInt(call.Word(0))); }},
};

} // namespace

void Driver::Restart() {
    if (!StartGame(SwitchOn())) throw std::runtime_error("the game cannot start");
    // Runs one step, so that the next command meets a game that has already had a frame.
    Step();
}

std::string Driver::Run(const std::string& commands) {
    std::string output;
    for (const std::string& line : Split(commands, '\n')) {
        Words words = Split(Trim(line), ' ');
        // Repeated blanks leave empty words, which would shift the arguments. Lines that are empty
        // or start with `#` are skipped.
        std::erase(words, "");
        if (words.empty() || words.front().starts_with('#')) continue;
        try {
            // The lookup is inside the try block, so an unknown command is named as well: `jump 3:
            // there is no such command`.
            const auto command = commandTable.find(words.front());
            if (command == commandTable.end()) throw std::runtime_error("there is no such command");
            // Gets a copy of the words without the command's name, so index 0 is the first
            // argument. TakePoint shortens only this copy, and the error message can still quote
            // the full command.
            Call call{*this, {words.begin() + 1, words.end()}, output};
            command->second(call);
        } catch (const std::exception& failure) {
            throw std::runtime_error(Join(words, " ") + ": " + failure.what());
        }
    }
    return output;
}

} // namespace fennow
