// SPDX-License-Identifier: GPL-3.0-or-later
// vakro-kod: every marking code from the command line. All of its work is codes::runMarkingTool.
#include "codes/marking_tool.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char *argv[]) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return codes::runMarkingTool(args, std::cin, std::cout, std::cerr);
}
