// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a text file as lines of UTF-8, the one way every program here reads a file a
// person hands it (a parts list, a stock list, the standard input). UTF-8, or UTF-16 in either
// byte order when it starts with its byte-order mark; lines end in LF, CRLF or a CR alone; a
// UTF-8 byte-order mark at the start of any line is dropped (two files joined). A line longer
// than kMaxLineBytes or holding a NUL is a line with a problem, never kept whole. Bytes that are
// no UTF-8 are passed on as they are: what reads a field refuses it there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace codes {

// A line longer than this is an error for that line, never read whole.
inline constexpr std::size_t kMaxLineBytes = 4096;

struct TextLine {
    std::string_view text;    // without its line end; only its first kMaxLineBytes when too long
    std::size_t number = 0;   // from 1; blank lines count
    std::string_view problem; // why the line is not read, or empty
};

class TextDecoder {
public:
    // The bytes that follow those fed before. They are read in place: keep them until next()
    // returns false.
    void feed(std::string_view bytes);
    // No more bytes follow: a last line without its line end is a line.
    void end();
    // The next whole line; false when the bytes fed so far hold no further line. A line's text
    // lasts until the next call.
    bool next(TextLine &line);

private:
    enum class Encoding { Unknown, Utf8, Utf16Le, Utf16Be };
    bool nextUtf8(std::string_view &text);
    bool nextUtf16(std::string_view &text);
    void append(std::string_view piece);
    void appendCodePoint(char32_t c);
    bool settleEncoding();

    Encoding m_encoding = Encoding::Unknown;
    std::string m_head;       // the first bytes, until the encoding is known
    std::string_view m_rest;  // bytes fed and not yet read
    std::string m_line;       // a line begun in earlier bytes, or decoded from UTF-16
    bool m_begun = false;     // m_line holds the start of the line being read
    bool m_tooLong = false;   // the line being read was cut at kMaxLineBytes
    bool m_afterCr = false;   // the last line ended in a CR: an LF first is its CRLF
    bool m_ended = false;     // end() was called
    bool m_lineGiven = false; // m_line was last given out: cleared on the next call
    int m_odd = -1;           // a UTF-16 unit's first byte, fed apart from its second
    char16_t m_high = 0;      // a high surrogate waiting for its low one
    std::size_t m_number = 0;
};

// Every line of a whole text, decoded as above: add(const TextLine &).
template <typename Add> void eachTextLine(std::string_view bytes, Add add) {
    TextDecoder decoder;
    decoder.feed(bytes);
    decoder.end();
    TextLine line;
    while (decoder.next(line))
        add(line);
}

} // namespace codes
