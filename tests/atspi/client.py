# SPDX-License-Identifier: MIT
# Uses the main window as a screen reader does: presses "Расчет", expects the focus
# on the listing with its text, shows player 1's view and reads the diagram's
# description, and hears that description change.
import sys
import time

import pyatspi
from gi.repository import GLib

SKIP = 77


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def find_application(name, seconds=15):
    desktop = pyatspi.Registry.getDesktop(0)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for i in range(desktop.childCount):
            application = desktop.getChildAtIndex(i)
            if application is not None and name in (application.name or ""):
                return application
        time.sleep(0.2)
    return None


def find(root, predicate):
    return pyatspi.findDescendant(root, predicate, True)


def press(root, name):
    button = find(root, lambda n: n.getRoleName() == "push button" and n.name == name)
    if button is None:
        raise AssertionError(f"no button {name!r}")
    button.queryAction().doAction(0)


def main():
    application = find_application("nash2x2")
    if application is None:
        print("skipped: the program did not reach the accessibility bus")
        return SKIP
    failures = []
    events = []

    def heard(event):
        events.append((event.type, event.source.name if event.source else ""))

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-description")

    press(application, "Расчет")
    pump(1.0)
    listing = find(application, lambda n: n.getRoleName() == "text" and n.name == "Равновесие по Нэшу"
                   and n.getState().contains(pyatspi.STATE_SHOWING))
    if listing is None:
        failures.append("the listing is not showing")
    else:
        if not listing.getState().contains(pyatspi.STATE_FOCUSED):
            failures.append("the listing does not have the focus after Расчет")
        text = listing.queryText().getText(0, -1)
        if "E=" not in text or listing.description != text:
            failures.append(f"the listing reads {text!r}, described as {listing.description!r}")

    press(application, "Показать p(q)")
    pump(1.0)
    image = find(application, lambda n: n.getRoleName() == "image" and n.name == "Наилучший ответ игрока 1")
    if image is None:
        failures.append("player 1's view is not an image")
    else:
        description = image.description
        if "q* = 1." not in description or "S12" not in description:
            failures.append(f"player 1's view says {description!r}")
        if not image.getState().contains(pyatspi.STATE_FOCUSABLE):
            failures.append("player 1's view cannot take the focus")
        if not any(source == image.name for _, source in events):
            failures.append(f"no description change was heard: {events!r}")

    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
