// SPDX-License-Identifier: GPL-3.0-or-later
// liste: a parts list, a KiCad bill of materials (CSV, TSV, Semicolons) or a KiCad schematic
// checked against the standard series, identical parts grouped with their count.
#include "answers.h"
#include "schematic_files.h"
#include "text_lines.h"

#include "codes/message.h"
#include "codes/number_text.h"
#include "codes/part_value.h"
#include "codes/parts_list.h"
#include "codes/schematic.h"
#include "codes/stock.h"

#include <array>

namespace cli {

namespace {

using codes::message;
using codes::PartKind;
using codes::quoted;

std::string_view kindName(PartKind kind) {
    return kind == PartKind::Resistor    ? "resistor"
           : kind == PartKind::Capacitor ? "capacitor"
                                         : "inductor";
}

// A group looked up in the drawers: in place of the series' verdict.
void stockFields(JsonLine &json, const codes::StockAnswer &s) {
    json.boolean("in_stock", s.inStock);
    if (s.inStock || !s.kindInStock)
        return;
    json.number("stock_nearest", s.nearest)
        .numberText("stock_nearest_deviation_percent",
                    codes::percentText(s.nearestHundredths, '.'));
    if (const auto &pair = s.pair) {
        const std::array<codes::Decimal, 2> parts{pair->first, pair->second};
        json.numbers("stock_pair", parts)
            .text("stock_pair_join", pair->parallel ? "parallel" : "series")
            .number("stock_pair_value", codes::roundedDecimal(pair->value, 12))
            .boolean("stock_pair_exact", pair->exact)
            .numberText("stock_pair_deviation_percent",
                        codes::deviationText(pair->deviationPercent, '.'));
    }
}

// The answer about one group, in JSON or for people: a group may hold a million references, so
// they are written the one way asked for.
Form::LineAnswer groupAnswer(const codes::PartGroup &g, bool json) {
    const codes::PartLine &p = g.part;
    Answer a;
    std::string head;
    if (json) {
        a.json
            .texts("references",
                   std::vector<std::string_view>(p.references.begin(), p.references.end()))
            .integer("count", static_cast<long long>(g.count));
    } else {
        head = p.references.empty() ? std::string("?") : codes::joinedWith(p.references, ", ");
        if (g.count > 1)
            head += message({" (", std::to_string(g.count), " adet)"});
    }
    if (p.notFitted) {
        const std::string reading = codes::groupReading(g);
        a.human = message({head, ": ", reading.empty() ? p.valueText : reading, " — ",
                           codes::groupVerdict(g), "\n"});
        a.json.text("input", p.valueText).boolean("fitted", false);
        return {p.lineNumber, std::move(a)};
    }
    if (!p.error.empty()) {
        // JSON names the references in their own field.
        const std::string where = json ? std::string() : message({head, ": "});
        Answer f = failed(p.valueText, message({where, quoted(p.valueText), ": ", p.error}));
        f.json = std::move(a.json);
        f.json.text("input", p.valueText).text("error", f.error);
        return {p.lineNumber, std::move(f)};
    }
    if (!p.kind || !p.value) {
        a.human = message({head, ": ", p.valueText, " — ", codes::groupVerdict(g), "\n"});
        a.json.text("input", p.valueText).boolean("checked", false);
        if (!p.notChecked.empty())
            a.json.text("why", p.notChecked);
        return {p.lineNumber, std::move(a)};
    }
    const std::string_view unit = codes::unitOf(*p.kind);
    const std::string value = codes::groupReading(g);
    const std::string verdict = codes::groupVerdict(g);
    a.human = message({head, ": ", value, " — ", verdict, "\n"});

    a.json.text("input", p.valueText)
        .text("kind", kindName(*p.kind))
        .number("value", *p.value)
        .text("unit", unit);
    if (p.tolerancePercent)
        a.json.number("tolerance_percent", *p.tolerancePercent);
    if (!p.voltage.empty())
        a.json.text("voltage", p.voltage);
    if (!p.size.empty())
        a.json.text("size", p.size);
    a.json.texts("notes", std::vector<std::string_view>(p.notes.begin(), p.notes.end()))
        .texts("series", g.series);
    if (g.stock) {
        stockFields(a.json, *g.stock);
        return {p.lineNumber, std::move(a)};
    }
    if (g.calledFor)
        a.json.text("series_called_for", g.calledFor->name);
    a.json.boolean("standard", g.standard);
    std::vector<JsonLine> nearest;
    for (std::size_t i = 0; i < g.nearest.size(); ++i) {
        JsonLine n;
        n.text("series", g.calledFor ? g.calledFor->name
                         : i == 0    ? "E24"
                                     : "E96")
            .number("nearest", g.nearest[i].nearest)
            .number("below", g.nearest[i].below)
            .number("above", g.nearest[i].above);
        nearest.push_back(std::move(n));
    }
    if (!nearest.empty())
        a.json.objects("nearest", nearest);
    return {p.lineNumber, std::move(a)};
}

// Not the designers' --seri: here it is the series the board is built from.
constexpr FormOption kBoardSeriesOption{"--seri", "SERİ",
                                        "her değer bu seride (E3 … E192) ve onun toleransında"};
constexpr FormOption kBoardStockOption{
    "--stok", "DOSYA", "her değer eldekilerle (satırda bir değer: 4k7, 100n, 10uH)"};
constexpr std::array<FormOption, 2> kOptions{kBoardSeriesOption, kBoardStockOption};

// A stock file read as every file is; the error names the file.
codes::Stock readStockFile(const std::string &file) {
    TextLines lines(file, "stok dosyası");
    codes::Stock stock;
    TextLine line;
    while (stock.error.empty() && lines.next(line))
        codes::addStockLine(line, stock);
    if (!lines.error().empty())
        return {{}, lines.error()};
    codes::endStock(stock);
    if (!stock.error.empty())
        stock.error = message({quoted(file), ": ", stock.error});
    return stock;
}

class PartsListReader : public Form::DocumentReader {
public:
    PartsListReader(bool json, const codes::ESeries *series, const codes::Stock *stock)
        : m_json(json), m_series(series), m_stock(stock) {}

    void setFile(const std::string &path) override {
        m_file = path;
        m_schematic = codes::schematicFileName(path);
    }
    void add(std::string_view line, std::size_t number, std::string_view problem) override {
        if (number == 1 && codes::schematicFormat(line) != codes::SchematicFormat::None)
            m_schematic = true;
        m_anyLine = true;
        if (!m_schematic)
            m_checker.add(line, number, problem);
        else if (!m_file.empty()) // read again whole, with its sheets
            return;
        else if (!problem.empty() && m_problem.empty())
            m_problem = message({std::to_string(number), ". satır: ", problem});
        else
            m_text.append(line).append("\n");
    }
    std::vector<Form::LineAnswer> finish() override {
        if (!m_problem.empty())
            return {{0, failed("", m_problem)}};
        codes::CheckedPartsList list = !(m_schematic && m_anyLine) ? m_checker.finish()
                                       : m_file.empty()
                                           ? codes::checkSchematic(readSchematicText(m_text))
                                           : codes::checkSchematic(readSchematicFile(m_file));
        if (!list.error.empty())
            return {{0, failed("", list.error)}};
        if (m_series)
            codes::checkAgainstSeries(list.groups, *m_series);
        if (m_stock)
            codes::checkAgainstStock(list.groups, *m_stock);
        std::vector<Form::LineAnswer> answers;
        for (const codes::PartGroup &g : list.groups)
            answers.push_back(groupAnswer(g, m_json));
        // Every part is counted by its answer, so that nothing is passed over unseen.
        if (!m_json) {
            Answer summary;
            summary.human =
                message({"özet: ", codes::summaryText(codes::summaryOf(list.groups)), "\n"});
            answers.push_back({0, std::move(summary)});
        }
        return answers;
    }

private:
    codes::PartsListChecker m_checker;
    bool m_json;
    const codes::ESeries *m_series;
    const codes::Stock *m_stock;
    std::string m_file, m_text, m_problem;
    bool m_schematic = false, m_anyLine = false;
};

class PartsListForm : public Form {
public:
    std::span<const FormOption> options() const override { return kOptions; }
    std::string prepare(const GivenOptions &given, std::vector<std::string> &) override {
        if (const auto it = given.find("--seri"); it != given.end()) {
            m_series = codes::seriesNamed(it->second);
            if (!m_series)
                return message(
                    {quoted(it->second), ": bilinmeyen seri (E3 E6 E12 E24 E48 E96 E192)"});
        }
        if (const auto it = given.find("--stok"); it != given.end()) {
            if (m_series)
                return "--seri ile --stok birlikte verilmez";
            m_stock = readStockFile(it->second);
            if (!m_stock->error.empty())
                return m_stock->error;
        }
        return {};
    }

    std::unique_ptr<DocumentReader> readDocument() const override {
        return std::make_unique<PartsListReader>(writesJson(), m_series, stock());
    }

    // Whole documents only; a line alone has no header to read it by.
    void answer(std::string_view input, Answer &a) const override {
        PartsListReader reader(writesJson(), m_series, stock());
        reader.add(input, 1, {});
        if (auto answers = reader.finish(); !answers.empty())
            a = std::move(answers.front().answer);
    }

private:
    const codes::Stock *stock() const { return m_stock ? &*m_stock : nullptr; }

    const codes::ESeries *m_series = nullptr;
    std::optional<codes::Stock> m_stock;
};

} // namespace

std::unique_ptr<Form> makePartsListForm() { return std::make_unique<PartsListForm>(); }

} // namespace cli
