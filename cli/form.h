// SPDX-License-Identifier: GPL-3.0-or-later
// What a form of vakro-kod is: a name on the command line, the options it takes, and an answer
// for one input. The command line itself (parsing, reading parts lists, writing) is in tool.cpp;
// a form never sees arguments or streams. To add a form: its class and make…Form() in a
// form_*.cpp file, that file in vakro_cli in CMakeLists.txt (configuring stops without it), one row
// in forms.cpp (test_cli names a form without one), a paragraph in vakro-kod.1.in and its name and
// options in vakro-kod.bash (test_cli checks both against this table).
#pragma once

#include "json_line.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// What one input gives: a block for people, an object for programs, or an error. One answer is
// used for every line of a parts list, so that its texts keep their room from line to line.
struct Answer {
    std::string human; // empty on error
    JsonLine json;
    std::string error; // empty when understood

    void clear();
    // That the input was not understood, and why.
    void fail(std::string_view input, std::string message);
};
Answer failed(std::string_view input, std::string message);

// An option a form takes, with a value ("--bant 5" or "--bant=5"), or a flag without one.
struct FormOption {
    std::string_view name;      // "--bant"
    std::string_view valueName; // "4|5|6"; empty for a flag, given as "1"
    std::string_view help;
    bool repeatable = false; // each value kept, one a line ("--haric 4k7 --haric 10k")
    // A whole number from low to high, read and checked by the command line before the form
    // sees it; a text when both are 0.
    int low = 0, high = 0;
};

// An option's value as given: its text, and the number of a whole-number option.
struct GivenValue : std::string {
    int number = 0;
};

// The options given on the command line, by name ("--bant"); a form reads only its own.
using GivenOptions = std::map<std::string, GivenValue, std::less<>>;

// A whole-number option's value, or `fallback` when it was not given.
inline int numberOption(const GivenOptions &given, std::string_view name, int fallback) {
    const auto it = given.find(name);
    return it == given.end() ? fallback : it->second.number;
}

class Form {
public:
    virtual ~Form() = default;
    virtual std::span<const FormOption> options() const { return {}; }
    // Once, before any input: checks the options together and may take leading inputs (a series
    // name). A message is a usage error.
    virtual std::string prepare(const GivenOptions &, std::vector<std::string> &) { return {}; }
    // Whether the inputs on the command line are one input (the bands of one resistor).
    virtual bool joinsInputs() const { return false; }
    // `a` arrives cleared.
    virtual void answer(std::string_view input, Answer &a) const = 0;

    // A form that reads a whole document (a parts list with its header row) reads each file
    // named, or the standard input without one, a line at a time through a reader of its own,
    // and answers when the document ends; `line` is the line an answer is about.
    struct LineAnswer {
        std::size_t line;
        Answer answer;
    };
    class DocumentReader {
    public:
        virtual ~DocumentReader() = default;
        // A line without its "\n"; a problem (too long, not text) makes it an error.
        virtual void add(std::string_view line, std::size_t number, std::string_view problem) = 0;
        virtual std::vector<LineAnswer> finish() = 0;
        // The file the lines come from, before the first; not called for the standard input.
        virtual void setFile(const std::string &) {}
    };
    // None for a form that answers each input alone.
    virtual std::unique_ptr<DocumentReader> readDocument() const { return nullptr; }

    // Whether only the JSON object of an answer is written: a form may then skip the text for
    // people, which on a long parts list is half of the work.
    void setWritesJson(bool json) { m_writesJson = json; }
    bool writesJson() const { return m_writesJson; }

private:
    bool m_writesJson = false;
};

struct FormEntry {
    std::string_view name;    // as typed, ASCII: "deger"
    std::string_view alias;   // the Turkish spelling, or empty: "değer"
    std::string_view inputs;  // for the help: "DEĞER..."
    std::string_view summary; // for the help
    std::unique_ptr<Form> (*make)();
};

// Every form, in the order the help lists them.
std::span<const FormEntry> forms();

} // namespace cli
