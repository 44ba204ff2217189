"""The windows' controls through AT-SPI, as a screen reader finds them.

Run by controls-at-spi.sh inside a D-Bus session of its own on a virtual display: starts the
AT-SPI bus, then the program with a file, and checks through AT-SPI that every control of the
main window is there by its role and name; presses Count Words through its action and reads the
first row of the results table, the totals, and the chart's bars as a list; opens the About and
filter windows and the Context window from the keyboard and finds their controls, the
dispersion strip's occurrences among them; opens the Compare window with Ctrl+T and finds the
controls of both its tabs and the error box of comparing one text. Every wait polls until a
generous deadline, so a loaded machine is slower but not failed.

Usage: controls-at-spi.py PROGRAM WORKDIR
"""

import os
import sys

from at_spi import (descendants, fail, find_application, focus, pump_events, start_bus,
                    start_program, stop, wait_for, xdotool)
from gi.repository import GLib

TEXT = "the cat the dog a cat the\n"
WEB_PAGE = "www.example.org"
TOOLS = ["Open File", "Save results", "Paste", "Word Filter", "Count Words", "Print", "About",
         "Exit"]


def main():
    program, workdir = sys.argv[1], sys.argv[2]
    path = os.path.join(workdir, "text.txt")
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(TEXT)

    launcher = start_bus(workdir)
    import pyatspi  # after the bus is up: it connects at once

    shown = start_program(program, [path], workdir)
    try:
        run(pyatspi, shown)
    except SystemExit:
        print("The program wrote:\n" + open(os.path.join(workdir, "program.log")).read(),
              file=sys.stderr)
        raise
    finally:
        stop(shown, launcher)
    print("controls through AT-SPI: every control found by role and name, Count Words pressed "
          "and its first row read, the bars, the About, filter, Context and Compare windows")


def outline(node, depth=0, limit=400):
    """The tree under `node` as lines of role and name, for a failure's message."""
    lines = []
    try:
        lines.append("  " * depth + f"{node.getRoleName()}: {node.name!r}")
        for i in range(node.childCount):
            if len(lines) >= limit:
                break
            lines.extend(outline(node.getChildAtIndex(i), depth + 1, limit - len(lines)))
    except (GLib.Error, NotImplementedError, AttributeError):
        pass
    return lines


def named(root, roles, name):
    """The first node under `root` of one of `roles` whose name is `name`."""
    for node in descendants(root):
        try:
            if node.getRole() in roles and node.name == name:
                return node
        except GLib.Error:
            continue
    return None


class Finder:
    """Finds controls under a root by role and name, waiting for them to appear; a control
    that never does fails the test with what the tree holds."""

    def __init__(self, pyatspi, shown):
        self.pyatspi = pyatspi
        self.shown = shown

    def exited(self):
        if self.shown.poll() is not None:
            fail(f"the program ended with {self.shown.returncode}")

    def find(self, root, roles, name, what=None):
        if not isinstance(roles, (list, tuple)):
            roles = [roles]
        found = None

        def look():
            nonlocal found
            self.exited()
            found = named(root, roles, name)
            return found

        try:
            return wait_for(what or f"{name!r}", look)
        except SystemExit:
            print("\n".join(outline(root)), file=sys.stderr)
            raise

    def window(self, app, roles, name):
        """A top-level window of the program, by its title."""
        def look():
            self.exited()
            for i in range(app.childCount):
                child = app.getChildAtIndex(i)
                try:
                    if child is not None and child.getRole() in roles and child.name == name:
                        return child
                except GLib.Error:
                    continue
            return None

        try:
            return wait_for(f"the window {name!r}", look)
        except SystemExit:
            print("\n".join(f"{child.getRoleName()}: {child.name!r}"
                            for child in (app.getChildAtIndex(i) for i in range(app.childCount))
                            if child is not None), file=sys.stderr)
            raise


def press(node, what):
    """Presses `node` through AT-SPI's action interface, as a screen reader does."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names and "press" not in names:
        fail(f"{what} offers no press action, only {names}")
    action.doAction(names.index("Press") if "Press" in names else names.index("press"))


def cell_text(table, row, column):
    cell = table.queryTable().getAccessibleAt(row, column)
    return cell.name if cell is not None else None


def run(pyatspi, shown):
    finder = Finder(pyatspi, shown)
    app = wait_for("the program on the AT-SPI bus",
                   lambda: finder.exited() or find_application(pyatspi, shown.pid))
    main_window = finder.window(app, [pyatspi.ROLE_FRAME], "Lexiquant")
    buttons = [pyatspi.ROLE_PUSH_BUTTON]
    menu_buttons = [pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_PUSH_BUTTON_MENU]

    # The main window's controls, each by its role and name.
    for menu in ["File", "Edit", "View", "Help"]:
        finder.find(main_window, menu_buttons, menu, f"the menu band's {menu} button")
    tools = {name: finder.find(main_window, buttons, name, f"the tool button {name!r}")
             for name in TOOLS}
    for name, button in tools.items():
        if not button.description:
            fail(f"the tool button {name!r} has no description")
    tabs = {tab: finder.find(main_window, pyatspi.ROLE_PAGE_TAB, tab, f"the {tab} tab")
            for tab in ["Words", "Results", "Chart"]}
    finder.find(main_window, pyatspi.ROLE_TEXT, "Text", "the editor")
    results = finder.find(main_window, pyatspi.ROLE_TABLE, "Results", "the results list")
    headers = [pyatspi.ROLE_TABLE_COLUMN_HEADER, pyatspi.ROLE_COLUMN_HEADER]
    for heading in ["Words", "Count", "Percentage"]:
        finder.find(results, headers, heading, f"the heading {heading!r}")
    labels = [pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC]
    finder.find(main_window, labels, "Total Word Count: ", "the word total")
    finder.find(main_window, labels, "Total Unique Words: ", "the unique total")
    finder.find(main_window, pyatspi.ROLE_LINK, WEB_PAGE, "the web link")
    finder.find(main_window, pyatspi.ROLE_PROGRESS_BAR, "Progress", "the progress bar")
    finder.find(main_window, buttons, "Save picture ...", "the Save picture button")
    finder.find(main_window, pyatspi.ROLE_COMBO_BOX, "20", "the choice of bars")
    bars = finder.find(main_window, pyatspi.ROLE_LIST, "Bars", "the chart's bars")
    statistics = finder.find(main_window, pyatspi.ROLE_LIST, "Statistics", "the statistics")

    # Count Words pressed as a screen reader presses it: the first row, the totals, the bars.
    press(tools["Count Words"], "Count Words")
    wait_for("the first row of the results",
             lambda: results.queryTable().nRows == 4 and cell_text(results, 0, 0) == "a")
    first_row = [cell_text(results, 0, column).strip() for column in range(3)]
    if first_row != ["a", "1", "14.29%"]:
        fail(f"the first row reads {first_row}")
    finder.find(main_window, labels, "Total Word Count: 7", "the word total after the count")
    finder.find(main_window, labels, "Total Unique Words: 4", "the unique total after the count")
    wait_for("the bars of the count", lambda: bars.childCount == 4)
    items = [bars.getChildAtIndex(i) for i in range(bars.childCount)]
    if any(item.getRole() != pyatspi.ROLE_LIST_ITEM for item in items):
        fail("a bar is not a list item")
    spoken = [item.name for item in items]
    if spoken != ["the, 3, 42.86% of all words", "cat, 2, 28.57% of all words",
                  "a, 1, 14.29% of all words", "dog, 1, 14.29% of all words"]:
        fail(f"the bars read {spoken}")
    wait_for("the statistics of the count", lambda: statistics.childCount >= 6)
    if statistics.getChildAtIndex(0).name != "Total Word Count: 7":
        fail(f"the statistics start {statistics.getChildAtIndex(0).name!r}")

    # The About and filter windows, opened from the keyboard (they hold the program until they
    # close) and closed through their OK buttons.
    for tool, title, controls in [
            ("About", "About", [(pyatspi.ROLE_LINK, WEB_PAGE), (buttons, "OK"),
                                (labels, "Version 1.02")]),
            ("Word Filter", "Filter", [(menu_buttons, "File"), (menu_buttons, "Edit"),
                                       (pyatspi.ROLE_TEXT, "Filter list"), (buttons, "OK")])]:
        focus(pyatspi, shown.pid, tools[tool], f"the tool button {tool!r}")
        xdotool("key", "--clearmodifiers", "space")
        dialog = finder.window(app, [pyatspi.ROLE_DIALOG], title)
        for roles, name in controls:
            finder.find(dialog, roles, name, f"{name!r} in the {title} window")
        press(finder.find(dialog, buttons, "OK"), f"the {title} window's OK")
        wait_for(f"the {title} window closed",
                 lambda: not dialog.getState().contains(pyatspi.STATE_SHOWING), pump_events)

    # The Context window of the first row, from the keyboard: Ctrl+K in the results list, whose
    # tab is pressed first (the window's first activation showed the Words tab).
    press(tabs["Results"], "the Results tab")
    wait_for("the Results tab in front",
             lambda: results.getState().contains(pyatspi.STATE_SHOWING), pump_events)
    # The list itself cannot be given the focus through AT-SPI: the tabs can, and Tab moves on
    # to the list, which tells its focus on its current cell (the first, as the focus comes in).
    tab_list = next(node for node in descendants(main_window)
                    if node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST)
    focus(pyatspi, shown.pid, tab_list, "the tabs")
    xdotool("key", "--clearmodifiers", "Tab")
    wait_for("the keyboard focus on the results list",
             lambda: results.queryTable().getAccessibleAt(0, 0).getState().contains(
                 pyatspi.STATE_FOCUSED), pump_events)
    xdotool("key", "--clearmodifiers", "Down", "Up")  # the first row selected
    wait_for("the first row selected",
             lambda: results.queryTable().getAccessibleAt(0, 0).getState().contains(
                 pyatspi.STATE_SELECTED), pump_events)
    xdotool("key", "--clearmodifiers", "ctrl+k")
    context = finder.window(app, [pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW], "a - 1 occurrence")
    lines = finder.find(context, pyatspi.ROLE_TABLE, "Occurrences", "the Context window's lines")
    for heading in ["Row", "Left", "Word", "Right"]:
        finder.find(lines, headers, heading, f"the Context heading {heading!r}")
    strip = finder.find(context, pyatspi.ROLE_LIST, "Dispersion", "the dispersion strip")
    wait_for("the strip's occurrence", lambda: strip.childCount == 1)
    if strip.getChildAtIndex(0).name != "Occurrence 1 of 1: row 1 of 1, column 17":
        fail(f"the occurrence reads {strip.getChildAtIndex(0).name!r}")

    # The Compare window, from the main window's Ctrl+T: the editor's text is its first text;
    # the Keywords tab's controls.
    focus(pyatspi, shown.pid, tab_list, "the tabs")
    xdotool("key", "--clearmodifiers", "ctrl+t")
    compare = finder.window(app, [pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG],
                            "Compare Texts")
    texts = finder.find(compare, pyatspi.ROLE_TABLE, "Texts", "the table of texts")
    wait_for("the editor's text among the texts", lambda: texts.queryTable().nRows == 1)
    if cell_text(texts, 0, 0) != "The editor's text":
        fail(f"the first text reads {cell_text(texts, 0, 0)!r}")
    for name in ["Add Files ...", "Add Folder ...", "Remove", "Save as CSV ...",
                 "Show in context"]:
        finder.find(compare, buttons, name, f"the Compare window's {name!r}")
    finder.find(compare, pyatspi.ROLE_PROGRESS_BAR, "Progress", "the Compare window's progress")
    finder.find(compare, pyatspi.ROLE_TABLE, "Words by text", "the words by text")
    # One text is not enough to compare: the error box says so to the screen reader.
    press(finder.find(compare, buttons, "Compare"), "Compare")
    message = "Compare at least two texts: add files to the list."
    box = wait_for("the error box of Compare with one text", lambda: finder.exited() or next(
        (child for child in (app.getChildAtIndex(i) for i in range(app.childCount))
         if child is not None and child.getRole() in [pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG]
         and named(child, labels, message)), None))
    press(finder.find(box, buttons, "OK"), "the error box's OK")
    keywords_tab = finder.find(compare, pyatspi.ROLE_PAGE_TAB, "Keywords", "the Keywords tab")
    press(keywords_tab, "the Keywords tab")
    for roles, name in [(pyatspi.ROLE_TABLE, "Keywords"), (pyatspi.ROLE_LIST, "Keyword bars"),
                        (pyatspi.ROLE_TABLE, "Target and reference texts"),
                        (buttons, "Find Keywords")]:
        finder.find(compare, roles, name, f"the Keywords tab's {name!r}")


if __name__ == "__main__":
    main()
