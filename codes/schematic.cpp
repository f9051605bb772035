// SPDX-License-Identifier: GPL-3.0-or-later
#include "schematic.h"

#include "message.h"
#include "number_text.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <unordered_set>

namespace codes {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string_view withoutMark(std::string_view text) {
    if (text.starts_with(kUtf8Mark))
        text.remove_prefix(kUtf8Mark.size());
    return text;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string lineMessage(std::size_t line, std::string_view what) {
    return message({std::to_string(line), ". satır: ", what});
}

// Everything the hierarchy needs of one sheet file, whichever KiCad wrote it.
struct Instance {
    std::string path; // "/root/sheet" (KiCad 7 on) or "/sheet/symbol" (KiCad 5 and 6)
    std::string reference;
};

struct Symbol {
    std::string uuid, reference, value;
    std::string unit = "1"; // of a part drawn as several units: U1A is U1's unit 1
    std::vector<Instance> instances;
    bool dnp = false;
};

struct SheetPlace {
    std::string uuid, file;
};

struct SheetContents {
    std::string uuid; // KiCad 6 on: the root's own, which KiCad 7's instance paths start with
    std::vector<Symbol> symbols;
    std::vector<SheetPlace> sheets;
    std::vector<Instance> rootInstances; // KiCad 6 keeps every instance in the top sheet
    std::string error;
};

// An S-expression as KiCad writes it: lists, bare atoms and "strings" with backslash escapes.
// The nodes sit in one vector, linked by index (0 is none), so that a large file is a few
// allocations rather than one a node.
class Tree {
public:
    struct Node {
        std::string_view text; // an atom's text, a string without its quotes
        std::uint32_t first = 0, next = 0;
        bool list = false;
    };

    // The error, or empty; then root() is the first list.
    std::string parse(std::string_view s);
    std::uint32_t root() const { return m_root; }

    const Node &operator[](std::uint32_t i) const { return m_nodes[i]; }
    // The atom a list starts with: "symbol" of (symbol ...).
    std::string_view head(std::uint32_t list) const {
        const Node &n = m_nodes[list];
        return n.list && n.first && !m_nodes[n.first].list ? m_nodes[n.first].text
                                                           : std::string_view{};
    }
    // The atom at `index` after the head: (property "Value" "10k") has "Value" at 1.
    std::string_view atom(std::uint32_t list, int index) const {
        std::uint32_t i = m_nodes[list].first;
        for (; i && index > 0; --index)
            i = m_nodes[i].next;
        return i && !m_nodes[i].list ? m_nodes[i].text : std::string_view{};
    }
    template <typename Each> void children(std::uint32_t list, Each each) const {
        for (std::uint32_t i = m_nodes[list].first; i; i = m_nodes[i].next)
            if (m_nodes[i].list)
                each(i, head(i));
    }
    // (name yes), (name) alone, or no such child: `missing`.
    bool flag(std::uint32_t list, std::string_view name, bool missing) const {
        bool value = missing;
        children(list, [&](std::uint32_t c, std::string_view h) {
            if (h == name)
                value = atom(c, 1) != "no";
        });
        return value;
    }

private:
    std::vector<Node> m_nodes{Node{}};
    std::deque<std::string> m_unescaped; // strings with escapes; a deque keeps them in place
    std::uint32_t m_root = 0;
};

std::string Tree::parse(std::string_view s) {
    struct Open {
        std::uint32_t node, last, line;
    };
    std::vector<Open> open;
    std::size_t line = 1;
    auto add = [&](Node n) {
        const auto index = static_cast<std::uint32_t>(m_nodes.size());
        m_nodes.push_back(n);
        if (!open.empty()) {
            Open &o = open.back();
            (o.last ? m_nodes[o.last].next : m_nodes[o.node].first) = index;
            o.last = index;
        }
        return index;
    };
    if (s.size() >= UINT32_MAX / 2)
        return "dosya çok büyük";
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (isSpace(c)) {
            line += c == '\n';
            ++i;
        } else if (c == '(') {
            Node list;
            list.list = true;
            const std::uint32_t index = add(list);
            if (open.empty())
                m_root = index;
            open.push_back({index, 0, static_cast<std::uint32_t>(line)});
            ++i;
        } else if (c == ')') {
            if (open.empty())
                return lineMessage(line, "fazladan kapanan parantez");
            open.pop_back();
            ++i;
            if (open.empty()) {
                // One list and nothing after it: a stray ")" must not cut the file short.
                for (; i < s.size(); ++i) {
                    if (s[i] == '\n')
                        ++line;
                    else if (!isSpace(s[i]))
                        return lineMessage(line, "şema kapandıktan sonra metin var");
                }
                return {};
            }
        } else if (open.empty()) {
            return lineMessage(line, "bir S-ifadesi beklenirdi");
        } else if (c == '"') {
            const std::size_t start = ++i, startLine = line;
            bool escaped = false;
            while (i < s.size() && s[i] != '"') {
                if (s[i] == '\\') {
                    escaped = true;
                    ++i;
                }
                if (i < s.size())
                    line += s[i++] == '\n';
            }
            if (i >= s.size())
                return lineMessage(startLine, "kapanmamış tırnak");
            std::string_view text = s.substr(start, i - start);
            ++i;
            if (escaped) {
                std::string &u = m_unescaped.emplace_back();
                for (std::size_t k = 0; k < text.size(); ++k) {
                    char e = text[k];
                    if (e == '\\' && k + 1 < text.size()) {
                        e = text[++k];
                        e = e == 'n' ? '\n' : e == 't' ? '\t' : e;
                    }
                    u += e;
                }
                text = u;
            }
            Node atom;
            atom.text = text;
            add(atom);
        } else {
            const std::size_t start = i;
            while (i < s.size() && !isSpace(s[i]) && s[i] != '(' && s[i] != ')' && s[i] != '"')
                ++i;
            Node atom;
            atom.text = s.substr(start, i - start);
            add(atom);
        }
    }
    if (open.empty())
        return "boş dosya";
    return lineMessage(open.back().line, "açılan parantez kapanmamış");
}

SheetContents readKiCad(std::string_view text) {
    SheetContents c;
    Tree t;
    if (c.error = t.parse(text); !c.error.empty())
        return c;
    const std::uint32_t root = t.root();
    if (t.head(root) != "kicad_sch") {
        c.error = "KiCad şeması değil";
        return c;
    }
    std::unordered_set<std::string_view> powerSymbols;
    std::vector<std::string_view> symbolLibraries; // each symbol's name among lib_symbols
    auto property = [&t](std::uint32_t list, std::initializer_list<std::string_view> names) {
        std::string_view value;
        bool found = false;
        t.children(list, [&](std::uint32_t p, std::string_view h) {
            if (!found && h == "property" &&
                std::find(names.begin(), names.end(), t.atom(p, 1)) != names.end()) {
                value = t.atom(p, 2);
                found = true;
            }
        });
        return std::string(value);
    };
    // (path "/…" (reference "R5") (unit 1)) lists.
    auto instancesIn = [&t](std::uint32_t list, std::vector<Instance> &instances) {
        t.children(list, [&](std::uint32_t path, std::string_view ph) {
            if (ph != "path")
                return;
            Instance in{std::string(t.atom(path, 1)), {}};
            t.children(path, [&](std::uint32_t r, std::string_view rh) {
                if (rh == "reference")
                    in.reference = t.atom(r, 1);
            });
            instances.push_back(std::move(in));
        });
    };
    t.children(root, [&](std::uint32_t item, std::string_view h) {
        if (h == "uuid") {
            c.uuid = t.atom(item, 1);
        } else if (h == "lib_symbols") {
            t.children(item, [&](std::uint32_t s, std::string_view sh) {
                if (sh == "symbol" && t.flag(s, "power", false))
                    powerSymbols.insert(t.atom(s, 1));
            });
        } else if (h == "symbol") {
            // A symbol drawn unlike its library keeps its own copy under lib_name.
            std::string_view library;
            Symbol s;
            bool inBom = true;
            t.children(item, [&](std::uint32_t p, std::string_view ph) {
                if (ph == "lib_id" && library.empty())
                    library = t.atom(p, 1);
                else if (ph == "lib_name")
                    library = t.atom(p, 1);
                else if (ph == "uuid")
                    s.uuid = t.atom(p, 1);
                else if (ph == "unit")
                    s.unit = t.atom(p, 1);
                else if (ph == "in_bom")
                    inBom = t.atom(p, 1) != "no";
                else if (ph == "dnp")
                    s.dnp = t.atom(p, 1) != "no";
                else if (ph == "instances")
                    t.children(p, [&](std::uint32_t project, std::string_view) {
                        instancesIn(project, s.instances);
                    });
            });
            if (!inBom)
                return;
            s.reference = property(item, {"Reference"});
            s.value = property(item, {"Value"});
            symbolLibraries.push_back(library);
            c.symbols.push_back(std::move(s));
        } else if (h == "sheet") {
            SheetPlace sheet;
            t.children(item, [&](std::uint32_t p, std::string_view ph) {
                if (ph == "uuid")
                    sheet.uuid = t.atom(p, 1);
            });
            // KiCad 6 wrote "Sheet file", KiCad 7 on "Sheetfile".
            sheet.file = property(item, {"Sheetfile", "Sheet file"});
            c.sheets.push_back(std::move(sheet));
        } else if (h == "symbol_instances") {
            instancesIn(item, c.rootInstances);
        }
    });
    // Power symbols and flags: a power library symbol, or a reference KiCad hides with "#".
    std::size_t kept = 0;
    for (std::size_t i = 0; i < c.symbols.size(); ++i)
        if (!powerSymbols.contains(symbolLibraries[i]) && !c.symbols[i].reference.starts_with('#'))
            std::swap(c.symbols[kept++], c.symbols[i]);
    c.symbols.resize(kept);
    return c;
}

// The text in quotes that starts at `from` (at its opening quote), backslash escapes read.
std::string quotedAt(std::string_view line, std::size_t from) {
    std::string out;
    if (from >= line.size() || line[from] != '"')
        return out;
    for (std::size_t i = from + 1; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size())
            ++i;
        out += line[i];
    }
    return out;
}

// The value of `name="..."` in a line of attributes: AR Path="/5C8A1C00/5C8A1D11" Ref="R3".
std::string attribute(std::string_view line, std::string_view name) {
    const std::string key = message({" ", name, "=\""});
    const auto at = line.find(key);
    return at == std::string_view::npos ? std::string() : quotedAt(line, at + key.size() - 1);
}

SheetContents readKiCad5(std::string_view text) {
    SheetContents c;
    enum { Outside, InComponent, InSheet } state = Outside;
    std::size_t number = 0, openedAt = 0;
    Symbol s;
    SheetPlace sheet;
    for (std::size_t start = 0; start < text.size();) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (state == Outside) {
            if (line.starts_with("$Comp")) {
                state = InComponent;
                s = Symbol{};
            } else if (line.starts_with("$Sheet")) {
                state = InSheet;
                sheet = SheetPlace{};
            }
            openedAt = number;
        } else if (state == InComponent) {
            if (line.starts_with("$EndComp")) {
                if (!s.reference.starts_with('#')) // #PWR, #FLG
                    c.symbols.push_back(std::move(s));
                state = Outside;
            } else if (line.starts_with("L ")) {
                const auto gap = line.rfind(' ');
                s.reference = trimmed(line.substr(gap + 1));
            } else if (line.starts_with("U ")) { // U unit convert timestamp
                const std::string_view u = trimmed(line.substr(2));
                s.unit = u.substr(0, u.find(' '));
                s.uuid = trimmed(u.substr(u.rfind(' ') + 1));
            } else if (line.starts_with("AR ")) {
                s.instances.push_back({attribute(line, "Path"), attribute(line, "Ref")});
            } else if (line.starts_with("F 0 ")) {
                s.reference = quotedAt(line, line.find('"'));
            } else if (line.starts_with("F 1 ")) {
                s.value = quotedAt(line, line.find('"'));
            }
        } else {
            if (line.starts_with("$EndSheet")) {
                c.sheets.push_back(std::move(sheet));
                state = Outside;
            } else if (line.starts_with("U ")) {
                sheet.uuid = trimmed(line.substr(2));
            } else if (line.starts_with("F1 ")) {
                sheet.file = quotedAt(line, line.find('"'));
            }
        }
    }
    if (state != Outside)
        c.error = lineMessage(openedAt, state == InComponent ? "$Comp kapanmamış (yok $EndComp)"
                                                             : "$Sheet kapanmamış (yok $EndSheet)");
    return c;
}

SheetContents readSheet(std::string_view text) {
    text = withoutMark(text);
    switch (schematicFormat(text)) {
    case SchematicFormat::KiCad:
        return readKiCad(text);
    case SchematicFormat::KiCad5:
        return readKiCad5(text);
    case SchematicFormat::None:
        break;
    }
    SheetContents c;
    c.error = "KiCad şeması değil";
    return c;
}

// A sheet's file as a path from the top sheet's folder: relative to the sheet that places it,
// "\" read as "/", ${KIPRJMOD} as the top folder. Nothing outside that folder is opened: no
// absolute path, and no ".." above it. Empty when refused.
std::string sheetPath(std::string_view parent, std::string_view file) {
    std::string f(file);
    std::replace(f.begin(), f.end(), '\\', '/');
    std::string_view rest = f;
    std::string folder(parent.substr(0, parent.rfind('/') + 1));
    for (std::string_view project : {"${KIPRJMOD}/", "$(KIPRJMOD)/"})
        if (rest.starts_with(project)) {
            rest.remove_prefix(project.size());
            folder.clear();
        }
    if (rest.empty() || rest.starts_with('/') || (rest.size() > 1 && rest[1] == ':') ||
        rest.starts_with('$'))
        return {};
    std::vector<std::string_view> parts;
    const std::string joined = message({folder, rest});
    std::string_view j = joined;
    for (std::size_t start = 0; start <= j.size();) {
        auto end = j.find('/', start);
        if (end == std::string_view::npos)
            end = j.size();
        const std::string_view part = j.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            if (parts.empty())
                return {};
            parts.pop_back();
        } else {
            parts.push_back(part);
        }
    }
    return joinedWith(parts, "/");
}

// Past these a hierarchy is taken for a loop or a slip, not walked on.
constexpr std::size_t kMaxDepth = 64;
constexpr std::size_t kMaxSheets = 20000;

class Walker {
public:
    Walker(const SheetLoader &load) : m_load(load) {}

    Schematic walk(std::string_view topName, std::string_view topText) {
        const std::string top(topName);
        SheetContents &contents = m_read[top] = readSheet(topText);
        if (!contents.error.empty()) {
            fail(top, contents.error);
            return std::move(m_out);
        }
        m_root = contents.uuid;
        for (const Instance &in : contents.rootInstances)
            m_rootInstances.emplace(in.path, in.reference);
        m_open.push_back(top);
        if (!walk(contents, top, ""))
            return std::move(m_out);
        std::stable_sort(m_out.parts.begin(), m_out.parts.end(),
                         [](const SchematicPart &a, const SchematicPart &b) {
                             return referenceBefore(a.reference, b.reference);
                         });
        return std::move(m_out);
    }

private:
    void fail(std::string_view file, std::string_view why) {
        m_out.parts.clear();
        m_out.error = file.empty() ? std::string(why) : message({file, ": ", why});
    }

    bool walk(const SheetContents &c, const std::string &file, const std::string &path) {
        for (const Symbol &s : c.symbols)
            add(s, path);
        for (const SheetPlace &place : c.sheets) {
            const std::string child = sheetPath(file, place.file);
            if (child.empty()) {
                fail(file, message({"alt sayfa ", quoted(place.file),
                                    place.file.empty() ? " adsız" : " proje klasörünün dışında"}));
                return false;
            }
            if (std::find(m_open.begin(), m_open.end(), child) != m_open.end()) {
                fail(file, message({"alt sayfa ", quoted(place.file), " kendini içeriyor"}));
                return false;
            }
            if (m_open.size() >= kMaxDepth || ++m_sheets > kMaxSheets) {
                fail(file, "sayfa düzeni çok derin ya da çok geniş");
                return false;
            }
            auto known = m_read.find(child);
            if (known == m_read.end()) {
                SheetText text = m_load(child);
                SheetContents read;
                if (text.error.empty())
                    read = readSheet(text.text);
                else
                    read.error = message({"okunamadı: ", text.error});
                known = m_read.emplace(child, std::move(read)).first;
            }
            if (!known->second.error.empty()) {
                fail(child, known->second.error);
                return false;
            }
            m_open.push_back(child);
            if (!walk(known->second, child, message({path, "/", place.uuid})))
                return false;
            m_open.pop_back();
        }
        return true;
    }

    // A symbol placed on the sheet at `path`: its reference there, each unit once.
    void add(const Symbol &s, const std::string &path) {
        const std::string own = message({path, "/", s.uuid});
        const std::string rooted = m_root.empty() ? std::string() : message({"/", m_root, path});
        const std::string *reference = &s.reference;
        const auto inst =
            std::find_if(s.instances.begin(), s.instances.end(), [&](const Instance &in) {
                return in.path == own || (!rooted.empty() && in.path == rooted);
            });
        if (inst != s.instances.end()) {
            reference = &inst->reference;
        } else if (const auto r = m_rootInstances.find(own); r != m_rootInstances.end()) {
            reference = &r->second;
        }
        // Units of one part share its reference and count once. Two parts given one reference
        // (a sheet placed twice without its instances, a slip) are both kept, to be seen.
        const auto [units, first] = m_units.try_emplace(*reference);
        if (!first && !units->second.contains(s.unit) &&
            reference->find('?') == std::string::npos) {
            units->second.insert(s.unit);
            return;
        }
        units->second.insert(s.unit);
        m_out.parts.push_back({*reference, s.value, !s.dnp});
    }

    // R2 before R10: the letters, then the number, then the rest as text.
    static bool referenceBefore(std::string_view a, std::string_view b) {
        auto split = [](std::string_view r) {
            const auto digits = r.find_first_of("0123456789");
            const std::string_view letters = r.substr(0, std::min(digits, r.size()));
            std::string_view number = r.substr(letters.size());
            const auto numberEnd = std::min(number.find_first_not_of("0123456789"), number.size());
            const std::string_view rest = number.substr(numberEnd);
            number = number.substr(0, numberEnd);
            while (number.size() > 1 && number.front() == '0')
                number.remove_prefix(1);
            return std::tuple{letters, number.size(), number, rest};
        };
        return split(a) < split(b);
    }

    const SheetLoader &m_load;
    std::unordered_map<std::string, SheetContents> m_read; // each file read once, by path
    std::unordered_map<std::string, std::string> m_rootInstances;
    std::unordered_map<std::string, std::unordered_set<std::string>> m_units; // by reference
    std::vector<std::string> m_open; // the sheets being walked, top first
    std::string m_root;
    std::size_t m_sheets = 0;
    Schematic m_out;
};

} // namespace

SchematicFormat schematicFormat(std::string_view text) {
    text = withoutMark(text);
    const auto start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return SchematicFormat::None;
    text.remove_prefix(start);
    if (text.starts_with("EESchema Schematic File"))
        return SchematicFormat::KiCad5;
    if (!text.starts_with('('))
        return SchematicFormat::None;
    text.remove_prefix(1);
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    constexpr std::string_view head = "kicad_sch";
    return text.starts_with(head) && (text.size() == head.size() || isSpace(text[head.size()]) ||
                                      text[head.size()] == '(' || text[head.size()] == ')')
               ? SchematicFormat::KiCad
               : SchematicFormat::None;
}

bool schematicFileName(std::string_view name) {
    std::string lower(name.substr(name.size() - std::min<std::size_t>(name.size(), 10)));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower.ends_with(".kicad_sch") || lower.ends_with(".sch");
}

Schematic readSchematic(std::string_view topName, std::string_view topText,
                        const SheetLoader &load) {
    return Walker(load).walk(topName, topText);
}

CheckedPartsList checkSchematic(const Schematic &schematic) {
    CheckedPartsList checked;
    if (!schematic.error.empty()) {
        checked.error = schematic.error;
        return checked;
    }
    // Values repeat: each value of each kind read once.
    std::unordered_map<std::string, PartLine> read;
    std::vector<PartLine> lines;
    for (const SchematicPart &part : schematic.parts) {
        const auto kind = kindOfReference(part.reference);
        std::string key(1, kind ? static_cast<char>('0' + static_cast<int>(*kind)) : '-');
        key += part.value;
        auto it = read.find(key);
        if (it == read.end())
            it = read.emplace(std::move(key), readValueField(part.value, kind)).first;
        PartLine &line = lines.emplace_back(it->second);
        line.kind = kind;
        line.references = {part.reference};
        // "NA" as the value leaves a part out as surely as KiCad's DNP does.
        line.notFitted = line.notFitted || !part.fitted;
    }
    // As a list of the same parts: a schematic with nothing to check never passes.
    if (schematic.parts.empty())
        checked.error = "şemada parça yok";
    else if (std::none_of(lines.begin(), lines.end(),
                          [](const PartLine &l) { return l.kind && l.notChecked.empty(); }))
        checked.error = "hiçbir parça denetlenemedi: şemada R, C ya da L yok";
    else
        checked.groups = checkParts(lines);
    return checked;
}

std::string schematicAsList(const Schematic &schematic) {
    std::string list;
    for (const SchematicPart &part : schematic.parts)
        if (part.fitted) {
            std::string value = part.value;
            std::replace(value.begin(), value.end(), '\n', ' ');
            list.append(message({part.reference, " ", value, "\n"}));
        }
    return list;
}

} // namespace codes
