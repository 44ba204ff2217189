#!/usr/bin/env bash
# The program started with LANGUAGE=de shows its menus in German, as a screen reader reads them:
# language-at-spi.py in a session of its own (at-spi-session.sh).
# Usage: tests/accessibility/language-at-spi.sh PROGRAM   (the lexiquant executable)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/at-spi-session.sh" "$here/language-at-spi.py" "$1"
