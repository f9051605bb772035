// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_decoder.h"

#include "message.h"

#include <cstring>

namespace codes {

namespace {

// Cuts bytes that arrive in pieces of any size into numbered UTF-8 lines, reading UTF-8 and both
// byte orders of UTF-16. After each feed the caller takes lines until next returns false; after
// end it does so again, because a last line without a line break comes out only then. Whatever a
// piece leaves unfinished waits in members: the line so far, a carriage return, half a unit, half
// a surrogate pair. A line's text is a view into the decoder or the bytes fed, so it must be used
// before the next call.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr char32_t kReplacement = 0xFFFD;

} // namespace

void TextDecoder::feed(std::string_view bytes) {
    // Replaces what was left unread and copies nothing, so earlier lines must have been taken and
    // the bytes must stay alive while lines are read.
    m_rest = bytes;
    settleEncoding();
}

void TextDecoder::end() {
    m_ended = true;
    // A text of fewer than two bytes is still undecided here; with m_ended set it is settled as
    // UTF-8.
    settleEncoding();
}

// The encoding is known from the first two bytes; a first read of one byte (a key typed) waits.
bool TextDecoder::settleEncoding() {
    if (m_encoding != Encoding::Unknown)
        return true;
    if (m_head.size() + m_rest.size() < 2 && !m_ended) {
        m_head.append(m_rest);
        m_rest = {};
        return false;
    }
    if (!m_head.empty()) { // rare: the bytes read in place from here on are the joined ones
        m_head.append(m_rest);
        // m_rest now points into m_head, which must not change while these bytes are being read.
        m_rest = m_head;
    }
    if (m_rest.starts_with("\xFF\xFE")) {
        m_encoding = Encoding::Utf16Le;
        m_rest.remove_prefix(2);
    } else if (m_rest.starts_with("\xFE\xFF")) {
        m_encoding = Encoding::Utf16Be;
        m_rest.remove_prefix(2);
    } else {
        m_encoding = Encoding::Utf8;
    }
    return true;
}

void TextDecoder::append(std::string_view piece) {
    m_begun = true;
    // m_line never grows past the limit, so this cannot wrap. The excess is dropped but the line
    // is still followed to its break, which keeps later line numbers right.
    const std::size_t room = kMaxLineBytes - m_line.size();
    if (piece.size() > room) {
        m_tooLong = true;
        piece = piece.substr(0, room);
    }
    m_line.append(piece);
}

// Splits the code point into groups of six bits behind a length mark: U+20AC becomes E2 82 AC.
void TextDecoder::appendCodePoint(char32_t c) {
    char bytes[4];
    std::size_t n = 0;
    if (c < 0x80) {
        bytes[n++] = static_cast<char>(c);
    } else if (c < 0x800) {
        bytes[n++] = static_cast<char>(0xC0 | (c >> 6));
        bytes[n++] = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        bytes[n++] = static_cast<char>(0xE0 | (c >> 12));
        bytes[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes[n++] = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        bytes[n++] = static_cast<char>(0xF0 | (c >> 18));
        bytes[n++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        bytes[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes[n++] = static_cast<char>(0x80 | (c & 0x3F));
    }
    append(std::string_view(bytes, n));
}

// A line wholly inside the bytes fed is read where it lies, without a copy.
bool TextDecoder::nextUtf8(std::string_view &text) {
    // A carriage return ended the previous piece, so a line feed opening this one belongs to the
    // same break: "a\r" and then "\nb" are two lines, with no empty one between.
    if (m_afterCr && !m_rest.empty()) {
        if (m_rest.front() == '\n')
            m_rest.remove_prefix(1);
        m_afterCr = false;
    }
    if (m_rest.empty() && !m_ended)
        return false;
    const char *data = m_rest.data();
    const std::size_t size = m_rest.size();
    const auto *lf = size ? static_cast<const char *>(std::memchr(data, '\n', size)) : nullptr;
    const std::size_t lfAt = lf ? static_cast<std::size_t>(lf - data) : size;
    // Searched just up to the line feed, so the earlier break wins: "a\rb\n" ends first at the
    // carriage return.
    const auto *cr = lfAt ? static_cast<const char *>(std::memchr(data, '\r', lfAt)) : nullptr;
    const std::size_t at = cr ? static_cast<std::size_t>(cr - data) : lfAt;
    if (at < size) {
        const std::string_view piece = m_rest.substr(0, at);
        m_rest.remove_prefix(at + 1);
        if (cr) {
            if (m_rest.empty())
                m_afterCr = true;
            else if (m_rest.front() == '\n')
                m_rest.remove_prefix(1);
        }
        if (m_begun) {
            append(piece);
            text = m_line;
        } else {
            // This path goes round append, so the length limit is applied here as well.
            m_tooLong = piece.size() > kMaxLineBytes;
            text = piece.substr(0, kMaxLineBytes);
        }
        return true;
    }
    // A text that ends in a line break has no further empty line after it.
    if (m_ended && m_rest.empty() && !m_begun)
        return false;
    // No break in what is left: it is copied to m_line, where the next piece continues it, or
    // where it is the last line once the text has ended.
    append(m_rest);
    m_rest = {};
    if (!m_ended)
        return false;
    text = m_line;
    return true;
}

bool TextDecoder::nextUtf16(std::string_view &text) {
    const bool little = m_encoding == Encoding::Utf16Le;
    for (;;) {
        unsigned char first, second;
        // The first byte of a unit may have come with the previous piece. m_odd is -1 when there
        // is none, as 0 is a valid byte.
        if (m_odd >= 0 && !m_rest.empty()) {
            first = static_cast<unsigned char>(m_odd);
            second = static_cast<unsigned char>(m_rest.front());
            m_odd = -1;
            m_rest.remove_prefix(1);
        } else if (m_odd < 0 && m_rest.size() >= 2) {
            first = static_cast<unsigned char>(m_rest[0]);
            second = static_cast<unsigned char>(m_rest[1]);
            m_rest.remove_prefix(2);
        } else {
            if (m_odd < 0 && !m_rest.empty()) {
                m_odd = static_cast<unsigned char>(m_rest.front());
                m_rest = {};
            }
            if (!m_ended)
                return false;
            // A unit cut short or a surrogate left alone at the end of the text.
            if (m_odd >= 0 || m_high) {
                // Both are reset so that the call after this last line finds nothing pending and
                // returns false.
                m_odd = -1;
                m_high = 0;
                appendCodePoint(kReplacement);
            }
            if (!m_begun)
                return false;
            text = m_line;
            return true;
        }
        const auto unit = static_cast<char16_t>(little ? first | second << 8 : second | first << 8);
        if (m_afterCr) {
            m_afterCr = false;
            if (unit == u'\n')
                continue;
        }
        if (m_high) {
            const char16_t high = m_high;
            m_high = 0;
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200, which
                // is U+1F600.
                appendCodePoint(0x10000 + ((char32_t(high) - 0xD800) << 10) +
                                (char32_t(unit) - 0xDC00));
                continue;
            }
            // The high half had no partner; the unit just read is still handled below, so a line
            // break after it is not lost.
            appendCodePoint(kReplacement);
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            m_high = unit;
            m_begun = true;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            appendCodePoint(kReplacement);
        } else if (unit == u'\n' || unit == u'\r') {
            m_afterCr = unit == u'\r';
            text = m_line;
            return true;
        } else {
            appendCodePoint(unit);
        }
    }
}

bool TextDecoder::next(TextLine &line) {
    // The line given last may be a view into m_line, so it is cleared here and not on return. A
    // line still being gathered when next returned false is kept.
    if (m_lineGiven) {
        m_line.clear();
        m_begun = m_tooLong = m_lineGiven = false;
    }
    std::string_view text;
    if (!settleEncoding() || !(m_encoding == Encoding::Utf8 ? nextUtf8(text) : nextUtf16(text)))
        return false;
    m_lineGiven = true;
    // Done on every line, and for UTF-16 too, where U+FEFF has become these same three bytes.
    while (text.starts_with(kUtf8Mark))
        text.remove_prefix(kUtf8Mark.size());
    // Static, because line.problem is a view that outlives this call.
    static const std::string kTooLong =
        message({"satır ", std::to_string(kMaxLineBytes), " bayttan uzun; okunmadı"});
    line.text = text;
    // Lines with a problem are counted too, so the numbers match the file.
    line.number = ++m_number;
    line.problem = m_tooLong ? std::string_view(kTooLong)
                   : text.find('\0') != std::string_view::npos
                       ? std::string_view("satırda NUL baytı var; metin değil")
                       : std::string_view();
    return true;
}

} // namespace codes
