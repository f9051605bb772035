// SPDX-License-Identifier: GPL-3.0-or-later
#include "tool.h"

#include "answers.h"
#include "form.h"

#include "codes/colour_names.h"
#include "codes/message.h"
#include "codes/number_text.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <istream>
#include <ostream>
#include <vector>

namespace cli {

namespace {

using codes::message;
using codes::quoted;

constexpr std::string_view kTrailer =
    "GİRDİ verilmezse her satır standart girdiden okunur (parça listeleri için).\n"
    "Çıkış durumu: 0 her girdi anlaşıldı, 1 bir girdi anlaşılmadı, 2 kullanım ya da okuma/yazma "
    "hatası.";

// The candidate nearest to what was typed, when it is near enough to be a slip.
std::string_view suggestion(std::string_view typed, const std::vector<std::string_view> &names) {
    std::string_view best;
    std::size_t bestDistance = std::max<std::size_t>(2, typed.size() / 3) + 1;
    for (std::string_view name : names)
        if (const std::size_t d = codes::editDistance(typed, name); d < bestDistance) {
            bestDistance = d;
            best = name;
        }
    return best;
}

std::string withSuggestion(std::string text, std::string_view typed,
                           const std::vector<std::string_view> &names) {
    if (const std::string_view s = suggestion(typed, names); !s.empty())
        text += message({"; ", quoted(s), " ", codes::questionParticle(s), "?"});
    return text + "; vakro-kod --help";
}

struct Command {
    const FormEntry *entry;
    CLI::App *app;
    std::unique_ptr<Form> form;
    GivenOptions given;
    std::vector<std::string> inputs;
};

// Text as a terminal shows it: control characters, and bytes that are no UTF-8, written as "\x1b",
// so that input echoed back can neither move the cursor nor recolour or retitle the terminal.
// Line ends stay when `newlines` says so. The text itself when there is nothing to escape.
std::string_view shownText(std::string_view text, std::string &room, bool newlines) {
    auto plain = [&](std::size_t at) -> std::size_t {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x20 && c < 0x7F)
            return 1;
        if (c == '\n')
            return newlines ? 1 : 0;
        if (c < 0x80)
            return 0;
        const std::size_t n = utf8SequenceLength(text, at);
        // U+0080 to U+009F are controls too.
        return n == 2 && c == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0 ? 0 : n;
    };
    std::size_t at = 0;
    for (std::size_t n; at < text.size() && (n = plain(at)) != 0;)
        at += n;
    if (at == text.size())
        return text;
    room.assign(text.substr(0, at));
    while (at < text.size()) {
        if (const std::size_t n = plain(at); n != 0) {
            room.append(text.substr(at, n));
            at += n;
            continue;
        }
        static constexpr char kHex[] = "0123456789abcdef";
        const auto c = static_cast<unsigned char>(text[at++]);
        room += "\\x";
        room += kHex[c >> 4];
        room += kHex[c & 15];
    }
    return room;
}

// Whether an input is shown as it stands.
bool plainInput(std::string_view text) {
    std::string room;
    return shownText(text, room, false).data() == text.data();
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// CLI11's check of a whole-number option, with its message in Turkish ("--ilk: ..." before it).
CLI::Validator wholeNumberFrom(int low, int high) {
    return CLI::Validator(
        [low, high](std::string &text) -> std::string {
            const auto n = wholeNumber(text);
            if (n && *n >= low && *n <= high)
                return {};
            return message(
                {std::to_string(low), " ile ", std::to_string(high), " arası bir tam sayı olmalı"});
        },
        "", "");
}

// CLI11's help with its columns counted in characters: it pads by bytes, and a Turkish letter
// takes two.
class HelpFormatter : public CLI::Formatter {
public:
    std::string make_option(const CLI::Option *opt, bool positional) const override {
        return row(make_option_name(opt, positional) + make_option_opts(opt),
                   make_option_desc(opt));
    }
    std::string make_subcommand(const CLI::App *sub) const override {
        return row(sub->get_display_name(true), sub->get_description());
    }

private:
    std::string row(const std::string &name, const std::string &description) const {
        const std::size_t width = get_column_width();
        std::string out = message({"  ", name});
        const std::size_t shown = 2 + static_cast<std::size_t>(std::ranges::count_if(
                                          name, [](char c) { return (c & 0xC0) != 0x80; }));
        if (!description.empty()) {
            if (shown >= width)
                out.append("\n").append(width, ' ');
            else
                out.append(width - shown, ' ');
            for (char c : description) {
                out += c;
                if (c == '\n')
                    out.append(width, ' ');
            }
        }
        return out + "\n";
    }
};

} // namespace

Request readArguments(std::span<const std::string> args, std::ostream &out, std::ostream &err) {
    auto usageError = [&err](std::string_view text) {
        std::string room;
        err << "vakro-kod: " << shownText(text, room, false) << "\n";
        return Request{nullptr, {}, UsageOrFailed};
    };
    auto ended = [&out] {
        out.flush();
        return Request{nullptr, {}, out ? Answered : UsageOrFailed};
    };

    CLI::App app{"Direnç ve kondansatör işaretlerini okur ve yazar.", "vakro-kod"};
    app.footer(std::string(kTrailer));
    // CLI11 reads "/x" as an option on Windows; here it stays an input, such as a file's path,
    // and the forms inherit that.
    app.allow_windows_style_options(false);
    app.option_defaults()->group("Seçenekler");
    app.set_help_flag("-h,--help", "bu yardımı gösterir");
    const auto formatter = std::make_shared<HelpFormatter>();
    app.formatter(formatter);
    formatter->label("Usage", "Kullanım");
    formatter->label("OPTIONS", "SEÇENEKLER");
    formatter->label("Options", "Seçenekler");
    formatter->label("Positionals", "Girdiler");
    formatter->label("SUBCOMMAND", "BİÇİM");
    formatter->label("SUBCOMMANDS", "BİÇİM");
    formatter->label("Subcommands", "Biçimler");
    formatter->label("TEXT", "METİN");
    formatter->column_width(28);
    bool json = false;
    bool version = false;
    app.add_flag("--json", json, "her girdi için bir satırda bir JSON nesnesi");
    app.add_flag("-V,--version", version, "sürümü gösterir");
    app.allow_extras();
    app.require_subcommand(0, 1);

    std::vector<Command> commands;
    commands.reserve(forms().size());
    std::vector<std::string_view> formNames;
    for (const FormEntry &entry : forms()) {
        Command &c = commands.emplace_back(Command{&entry, nullptr, entry.make(), {}, {}});
        c.app = app.add_subcommand(std::string(entry.name), std::string(entry.summary));
        if (!entry.alias.empty())
            c.app->alias(std::string(entry.alias));
        c.app->allow_extras();
        c.app->group("Biçimler");
        c.app->get_help_ptr()->group("Seçenekler");
        c.app->add_flag("--json", json, "her girdi için bir satırda bir JSON nesnesi");
        for (const FormOption &o : c.form->options()) {
            if (o.valueName.empty()) {
                c.app->add_flag_callback(
                    std::string(o.name),
                    [&given = c.given, name = std::string(o.name)] { given[name].assign("1"); },
                    std::string(o.help));
                continue;
            }
            CLI::Option *option =
                c.app
                    ->add_option_function<std::string>(
                        std::string(o.name),
                        [&given = c.given, name = std::string(o.name)](const std::string &v) {
                            GivenValue &g = given[name];
                            g.assign(v);
                            g.number = wholeNumber(v).value_or(0);
                        },
                        std::string(o.help))
                    ->type_name(std::string(o.valueName))
                    ->multi_option_policy(o.repeatable ? CLI::MultiOptionPolicy::Join
                                                       : CLI::MultiOptionPolicy::TakeLast);
            if (o.high > o.low)
                option->check(wholeNumberFrom(o.low, o.high));
        }
        c.app->add_option("GİRDİ", c.inputs, std::string(entry.inputs))->type_name("");
        formNames.push_back(entry.name);
    }

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp &) {
        out << app.help();
        return ended();
    } catch (const CLI::ArgumentMismatch &e) {
        // "--bant: 1 required 4|5|6 missing": the option came without its value.
        const std::string_view what = e.what();
        const std::string_view name = what.substr(0, what.find(':'));
        std::string_view valueName;
        for (const Command &c : commands)
            for (const FormOption &o : c.form->options())
                if (o.name == name)
                    valueName = o.valueName;
        return usageError(valueName.empty()
                              ? message({name, " değer almaz"})
                              : message({name, " bir değer ister (", valueName, ")"}));
    } catch (const CLI::ConversionError &e) {
        // "Could not convert: --json = maybe": a flag given a value it cannot take.
        const std::string_view what = e.what();
        const auto colon = what.find(": "), equals = what.find(" = ");
        if (colon == std::string_view::npos || equals == std::string_view::npos || equals < colon)
            return usageError(message({"komut satırı okunamadı: ", what}));
        return usageError(message({what.substr(colon + 2, equals - colon - 2), " değer almaz"}));
    } catch (const CLI::ValidationError &e) {
        return usageError(e.what()); // our own checks' Turkish
    } catch (const CLI::ParseError &e) {
        return usageError(message({"komut satırı okunamadı: ", e.what()}));
    }

    // CLI11 leaves "--" among the extras; it only ended the options.
    auto extrasOf = [](const CLI::App &a) {
        std::vector<std::string> extras = a.remaining(false);
        std::erase(extras, "--");
        return extras;
    };
    Command *command = nullptr;
    for (Command &c : commands)
        if (c.app->parsed())
            command = &c;
    if (const auto extras = extrasOf(app); !extras.empty()) {
        const std::string &first = extras.front();
        if (first.starts_with("-"))
            return usageError(
                withSuggestion(message({codes::quoted(first), ": bilinmeyen seçenek"}), first,
                               {"--json", "--help", "--version"}));
        return usageError(withSuggestion(message({codes::quoted(first), ": bilinmeyen biçim"}),
                                         first, formNames));
    }
    if (!command) {
        if (version) {
            out << "vakro-kod " VAKRO_FULL_VERSION "\n";
            return ended();
        }
        std::string names;
        for (const FormEntry &entry : forms())
            names += message({names.empty() ? "" : ", ", entry.name});
        return usageError(message({"bir biçim gerekir (", names, "); vakro-kod --help"}));
    }
    if (const auto extras = extrasOf(*command->app); !extras.empty()) {
        const std::string &first = extras.front();
        std::vector<std::string_view> own{"--json", "--help"};
        for (const FormOption &o : command->form->options())
            own.push_back(o.name);
        std::string text =
            message({codes::quoted(first), ": ", command->entry->name, " biçiminde "});
        text += first.starts_with("--") || first.size() < 2 ||
                        !std::isdigit(static_cast<unsigned char>(first[1]))
                    ? "bilinmeyen seçenek"
                    : "bilinmeyen seçenek (eksi ile başlayan girdi -- ardından verilir)";
        bool otherForms = false;
        for (const Command &c : commands)
            for (const FormOption &o : c.form->options())
                otherForms |= first == o.name || first.starts_with(message({o.name, "="}));
        if (otherForms)
            text = message(
                {codes::quoted(first), ": ", command->entry->name, " biçiminde kullanılmaz"});
        return usageError(withSuggestion(text, first, own));
    }
    if (version)
        return usageError("--version bir biçimle birlikte verilmez");

    Form &form = *command->form;
    form.setWritesJson(json);
    std::vector<std::string> &inputs = command->inputs;
    if (std::string problem = form.prepare(command->given, inputs); !problem.empty())
        return usageError(problem);
    if (form.joinsInputs() && inputs.size() > 1) {
        std::string line;
        for (const std::string &w : inputs)
            line += (line.empty() ? "" : " ") + w;
        inputs = {line};
    }
    return {std::move(command->form), std::move(inputs), Answered};
}

int answerInputs(const Request &request, std::istream &in, std::ostream &out, std::ostream &err) {
    const Form &form = *request.form;
    const bool json = form.writesJson();
    const std::vector<std::string> &inputs = request.inputs;

    bool allUnderstood = true, allRead = true;
    // Straight into the stream's buffer: a parts list is a million short writes. At a terminal
    // (unitbuf) each answer is shown at once, before the next line is read.
    std::streambuf &sink = *out.rdbuf();
    auto put = [&](std::string_view s) {
        if (sink.sputn(s.data(), static_cast<std::streamsize>(s.size())) !=
            static_cast<std::streamsize>(s.size()))
            out.setstate(std::ios::badbit);
    };
    std::string errorLine, room;
    auto readError = [&](std::string_view text) {
        out.flush();
        err << "vakro-kod: " << shownText(text, room, false) << "\n";
        allRead = false;
    };
    Answer answer; // one for every input, so that its texts keep their room
    // `plain`: what the answer echoes needs no escaping (its input was checked).
    auto emit = [&](Answer &a, std::size_t lineNumber, std::string_view input, bool plain) {
        // One answer whatever the output: a value JSON cannot carry is refused in text too.
        if (a.json.outOfRange())
            a.fail(input,
                   message({codes::quoted(input), ": değer 10^-307 ile 10^308 arasında olmalı"}));
        if (!a.error.empty()) {
            allUnderstood = false;
            if (!json) {
                errorLine = "vakro-kod: ";
                if (lineNumber)
                    errorLine.append(std::to_string(lineNumber)).append(". satır: ");
                errorLine.append(plain ? std::string_view(a.error)
                                       : shownText(a.error, room, false));
                errorLine.append("\n");
                err.write(errorLine.data(), static_cast<std::streamsize>(errorLine.size()));
            }
        }
        if (json) {
            // "{\"line\": 12, " and the members, each in one write.
            char head[48] = "{";
            char *end = head + 1;
            if (lineNumber) {
                constexpr std::string_view key = "\"line\": ";
                end = std::copy(key.begin(), key.end(), end);
                end = std::to_chars(end, head + sizeof head - 2, lineNumber).ptr;
                *end++ = ',';
                *end++ = ' ';
            }
            put(std::string_view(head, static_cast<std::size_t>(end - head)));
            put(a.json.members());
            put("}\n");
        } else {
            put(plain ? std::string_view(a.human) : shownText(a.human, room, true));
        }
        if (out.flags() & std::ios::unitbuf)
            out.flush();
    };
    auto readDocument = [&](TextLines &lines, const std::string *file) {
        const auto reader = form.readDocument();
        if (file)
            reader->setFile(*file);
        TextLine line;
        while (lines.next(line))
            reader->add(line.text, line.number, line.problem);
        if (!lines.error().empty())
            readError(lines.error());
        for (Form::LineAnswer &l : reader->finish())
            emit(l.answer, l.line, {}, false);
    };

    if (form.readDocument()) {
        for (const std::string &file : inputs) {
            TextLines lines(file, "dosya");
            readDocument(lines, &file);
        }
        if (inputs.empty()) {
            TextLines lines(*in.rdbuf());
            readDocument(lines, nullptr);
        }
    } else if (!inputs.empty()) {
        for (const std::string &input : inputs) {
            answer.clear();
            form.answer(input, answer);
            emit(answer, 0, input, plainInput(input));
        }
    } else {
        TextLines lines(*in.rdbuf());
        TextLine line;
        while (out && lines.next(line)) {
            const std::string_view input = codes::trimmed(line.text);
            if (input.empty() && line.problem.empty())
                continue;
            answer.clear();
            if (!line.problem.empty())
                answer.fail(input.substr(0, 40), std::string(line.problem));
            else
                form.answer(input, answer);
            emit(answer, line.number, input, plainInput(input));
        }
        if (!lines.error().empty())
            readError(lines.error());
    }
    out.flush();
    if (!out) {
        const int error = errno;
        err << "vakro-kod: çıktı yazılamadı: " << errorText(error ? error : EIO) << "\n";
        return UsageOrFailed;
    }
    return !allRead ? UsageOrFailed : allUnderstood ? Answered : SomeNotRead;
}

int runTool(std::span<const std::string> args, std::istream &in, std::ostream &out,
            std::ostream &err) {
    const Request request = readArguments(args, out, err);
    return request.form ? answerInputs(request, in, out, err) : request.status;
}

} // namespace cli
