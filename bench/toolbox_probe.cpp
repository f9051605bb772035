// SPDX-License-Identifier: GPL-3.0-or-later
// The tools window under measurement: the same start-up as vakro-araclar, with a report of its
// first frame. The shipped program carries no such switch.
//   bench_toolbox_probe --first-frame
#include "frame_report.h"
#include "toolbox/tools_window.h"

int main(int argc, char *argv[]) {
    return runProbe<toolbox::ToolsWindow>(argc, argv, toolbox::prepareApplication);
}
