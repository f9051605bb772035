// SPDX-License-Identifier: GPL-3.0-or-later
// One JSON object, written key by key in the order given. Strings that are not well-formed UTF-8 go
// through nlohmann/json, which replaces every broken sequence (stray bytes, overlong forms,
// surrogates) with U+FFFD, so a line is valid UTF-8 JSON whatever was typed; numbers are exact
// decimals and never nan or inf.
#pragma once

#include "codes/decimal.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

class JsonLine {
public:
    JsonLine &text(std::string_view key, std::string_view value);
    JsonLine &number(std::string_view key, const codes::Decimal &value);
    JsonLine &integer(std::string_view key, long long value);
    // A number already in JSON's grammar ("-2.08").
    JsonLine &numberText(std::string_view key, std::string_view value);
    JsonLine &texts(std::string_view key, std::span<const std::string_view> values);
    JsonLine &objects(std::string_view key, const std::vector<JsonLine> &values);

    // Whether a number was too large or too small for a JSON reader's double (outside
    // 10^-307 <= |x| < 10^308); such a line is not written.
    bool outOfRange() const { return m_outOfRange; }

    // The members without the braces: "\"input\": \"472\", \"ohms\": 4700".
    const std::string &members() const { return m_members; }
    std::string str() const { return "{" + m_members + "}"; }

private:
    void key(std::string_view name);
    std::string m_members;
    bool m_outOfRange = false;
};

// A JSON string literal, quotes included, invalid UTF-8 replaced.
void appendJsonString(std::string &out, std::string_view text);

} // namespace cli
