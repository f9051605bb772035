// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window under measurement: the same start-up as vakro, with a report of its first
// frame or its idle paints. The shipped vakro carries no such switches.
//   bench_probe [--first-frame | --idle N]
#include "app/main_window.h"
#include "frame_report.h"

int main(int argc, char *argv[]) {
    return runProbe<app::TDirenc>(argc, argv, app::prepareApplication);
}
