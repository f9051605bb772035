// SPDX-License-Identifier: GPL-3.0-or-later
// vakro-kod run inside the test, with its arguments and standard input given: its status and
// what it wrote on each stream.
#pragma once

#include "cli/tool.h"

#include "unit_text.h"

#include <QStringList>
#include <sstream>
#include <string>
#include <vector>

struct Run {
    int status;
    QString out, err;
};

inline Run run(const QStringList &args, const QString &input = {}) {
    std::vector<std::string> a;
    for (const QString &s : args)
        a.push_back(s.toStdString());
    std::istringstream in(input.toStdString());
    std::ostringstream out, err;
    const int status = cli::runTool(a, in, out, err);
    return {status, qs(out.str()), qs(err.str())};
}
