/*
 * Turns words of note text into phrases whose notes start at beats counted from the phrase's own
 * beginning. PhraseBook::Parse walks the words once, carrying the current length and velocity
 * along, and puts each chord or recalled phrase at the end with Append. Recall works on copies, so
 * changes made for one line leave the stored phrase alone. A name must be defined before a line
 * uses it, since Define parses its words before storing the result.
 */
#include "tools/art/sound/Phrase.h"

#include <fmt/core.h>

#include <cmath>
#include <sstream>

namespace art {

namespace {

const std::map<std::string, int> Dynamics{{"pp", 40}, {"p", 54}, {"mp", 68}, {"mf", 82}, {"f", 98}};
const std::map<char, int> Letters{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};

constexpr int Octave = 12;
constexpr int MajorThird = 4;
constexpr double Shortest = 1. / 64, Longest = 256;

/// Figures are written for a major chord on this key, C3.
constexpr int FigureRoot = 48;

/// `C4`, `F#3`, `Bb2m`.
Note ParsePitch(std::string text) {
    const std::runtime_error wrong(fmt::format("\"{}\" is not a note", text));
    Note note;
    note.minor = text.ends_with('m');
    if (note.minor) text.pop_back();
    if (text.size() < 2 || !Letters.contains(text.front()) || !std::isdigit(text.back())) throw wrong;
    const std::string accidental = text.substr(1, text.size() - 2);
    if (!accidental.empty() && accidental != "#" && accidental != "b") throw wrong;
    // The octave is a single digit, and C4 has to give 60: (4 + 1) * 12 + 0. F#3 gives 48 + 5 + 1
    // = 54, and Bb2m gives 36 + 11 - 1 = 46.
    note.key = (text.back() - '0' + 1) * Octave + Letters.at(text.front()) + (accidental == "#") - (accidental == "b");
    return note;
}

Phrase ParseChord(const std::string& text, double length) {
    Phrase chord{{}, length};
    if (text == "-") return chord;
    std::istringstream pitches(text);
    for (std::string pitch; std::getline(pitches, pitch, '+');) {
        chord.notes.push_back(ParsePitch(pitch));
        chord.notes.back().length = length;
    }
    return chord;
}

void Append(Phrase& phrase, const Phrase& more, int velocity = 0) {
    for (Note note : more.notes) {
        note.start += phrase.length;
        // Only notes still at 0 take the velocity, so a dynamic written inside a named phrase
        // outlasts the one in force where it is used.
        if (note.velocity == 0) note.velocity = velocity;
        phrase.notes.push_back(note);
    }
    phrase.length += more.length;
}

Phrase Repeated(const Phrase& phrase, int times) {
    Phrase result;
    for (int count = 0; count < times; ++count) Append(result, phrase);
    return result;
}

Phrase StartingOn(Phrase phrase, int key) {
    const int shift = phrase.notes.empty() ? 0 : key - phrase.notes.front().key;
    for (Note& note : phrase.notes) note.key += shift;
    return phrase;
}

Phrase Stretched(Phrase phrase, double factor) {
    for (Note& note : phrase.notes) {
        note.start *= factor;
        note.length *= factor;
    }
    phrase.length *= factor;
    return phrase;
}

/// Plays the figure on each root, repeated or cut short to last as long.
Phrase Figured(const Phrase& roots, const Phrase& figure) {
    Phrase result{{}, roots.length};
    for (const Note& root : roots.notes) {
        // A root of 4 beats under a figure of 3 gets two rounds, and the second is cut to the 1
        // beat left. The divisor is above zero because Define refuses phrases without length.
        for (Note note : Repeated(figure, int(std::ceil(root.length / figure.length))).notes) {
            if (note.start > root.length - BeatTolerance) break;
            // Every E of the figure counts, in whatever octave: 52 and 64 both leave 4.
            const bool lowered = root.minor && note.key % Octave == MajorThird;
            note.key += root.key - FigureRoot - lowered;
            note.length = std::min(note.length, root.length - note.start);
            note.start += root.start;
            result.notes.push_back(note);
        }
    }
    return result;
}

} // namespace

void PhraseBook::Define(const std::string& name, const Words& words) {
    // Parse knows a phrase by its lower-case first letter and looks for dynamics before names, so
    // a phrase called mf could never be recalled.
    if (!std::islower(name.front()) || Dynamics.contains(name))
        throw std::runtime_error(name + " cannot name a phrase");
    const Phrase phrase = Parse(words);
    if (phrase.length == 0) throw std::runtime_error(name + " is empty");
    if (!phrases.emplace(name, phrase).second) throw std::runtime_error(name + " is defined twice");
}

Phrase PhraseBook::Parse(const Words& words) const {
    Phrase phrase;
    double length = 1;
    int velocity = 0;
    for (const std::string& word : words) {
        if (word == "|") {
            // The remainder is taken to the nearest multiple, so 3.9999999 beats in bars of 4 are
            // off by a tiny negative amount and pass, where fmod would give almost 4.
            if (std::abs(std::remainder(phrase.length, meter)) > BeatTolerance)
                throw std::runtime_error(fmt::format("a bar line after {} beats, in bars of {}", phrase.length, meter));
        } else if (Dynamics.contains(word)) {
            velocity = Dynamics.at(word);
        } else if (std::islower(word.front())) {
            Append(phrase, Recall(word), velocity);
        } else {
            const size_t colon = word.find(':');
            // A length stays in force until the next one: in `C4:1/2 D4` both notes last half a
            // beat.
            if (colon != std::string::npos) length = ParseNumber(word.substr(colon + 1), Shortest, Longest);
            Append(phrase, ParseChord(word.substr(0, colon), length), velocity);
        }
    }
    return phrase;
}

const Phrase& PhraseBook::Named(const std::string& name) const {
    if (!phrases.contains(name)) throw std::runtime_error("there is no phrase " + name);
    return phrases.at(name);
}

Phrase PhraseBook::Recall(const std::string& word) const {
    // Cutting at the last sign applies the changes from left to right: `tune@D3*2` is moved first,
    // then repeated. As the slash is itself a sign, a factor after ~ has to be a decimal, such as
    // 0.5.
    const size_t sign = word.find_last_of("*@~/");
    if (sign == std::string::npos) return Named(word);
    const Phrase phrase = Recall(word.substr(0, sign));
    const std::string argument = word.substr(sign + 1);
    switch (word[sign]) {
    case '*': return Repeated(phrase, int(ParseNumber(argument, 1, Longest)));
    case '@': return StartingOn(phrase, ParsePitch(argument).key);
    case '~': return Stretched(phrase, ParseNumber(argument, Shortest, Longest));
    default: return Figured(phrase, Named(argument));
    }
}

double ParseNumber(const std::string& text, double least, double most) {
    std::istringstream stream(text);
    double value = 0, divisor = 1;
    stream >> value;
    if (!stream.eof() && stream.get() == '/') stream >> divisor;
    value /= divisor;
    // Text left over keeps the stream from its end. The range test is negated so that the NaN of
    // 0/0 is refused too; 1/0 is infinite and exceeds the upper limit.
    if (stream.fail() || !stream.eof() || !(value >= least && value <= most))
        throw std::runtime_error(fmt::format("\"{}\" is not a number from {} to {}", text, least, most));
    return value;
}

} // namespace art
