"""The editor through AT-SPI, as a screen reader reads it.

Run by editor-at-spi.sh inside a D-Bus session of its own on a virtual display: starts the
AT-SPI bus, then the program with a file, and checks through AT-SPI that the editor is a named
editable text holding the file's lines joined by line feeds, that its caret follows the keys
(Down, End, Right, each told as text-caret-moved) and that a typed character is told as
text-changed:insert. Every wait polls until a generous deadline, so a loaded machine is slower
but not failed.

Usage: editor-at-spi.py PROGRAM WORKDIR
"""

import os
import sys

from at_spi import (fail, find_application, focus, pump_events, start_bus, start_program, stop,
                    wait_for, xdotool)
from gi.repository import GLib

LINES = [
    "In the beginning God created the heaven and the earth.",
    # Two rows: wrapped at a blank before column 80.
    "And the earth was without form, and void; and darkness was upon the face of the deep. "
    "And the Spirit moved.",
    "Gr\u00fc\u00dfe \U0001F600 last line",
]
EXPECTED = "\n".join(LINES)


def main():
    program, workdir = sys.argv[1], sys.argv[2]
    path = os.path.join(workdir, "text.txt")
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(LINES) + "\n")

    launcher = start_bus(workdir)
    import pyatspi  # after the bus is up: it connects at once

    heard = []
    pyatspi.Registry.registerEventListener(
        heard.append, "object:text-caret-moved", "object:text-changed:insert")

    shown = start_program(program, [path], workdir)
    try:
        run(pyatspi, shown, heard)
    finally:
        stop(shown, launcher)
    print("editor through AT-SPI: text read, caret followed, typed character heard")


def find_editor(pyatspi, app):
    """The editable text that holds the file's text, found breadth first."""
    queue = [app]
    while queue:
        node = queue.pop(0)
        try:
            if (node.getRole() == pyatspi.ROLE_TEXT
                    and node.getState().contains(pyatspi.STATE_EDITABLE)
                    and node.queryText().getText(0, -1) == EXPECTED):
                return node
            queue.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except (GLib.Error, NotImplementedError):
            continue
    return None


def run(pyatspi, shown, heard):
    def exited():
        if shown.poll() is not None:
            fail(f"the program ended with {shown.returncode}")

    app = wait_for("the program on the AT-SPI bus",
                   lambda: exited() or find_application(pyatspi, shown.pid))
    editor = wait_for("the editor with the file's text", lambda: find_editor(pyatspi, app))
    if not editor.name:
        fail("the editor has no accessible name")
    text = editor.queryText()
    if text.characterCount != len(EXPECTED.encode("utf-16-le")) // 2:
        fail(f"the editor says it holds {text.characterCount} characters")
    line, start, end = text.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)
    if (line, start, end) != (LINES[0] + "\n", 0, len(LINES[0]) + 1):
        fail(f"the first line read as {line!r} {start}-{end}")

    focus(pyatspi, shown.pid, editor, "the editor")

    def caret_after(key, expected):
        del heard[:]
        xdotool("key", "--clearmodifiers", key)
        moved = wait_for(
            f"the caret told at {expected} after {key}",
            lambda: [e for e in heard
                     if e.type == "object:text-caret-moved" and e.detail1 == expected],
            pump_events)
        if moved and text.caretOffset != expected:
            fail(f"after {key} the caret is at {text.caretOffset}, not {expected}")

    # Down: the start of the second line; End: the end of its first row, which the next row
    # carries on (no line break between them).
    second = len(LINES[0]) + 1
    caret_after("Down", second)
    row, row_start, row_end = text.getTextAtOffset(second, pyatspi.TEXT_BOUNDARY_LINE_START)
    if row_start != second or not LINES[1].startswith(row) or len(row) >= len(LINES[1]):
        fail(f"the second line's first row read as {row!r} {row_start}-{row_end}")
    caret_after("End", row_end)
    row_at_end, _, _ = text.getTextAtOffset(row_end, pyatspi.TEXT_BOUNDARY_LINE_START)
    if row_at_end != row:
        fail(f"at the end of the row the row read is {row_at_end!r}")
    # Right: to the start of the next row, the same offset, told all the same; again: one
    # character on.
    caret_after("Right", row_end)
    caret_after("Right", row_end + 1)

    # A typed character: told as inserted where the caret stood, and there in the text.
    at = text.caretOffset
    del heard[:]
    xdotool("type", "--delay", "50", "q")
    wait_for("text-changed:insert of the typed character",
             lambda: [e for e in heard
                      if e.type == "object:text-changed:insert" and e.detail1 == at
                      and e.detail2 == 1 and e.any_data == "q"],
             pump_events)
    if text.getText(at, at + 1) != "q":
        fail(f"the typed character is not in the text: {text.getText(at - 5, at + 5)!r}")
    wait_for("the caret after the typed character", lambda: text.caretOffset == at + 1,
             pump_events)


if __name__ == "__main__":
    main()
