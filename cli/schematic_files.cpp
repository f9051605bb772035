// SPDX-License-Identifier: GPL-3.0-or-later
#include "schematic_files.h"

#include "text_lines.h"

#include "codes/message.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace cli {

namespace {

// A schematic larger than this is taken for something else.
constexpr std::uintmax_t kMaxSheetBytes = 256u << 20;

codes::SheetText readWhole(const std::filesystem::path &path) {
    codes::SheetText sheet;
    std::error_code size;
    if (const auto bytes = std::filesystem::file_size(path, size);
        !size && bytes > kMaxSheetBytes) {
        sheet.error = "dosya çok büyük";
        return sheet;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (in)
        sheet.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in && !in.eof())
        sheet.error = errorText(errno ? errno : EIO);
    return sheet;
}

codes::SheetLoader loaderFrom(const std::filesystem::path &folder) {
    return [folder](const std::string &path) { return readWhole(folder / path); };
}

} // namespace

codes::Schematic readSchematicFile(const std::string &path) {
    const std::filesystem::path top(path);
    const codes::SheetText text = readWhole(top);
    if (!text.error.empty())
        return {.parts = {},
                .error = codes::message({codes::quoted(path), ": dosya okunamadı: ", text.error})};
    return codes::readSchematic(top.filename().string(), text.text, loaderFrom(top.parent_path()));
}

codes::Schematic readSchematicText(std::string_view text) {
    return codes::readSchematic({}, text, loaderFrom("."));
}

} // namespace cli
