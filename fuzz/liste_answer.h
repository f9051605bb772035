// SPDX-License-Identifier: GPL-3.0-or-later
// vakro-kod liste --json on a text given as its standard input, for the fuzz targets that read
// parts lists: what it wrote; a status other than 0 or 1 stops the run as a finding.
#pragma once

#include "cli/tool.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

inline std::string listeAnswer(const std::string &text) {
    // The command line read once, as in the whole-program target.
    static const cli::Request kListe = [] {
        std::ostringstream out, err;
        return cli::readArguments(std::vector<std::string>{"liste", "--json"}, out, err);
    }();
    std::istringstream in(text);
    std::ostringstream out, err;
    const int status = cli::answerInputs(kListe, in, out, err);
    if (status != 0 && status != 1)
        std::abort();
    return out.str();
}
