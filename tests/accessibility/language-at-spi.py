"""The program in German, as a screen reader reads it: started with LANGUAGE=de (and LC_ALL
C.UTF-8, as the session has it), its menu band's buttons carry the German menu titles of
translations/lexiquant_de.ts, and no button that the file translates shows its English.

Run by language-at-spi.sh inside a D-Bus session of its own on a virtual display.
Usage: language-at-spi.py PROGRAM WORKDIR
"""

import os
import sys
import xml.etree.ElementTree as ElementTree

from at_spi import descendants, fail, find_application, start_bus, start_program, stop, wait_for
from gi.repository import GLib

MENUS = ["File", "Edit", "View", "Help"]
TRANSLATION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                           "translations", "lexiquant_de.ts")


def finished_translations(path, context):
    """The finished translations of `context` in the .ts file: English text to German."""
    found = {}
    for node in ElementTree.parse(path).getroot().iter("context"):
        if node.findtext("name") != context:
            continue
        for message in node.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") or not translation.text:
                continue
            found[message.findtext("source")] = translation.text
    return found


def names(root, roles, pyatspi, showing=False):
    """The names of the nodes under `root` of one of `roles` (those showing, if asked)."""
    found = []
    for node in descendants(root):
        try:
            if node.getRole() in roles and (
                    not showing or node.getState().contains(pyatspi.STATE_SHOWING)):
                found.append(node.name)
        except GLib.Error:
            continue
    return found


def main():
    program, workdir = sys.argv[1], sys.argv[2]
    german = finished_translations(TRANSLATION, "TForm1")
    missing = [menu for menu in MENUS if menu not in german]
    if missing:
        fail(f"lexiquant_de.ts has no finished German for the menu titles {missing}")

    launcher = start_bus(workdir)
    import pyatspi  # after the bus is up: it connects at once

    os.environ["LANGUAGE"] = "de"
    shown = start_program(program, [], workdir)
    try:
        run(pyatspi, shown, german)
    except SystemExit:
        print("The program wrote:\n" + open(os.path.join(workdir, "program.log")).read(),
              file=sys.stderr)
        raise
    finally:
        stop(shown, launcher)
    print("LANGUAGE=de through AT-SPI: the menu band's titles and the buttons in German")


def run(pyatspi, shown, german):
    def exited():
        if shown.poll() is not None:
            fail(f"the program ended with {shown.returncode}")

    app = wait_for("the program on the AT-SPI bus",
                   lambda: exited() or find_application(pyatspi, shown.pid))
    main_window = wait_for("the main window", lambda: exited() or next(
        (app.getChildAtIndex(i) for i in range(app.childCount)
         if app.getChildAtIndex(i) is not None
         and app.getChildAtIndex(i).getRole() == pyatspi.ROLE_FRAME), None))
    menu_buttons = [pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_PUSH_BUTTON_MENU]
    titles = [german[menu] for menu in MENUS]
    shown_buttons = wait_for(
        "the menu band's German titles",
        lambda: exited() or (lambda found: found if all(t in found for t in titles) else None)(
            names(main_window, menu_buttons, pyatspi, True)))
    english = [menu for menu in MENUS if menu in shown_buttons and menu not in titles]
    if english:
        fail(f"the menu band shows the English titles {english} beside {shown_buttons}")

    # The tool band's buttons that lexiquant_de.ts translates are German as well.
    tools = names(main_window, [pyatspi.ROLE_PUSH_BUTTON], pyatspi, True)
    in_english = [tool for tool in tools if tool in german and german[tool] != tool]
    if in_english:
        fail(f"the buttons {in_english} are English: {tools}")


if __name__ == "__main__":
    main()
