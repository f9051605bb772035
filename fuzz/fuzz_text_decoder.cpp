// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a file: the lines are the same whether the bytes come whole or in pieces (the
// first byte says how long), each line is numbered in turn and is never longer than the limit.
#include "codes/text_decoder.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(std::string_view bytes, std::size_t piece) {
    std::vector<std::string> lines;
    codes::TextDecoder decoder;
    codes::TextLine line;
    auto take = [&] {
        while (decoder.next(line)) {
            if (line.number != lines.size() + 1 || line.text.size() > codes::kMaxLineBytes)
                std::abort();
            lines.emplace_back(line.text);
            lines.back() += line.problem.empty() ? '+' : '!';
        }
    };
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        decoder.feed(bytes.substr(at, piece));
        take();
    }
    decoder.end();
    take();
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t piece = data[0] % 16 + 1;
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    if (linesOf(bytes, bytes.size() + 1) != linesOf(bytes, piece))
        std::abort();
    return 0;
}
