# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen-reader user meets in a Vakro program, on the real accessibility stack. The
program's name chooses its window's tables of steps: vakro the main window, vakro-araclar the
tools window.

    screen_reader_test.py PROGRAM [PAGE...]
"""
import os
import sys

import main_window
import reader
import tools_window

WINDOWS = {"vakro": main_window, "vakro-araclar": tools_window}


if __name__ == "__main__":
    program = sys.argv[1]
    sys.exit(reader.run(program, WINDOWS[os.path.basename(program)], sys.argv[2:]))
