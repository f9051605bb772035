// SPDX-License-Identifier: GPL-3.0-or-later
// vakro-kod, whole: reads its arguments and input lines, answers each on out (a short Turkish
// block, or one JSON object a line with --json), and says what it could not read on err. The
// program itself only hands over its arguments and streams, so all of it is testable here.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace codes {

// args without the program's name. Returns the exit status: 0 when every input was understood,
// 2 when any was not or the command line was wrong.
int runMarkingTool(std::span<const std::string> args, std::istream &in, std::ostream &out,
                   std::ostream &err);

} // namespace codes
