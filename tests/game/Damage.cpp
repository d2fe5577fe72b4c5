/*
 * Damages a text or a string of bytes at random, says in words what was done, and works out from
 * the texts before and after which names a complaint about it could mention. Text damage is shared
 * out by chance between raw bytes, whole lines and quoted values, and falls back to a line where
 * nothing is quoted. All chance comes from the caller's dice, so adding or reordering draws
 * changes what a given seed produces.
 */
#include "tests/game/Damage.h"

#include "engine/assets/Strings.h"

#include <fmt/format.h>

#include <map>

namespace fennow {
namespace {

using namespace engine;

// The upper bound of the dice is exclusive, which makes each result a valid index. The sequence
// must not be empty.
std::size_t PlaceIn(const auto& sequence, Random& dice) {
    return static_cast<std::size_t>(dice.Int(0, static_cast<int>(sequence.size())));
}

Damage DamageLine(const std::string& text, Random& dice) {
    std::vector<std::string> lines = Split(text, '\n');
    const std::size_t place = PlaceIn(lines, dice);
    const std::string line = lines[place];
    const bool doubles = dice.Int(0, 3) == 0;
    // A lost line leaves an empty one behind, so the lines after it keep their numbers.
    lines[place] = doubles ? line + '\n' + line : "";
    return {Join(lines, "\n"), fmt::format("line {} {}: {}", place + 1, doubles ? "doubled" : "lost", Trim(line))};
}

// Splitting at the quotes puts quoted values at odd places: a="1" b="2" gives five pieces, with
// the values at 1 and 3. The draw is then 0 or 1, doubled plus one.
Damage DamageValue(const std::string& text, Random& dice) {
    std::vector<std::string> pieces = Split(text, '"');
    if (pieces.size() < 3) return DamageLine(text, dice);
    const auto anyQuoted = [&] {
        return static_cast<std::size_t>(dice.Int(0, static_cast<int>(pieces.size() / 2))) * 2 + 1;
    };
    const std::size_t place = anyQuoted();
    // One time in four the new value is taken from elsewhere in the same text, so that it looks
    // plausible.
    const std::string value = dice.Int(0, 4) == 0 ? pieces[anyQuoted()] : AwkwardValue(dice);
    const std::string old = std::exchange(pieces[place], value);
    const std::string& lead = pieces[place - 1];
    // Without a space or line break the search gives npos, and adding one wraps to 0, which keeps
    // the whole lead.
    const std::string name = lead.substr(lead.find_last_of(" \n") + 1);
    return {Join(pieces, "\""), fmt::format(R"({}"{}" became "{}")", name, old, value)};
}

} // namespace

Damage DamageBytes(std::string bytes, Random& dice) {
    // Of eight outcomes one empties, two cut and five change bits.
    const int kind = dice.Int(0, 8);
    if (kind == 0 || bytes.empty()) return {"", "emptied"};
    const std::size_t place = PlaceIn(bytes, dice);
    if (kind < 3) return {bytes.substr(0, place), fmt::format("cut at byte {}", place)};
    const std::size_t end = std::min(place + static_cast<std::size_t>(dice.Int(1, 4)), bytes.size());
    // Flipping exactly one bit guarantees that each byte in the range really changes.
    for (std::size_t at = place; at < end; ++at) bytes[at] = static_cast<char>(bytes[at] ^ (1 << dice.Int(0, 8)));
    return {bytes, fmt::format("bytes {} to {} changed", place, end - 1)};
}

Damage DamageText(std::string text, Random& dice) {
    const int kind = dice.Int(0, 10);
    if (kind < 3) return DamageBytes(std::move(text), dice);
    return kind < 5 ? DamageLine(text, dice) : DamageValue(text, dice);
}

std::vector<std::string> ChangedNames(const std::string& before, const std::string& after) {
    constexpr std::size_t shortestName = 4;
    std::map<std::string, int> balance;
    // Counts each name up for the old text and down for the new. Replacing "lamp" with "door"
    // leaves +1 and -1, so both are returned; a name that only moved cancels out.
    for (const auto& [text, sign] : {std::pair{&before, 1}, std::pair{&after, -1}}) {
        for (const std::string& tag : Split(*text, '<'))
            if (!tag.empty() && std::isupper(static_cast<unsigned char>(tag.front())))
                balance[tag.substr(0, tag.find_first_of(" \n/>"))] += sign;
        const std::vector<std::string> pieces = Split(*text, '"');
        for (std::size_t place = 1; place < pieces.size(); place += 2) {
            for (const std::string& piece : Split(ReplaceAll(pieces[place], "}", ","), ',')) {
                const std::string name(Trim(piece));
                balance[name] += sign;
                // A name made with a template's parameter appears in messages with the parameter's value.
                if (const std::size_t parameter = name.find("${"); parameter != 0 && parameter != std::string::npos)
                    balance[name.substr(0, parameter)] += sign;
            }
        }
    }
    std::vector<std::string> names;
    for (const auto& [name, count] : balance) {
        if (count == 0) continue;
        // A very short name would turn up by chance inside other words, so it counts only with its
        // delimiters.
        if (name.size() >= shortestName) {
            names.push_back(name);
        } else {
            // Quoted alone, or as the last part of a path.
            names.push_back('"' + name + '"');
            names.push_back('/' + name + '"');
        }
    }
    return names;
}

std::string AwkwardValue(Random& dice) {
    static const std::vector<std::string> values{
        "",    "0",    "-1",      "1",   "2147483647", "-2147483648",      "99999999999", "100000", "1e30",
        "NaN", "1e-9", "rubbish", "0 0", "1e30 1e30",  "-5 -5 -5 -5",      "1:,:2",       "1:-4",   "0:2147483647",
        ",",   "{0}",  "%s%n",    "/",   "0 0 0 0",    "../../etc/passwd", "Infinity",    "0:0"};
    return dice.Pick(values);
}

} // namespace fennow
