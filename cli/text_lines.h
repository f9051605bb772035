// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of text from a file or the standard input: the one way vakro-kod reads what it is given
// (the standard input of every form, the files of liste, a stock file), decoded as every program
// here decodes a file (codes/text_decoder.h). A file that cannot be read says why, in Turkish.
// Nothing aborts.
#pragma once

#include "fd_stream.h"

#include "codes/text_decoder.h"

#include <array>
#include <cstddef>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

namespace cli {

using codes::kMaxLineBytes;
using codes::TextLine;

class TextLines {
public:
    // The standard input, or any stream buffer; its read errors may arrive as std::system_error.
    explicit TextLines(std::streambuf &in);
    // A file by name; `what` names it in messages ("dosya", "stok dosyası").
    TextLines(const std::string &path, std::string_view what);
    ~TextLines();
    TextLines(const TextLines &) = delete;
    TextLines &operator=(const TextLines &) = delete;

    // The next line; false at the end, or when the input cannot be read, as error() then says.
    bool next(TextLine &line);
    // Why the input could not be opened or read, or empty.
    const std::string &error() const { return m_error; }

private:
    bool fill();
    void fail(int error);

    std::string m_name; // quoted file name, or empty for the standard input
    std::string_view m_what;
    int m_fd = -1;
    std::unique_ptr<FdInBuf> m_file;
    std::streambuf *m_in = nullptr;
    std::string m_error;
    codes::TextDecoder m_decoder;
    bool m_ended = false;
    std::array<char, 1 << 14> m_buffer; // not cleared: only what fill() wrote is read
};

// What an errno means to someone reading or writing a file, in Turkish: "böyle bir dosya yok".
std::string errorText(int error);

} // namespace cli
