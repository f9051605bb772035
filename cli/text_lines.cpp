// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_lines.h"

#include "codes/message.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#ifndef O_BINARY
#define O_BINARY 0
#endif

namespace cli {

using codes::message;

std::string errorText(int error) {
    switch (error) {
    case ENOENT:
        return "böyle bir dosya yok";
    case EACCES:
    case EPERM:
        return "okuma izni yok";
    case EISDIR:
        return "bir klasör, dosya değil";
    case ENOTDIR:
        return "yolundaki bir ad klasör değil";
    case EIO:
        return "giriş/çıkış hatası";
    case ENOSPC:
        return "aygıtta yer kalmadı";
    case EPIPE:
        return "okuyan program kapandı";
    default:
        return message({"sistem hatası ", std::to_string(error)});
    }
}

TextLines::TextLines(std::streambuf &in) : m_in(&in) {}

TextLines::TextLines(const std::string &path, std::string_view what)
    : m_name(codes::quoted(path)), m_what(what) {
    do
        m_fd = ::open(path.c_str(), O_RDONLY | O_BINARY);
    while (m_fd < 0 && errno == EINTR);
    // A folder opens on some systems and fails only when read: said before reading.
    struct stat status {};
    if (m_fd < 0) {
        // Windows refuses to open a folder at all, as if access were denied.
        const int error = errno;
        fail(::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) ? EISDIR : error);
    } else if (::fstat(m_fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        fail(EISDIR);
    } else {
        m_file = std::make_unique<FdInBuf>(m_fd);
        m_in = m_file.get();
    }
}

TextLines::~TextLines() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void TextLines::fail(int error) {
    m_in = nullptr;
    m_error = m_name.empty() ? message({"standart girdi okunamadı: ", errorText(error)})
                             : message({m_name, ": ", m_what, " okunamadı: ", errorText(error)});
}

// sgetc waits for a byte or the end; in_avail then says how many are there to take, so that a
// line typed at a terminal is answered before the next is typed.
bool TextLines::fill() {
    try {
        if (std::char_traits<char>::eq_int_type(m_in->sgetc(), std::char_traits<char>::eof()))
            return false;
        const auto ready = std::clamp<std::streamsize>(
            m_in->in_avail(), 1, static_cast<std::streamsize>(m_buffer.size()));
        const auto got = static_cast<std::size_t>(m_in->sgetn(m_buffer.data(), ready));
        m_decoder.feed(std::string_view(m_buffer.data(), got));
        return got > 0;
    } catch (const std::system_error &e) {
        fail(e.code().value());
        return false;
    }
}

bool TextLines::next(TextLine &line) {
    for (;;) {
        if (m_decoder.next(line))
            return true;
        if (m_ended || !m_in)
            return false;
        if (!fill()) {
            if (!m_error.empty())
                return false;
            m_ended = true;
            m_decoder.end();
        }
    }
}

} // namespace cli
