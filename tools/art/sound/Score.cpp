/*
 * Reads a score by splitting its text into statements and obeying them in order, each acting on
 * what the earlier ones left behind. Settings, voices and phrases are stored as they come; other
 * lines name a voice and give the words it plays, which the phrase book parses and Play lays down
 * at the start of the current section. An included file is read by the same Reader, so its phrases
 * land in the same book.
 */
#include "tools/art/sound/Score.h"

#include "tools/art/sound/Phrase.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

namespace art {

namespace {

/// A MIDI synthesiser has sixteen channels, one of them for the drum kit.
constexpr size_t MostVoices = 15;

struct Statement {
    int line;
    Words words;
};

/// An indented line continues the one before it.
std::vector<Statement> Statements(const std::string& text) {
    std::vector<Statement> statements;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream stream(line);
        Words words{std::istream_iterator<std::string>(stream), {}};
        // A comment starts at a word that begins with #, so the sharp in F#3 does not start one.
        words.erase(std::ranges::find_if(words, [](const auto& word) { return word.starts_with('#'); }), words.end());
        if (words.empty()) continue;
        // Only a space counts as indentation, and an indented line with nothing before it starts a
        // statement of its own. A joined statement keeps the number of its first line, which is
        // the one errors report.
        if (!line.starts_with(' ') || statements.empty()) statements.push_back({number, {}});
        std::ranges::copy(words, std::back_inserter(statements.back().words));
    }
    return statements;
}

Voice ParseVoice(const Words& words) {
    if (words.size() < 2 || words.size() % 2 != 0)
        throw std::runtime_error("a voice is a name, an instrument and pairs");
    Voice voice{words[0]};
    if (words[1] != "drums") voice.program = int(ParseNumber(words[1], 1, 128));
    for (size_t index = 2; index < words.size(); index += 2) {
        const std::string &name = words[index], &value = words[index + 1];
        if (name == "volume")
            voice.volume = int(ParseNumber(value, 0, 127));
        else if (name == "pan")
            voice.pan = int(ParseNumber(value, -64, 63));
        else if (name == "ring")
            voice.ring = ParseNumber(value, 0, 64);
        else
            throw std::runtime_error("a voice has no " + name);
    }
    return voice;
}

class Reader final {
public:
    Score score;

    void Read(const fs::path& file) {
        for (const auto& [line, words] : Statements(ReadFile(file))) {
            try {
                Obey(words.front(), {words.begin() + 1, words.end()}, file);
            } catch (const std::runtime_error& error) {
                // An error in an included file passes through here twice and names both places, as
                // in `song.score:3: common.phrases:7: ...`.
                throw std::runtime_error(fmt::format("{}:{}: {}", file.filename().string(), line, error.what()));
            }
        }
    }

private:
    // The conditions beside a verb matter as much as its name: where one fails, as for an include
    // outside a .score file, the line goes on to the last branch and is taken as a voice's part.
    void Obey(const std::string& verb, const Words& rest, const fs::path& file) {
        const std::string first = rest.empty() ? "" : rest.front();
        if (verb == "tempo")
            score.tempo = ParseNumber(first, 20, 1000);
        else if (verb == "meter")
            book.meter = ParseNumber(first, 1, 16);
        else if (verb == "loop")
            score.loops = true;
        else if (verb == "reverb")
            score.reverb = int(ParseNumber(first, 0, 127));
        else if (verb == "loudness")
            score.loudness = ParseNumber(first, -60, 0);
        else if (verb == "include" && file.extension() == ".score")
            Read(file.parent_path() / (first + ".phrases"));
        else if (verb == "voice" && score.voices.size() < MostVoices)
            score.voices.push_back(ParseVoice(rest));
        else if (verb == "phrase" && !rest.empty())
            book.Define(first, {rest.begin() + 1, rest.end()});
        else if (verb == "section")
            sectionStart = score.beats;
        else
            Play(verb, book.Parse(rest));
    }

    void Play(const std::string& name, const Phrase& phrase) {
        const auto voice = std::ranges::find(score.voices, name, &Voice::name);
        if (voice == score.voices.end()) throw std::runtime_error("there is no voice " + name);
        // Zero until some voice has played in this section. In a looping score the first part sets
        // the length: after one of 16 beats, another of 12 is refused. Without `loop` above it,
        // the shorter part is accepted.
        const double sectionLength = score.beats - sectionStart;
        if (score.loops && sectionLength > 0 && std::abs(sectionLength - phrase.length) > BeatTolerance)
            throw std::runtime_error(fmt::format("{} beats in a section of {}", phrase.length, sectionLength));
        for (Note note : phrase.notes) {
            note.start += sectionStart;
            voice->notes.push_back(note);
        }
        // Voices of a section overlap, so the score grows to the end of the longest part rather
        // than by the sum of them.
        score.beats = std::max(score.beats, sectionStart + phrase.length);
    }

    PhraseBook book;
    double sectionStart = 0;
};

} // namespace

Score ReadScore(const fs::path& file) {
    Reader reader;
    reader.Read(file);
    return reader.score;
}

} // namespace art
