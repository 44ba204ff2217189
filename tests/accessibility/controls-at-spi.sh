#!/usr/bin/env bash
# The windows' controls as a screen reader meets them, end to end: controls-at-spi.py in a
# session of its own (at-spi-session.sh), which starts the AT-SPI bus and the program and finds
# every control through AT-SPI (pyatspi), presses Count Words and reads the results.
# Usage: tests/accessibility/controls-at-spi.sh PROGRAM   (the lexiquant executable)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/at-spi-session.sh" "$here/controls-at-spi.py" "$1"
