#!/usr/bin/env bash
# The editor as a screen reader meets it, end to end: editor-at-spi.py in a session of its own
# (at-spi-session.sh), which starts the AT-SPI bus and the program with a file and reads the
# editor through AT-SPI (pyatspi).
# Usage: tests/accessibility/editor-at-spi.sh PROGRAM   (the lexiquant executable)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/at-spi-session.sh" "$here/editor-at-spi.py" "$1"
