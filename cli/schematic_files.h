// SPDX-License-Identifier: GPL-3.0-or-later
// A KiCad schematic and its sheets read from disk for liste: the sheets from the top sheet's
// folder, or from the current folder when the top sheet came on the standard input.
#pragma once

#include "codes/schematic.h"

#include <string>
#include <string_view>

namespace cli {

codes::Schematic readSchematicFile(const std::string &path);
codes::Schematic readSchematicText(std::string_view text);

} // namespace cli
