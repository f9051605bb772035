// SPDX-License-Identifier: GPL-3.0-or-later
// Double to text and back, as std::to_chars / std::from_chars do it. Where the standard library
// has them for double (libstdc++ 11 on) they are used; libc++ before 17 (Emscripten's, for the
// web build) lacks them, and there the portable forms below do the same with snprintf and strtod:
// both round correctly, and a WebAssembly module's locale is always "C". The portable forms are
// compiled everywhere, so that the desktop tests hold them to the standard ones.
#pragma once

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace codes {

namespace portable {

namespace detail {

inline std::to_chars_result printed(char *first, char *last, const char *format, double v,
                                    int decimals) {
    const auto room = static_cast<std::size_t>(last - first);
    // snprintf writes a terminating zero that to_chars does not: print into a scratch buffer
    // when the text fills the caller's exactly.
    const int n = std::snprintf(nullptr, 0, format, decimals, v);
    if (n < 0 || static_cast<std::size_t>(n) > room)
        return {last, std::errc::value_too_large};
    std::string text(static_cast<std::size_t>(n), '\0');
    std::snprintf(text.data(), text.size() + 1, format, decimals, v);
    text.copy(first, text.size());
    return {first + n, std::errc()};
}

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace detail

inline std::to_chars_result fixedChars(char *first, char *last, double v, int decimals) {
    return detail::printed(first, last, "%.*f", v, decimals);
}
inline std::to_chars_result scientificChars(char *first, char *last, double v, int decimals) {
    return detail::printed(first, last, "%.*e", v, decimals);
}

// Only what from_chars takes in its general form: [-]digits[.digits][e[±]digits], or [-]inf /
// [-]nan. No blanks or plus sign in front and no hexadecimal, which strtod would also take; a
// value out of range is reported and leaves v as it was.
inline std::from_chars_result doubleFromChars(const char *first, const char *last, double &v) {
    const char *p = first;
    if (p != last && *p == '-')
        ++p;
    const char *digitsFrom = p;
    while (p != last && detail::isDigit(*p))
        ++p;
    bool digits = p != digitsFrom;
    if (p != last && *p == '.') {
        const char *fractionFrom = ++p;
        while (p != last && detail::isDigit(*p))
            ++p;
        digits = digits || p != fractionFrom;
    }
    if (!digits) {
        const std::string word(digitsFrom, static_cast<std::size_t>(last - digitsFrom));
        std::size_t length = 0;
        for (const char *name : {"infinity", "inf", "nan"}) {
            const std::string n(name);
            if (word.size() >= n.size() &&
                std::equal(n.begin(), n.end(), word.begin(), [](char a, char b) {
                    return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
                })) {
                length = n.size();
                break;
            }
        }
        if (length == 0)
            return {first, std::errc::invalid_argument};
        p = digitsFrom + length;
    } else if (p != last && (*p == 'e' || *p == 'E')) {
        const char *exponent = p + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-'))
            ++exponent;
        if (exponent != last && detail::isDigit(*exponent)) {
            p = exponent;
            while (p != last && detail::isDigit(*p))
                ++p;
        }
    }
    const std::string text(first, p);
    errno = 0;
    const double read = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE && (read > 1 || read < -1 || read == 0))
        return {p, std::errc::result_out_of_range};
    v = read;
    return {p, std::errc()};
}

} // namespace portable

#if defined(__cpp_lib_to_chars)

inline std::to_chars_result fixedChars(char *first, char *last, double v, int decimals) {
    return std::to_chars(first, last, v, std::chars_format::fixed, decimals);
}
inline std::to_chars_result scientificChars(char *first, char *last, double v, int decimals) {
    return std::to_chars(first, last, v, std::chars_format::scientific, decimals);
}
inline std::from_chars_result doubleFromChars(const char *first, const char *last, double &v) {
    return std::from_chars(first, last, v);
}

#else

using portable::doubleFromChars;
using portable::fixedChars;
using portable::scientificChars;

#endif

} // namespace codes
