/*
 * Turns one action element of a rule file into a plain record and can print that record for the
 * log. The two word tables serve both ways: the constructor looks up a word to get the enumerator,
 * and Description uses the enumerator as an index to get the word back. Each table must therefore
 * keep the order of its enumeration. Nothing is carried out here; the record only holds what the
 * file says.
 */
#include "gamelogic/rules/GPAction.h"

#include "engine/assets/Numbers.h"
#include "gamelogic/rules/RuleWords.h"

#include <fmt/format.h>

namespace fennow {

namespace {

// A missing attribute gives the fallback, while one that is present but unreadable throws, so a
// typing slip is not mistaken for an omission.
float Number(const XmlElement& element, std::string_view attribute, float fallback = 0) {
    const std::optional<std::string> text = element.Attribute(attribute);
    if (!text) return fallback;
    if (const std::optional<float> value = TryParseLooseFloat(*text)) return *value;
    throw std::runtime_error(fmt::format("{}: {}=\"{}\" is not a number", element.Where(), attribute, *text));
}

} // namespace

// clang-format off
const std::array<std::string_view, GPAction::AT_RepoUncollectAll + 1> GPAction::actsTextCodes = {
    "none",         "completed",      "checkcompleted", "hide",              "show",           "shownotinteractable",
    "switchon",     "switchoff",      "start",          "start2",            "stop",           "activate",
    "deactivate",   "sethint",        "clearhint",      "setimagehint",      "clearimagehint", "setextrahint",
    "clearextrahint", "removeitem",   "selectitemtohint", "repouncollect",   "torepo",         "repoclear",
    "moveby",       "rotate",         "opentarget",     "setflag",           "setpersistentflag", "sethidden",
    "setnothidden", "clearflag",      "initialzoom",    "zoomrect",          "zoomout",        "zoomtoobject",
    "shakedisplay", "runrule",        "playsoundfile",  "playbacksound",     "scrolltoitem",   "scrolltopoint",
    "opacity",      "stopscenetimer", "modifyemitter",  "lockscreen",        "unlockscreen",   "fixscroll",
    "unfixscroll",  "scriptingmode",  "exitscriptingmode", "locklocation",   "unlocklocation", "messageonmap",
    "repouncollectall"};
// clang-format on

const std::array<std::string_view, GPAction::ST_Completed + 1> GPAction::soundsTextCodes = {"none", "missed", "error",
                                                                                            "found", "completed"};

// One unreadable number throws and so costs the whole rule, because DoLoadRules leaves out a rule
// whose reading fails. Missing numbers become 0, except the duration, which becomes -1 so that it
// can be told from a duration of 0 written in the file.
GPAction::GPAction(const XmlElement& element)
    : type(FromWordInAnyCase<ActType>(actsTextCodes, element.AttributeOr("type"))),
      actorId(element.AttributeOr("actor")),
      sound(FromWordInAnyCase<SoundType>(soundsTextCodes, element.AttributeOr("sound"))),
      delay(Number(element, "delay")), actDuration(Number(element, "duration", defaultDuration)),
      x(Number(element, "x")), y(Number(element, "y")), width(Number(element, "width")),
      height(Number(element, "height")), angle(Number(element, "angle")), alpha(Number(element, "alpha")),
      file(element.AttributeOr("file")), peKey(element.AttributeOr("key")), peValue(Number(element, "value")),
      message(element.AttributeOr("message")), marked(SaysYesInAnyCase(element, "marked")) {}

// Lists only what was given or differs from the default, to keep the log short. Position, size,
// angle, alpha, file and the mark are not printed.
std::string GPAction::Description() const {
    std::string text = fmt::format("GPAction type: {}", actsTextCodes.at(type));
    if (!actorId.empty()) text += "\n actor: " + actorId;
    if (sound != ST_None) text += fmt::format("\n sound: {}", soundsTextCodes.at(sound));
    if (delay > 0) text += "\n after delay: " + FormatFloat(delay);
    // Zero is a real duration and is printed; the -1 of an omitted one is not.
    if (actDuration >= 0) text += "\n duration: " + FormatFloat(actDuration);
    if (!peKey.empty()) text += "\n\t peKey: " + peKey;
    if (peValue != 0) text += "\n\t value: " + FormatFloat(peValue);
    if (!message.empty()) text += "\n\t message: " + message;
    return text;
}

} // namespace fennow
