// SPDX-License-Identifier: GPL-3.0-or-later
#include "json_line.h"

#include <nlohmann/json.hpp>

#include <array>

namespace cli {

namespace {

// The length of the well-formed UTF-8 sequence at text[at] (Unicode's table of well-formed byte
// sequences: no overlong forms, no surrogates, nothing past U+10FFFF), or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) {
        return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0u;
    };
    const unsigned b0 = byte(0);
    const auto in = [](unsigned b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; };
    if (b0 < 0x80)
        return 1;
    if (in(b0, 0xC2, 0xDF))
        return in(byte(1), 0x80, 0xBF) ? 2 : 0;
    if (in(b0, 0xE0, 0xEF)) {
        const unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80, hi = b0 == 0xED ? 0x9F : 0xBF;
        return in(byte(1), lo, hi) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
    }
    if (in(b0, 0xF0, 0xF4)) {
        const unsigned lo = b0 == 0xF0 ? 0x90 : 0x80, hi = b0 == 0xF4 ? 0x8F : 0xBF;
        return in(byte(1), lo, hi) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// The bytes a string cannot carry as they stand: controls, the quote and the backslash; and the
// first bytes of longer UTF-8 sequences, which are checked.
constexpr auto kNotPlain = [] {
    std::array<bool, 256> notPlain{};
    for (std::size_t b = 0; b < notPlain.size(); ++b)
        notPlain[b] = b < 0x20 || b == '"' || b == '\\' || b >= 0x80;
    return notPlain;
}();

} // namespace

void appendJsonString(std::string &out, std::string_view text) {
    // Well-formed UTF-8, the common case (the tables' own names, what people type), is escaped
    // here in one pass; anything else goes through nlohmann/json, which replaces each broken
    // sequence.
    const std::size_t start = out.size();
    out += '"';
    std::size_t run = 0; // the start of the characters not yet written
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!kNotPlain[c]) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            const std::size_t n = sequenceLength(text, i);
            if (n == 0) {
                out.resize(start);
                out += nlohmann::json(std::string(text))
                           .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
                return;
            }
            i += n;
            continue;
        }
        out.append(text.substr(run, i - run));
        run = ++i;
        if (c < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += '\\';
            out += static_cast<char>(c);
        }
    }
    out.append(text.substr(run));
    out += '"';
}

void JsonLine::key(std::string_view name) {
    // Keys are this program's own plain ASCII names: nothing to escape.
    if (m_members.empty())
        m_members.reserve(192);
    else
        m_members += ", ";
    m_members += '"';
    m_members.append(name);
    m_members += "\": ";
}

JsonLine &JsonLine::text(std::string_view name, std::string_view value) {
    key(name);
    appendJsonString(m_members, value);
    return *this;
}

JsonLine &JsonLine::number(std::string_view name, const codes::Decimal &value) {
    if (!value.isZero() && (value.magnitude() > 307 || value.magnitude() < -307))
        m_outOfRange = true;
    key(name);
    codes::appendJsonNumber(m_members, value);
    return *this;
}

JsonLine &JsonLine::integer(std::string_view name, long long value) {
    return numberText(name, std::to_string(value));
}

JsonLine &JsonLine::numberText(std::string_view name, std::string_view value) {
    key(name);
    m_members.append(value);
    return *this;
}

JsonLine &JsonLine::texts(std::string_view name, std::span<const std::string_view> values) {
    key(name);
    m_members += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i)
            m_members += ", ";
        appendJsonString(m_members, values[i]);
    }
    m_members += ']';
    return *this;
}

JsonLine &JsonLine::objects(std::string_view name, const std::vector<JsonLine> &values) {
    key(name);
    m_members += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i)
            m_members += ", ";
        m_members += values[i].str();
    }
    m_members += ']';
    return *this;
}

} // namespace cli
