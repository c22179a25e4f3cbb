# SPDX-License-Identifier: MIT
# Uses the explorer as a screen reader and a keyboard do, in the language
# given (ru or en) on the X display given: an invalid n is readable and tied to its field, the
# slider's value is n, a move to the next range is heard with its
# equilibria, a verdict after Enter on a pure profile reaches the reader, and
# the diagram's description holds the equilibria and then the deviation.
import os
import re
import subprocess
import sys

import pyatspi

from client import SKIP, find, find_application, pump

CYRILLIC = re.compile("[А-Яа-яЁё]")


def key(*names):
    # The keys go through the X server the program shows on; the client
    # itself keeps to the accessibility bus it was given.
    environment = dict(os.environ, DISPLAY=sys.argv[2])
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True, env=environment)
        pump(0.3)


def main():
    language = sys.argv[1]
    application = find_application("nash2x2")
    if application is None:
        print("skipped: the program did not reach the accessibility bus")
        return SKIP
    failures = []
    said = []  # (event, role of the source, name, description) as each was heard

    def heard(event):
        source = event.source
        if source is not None:
            said.append((event.type, source.getRoleName(), source.name or "", source.description or ""))

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-description",
                                           "object:state-changed:focused", "object:property-change:accessible-value")

    def spoken(since, role, text):
        """Whether a description or focus event from a `role` said `text`."""
        return any(r == role and text in (n + " " + d) for _, r, n, d in said[since:])

    def in_language(text, where):
        if (CYRILLIC.search(text) is not None) != (language == "ru"):
            failures.append(f"{where} is not in the window's language: {text!r}")

    explorer = None
    for i in range(application.childCount):
        frame = application.getChildAtIndex(i)
        if frame is not None and find(frame, lambda n: n.getRoleName() == "slider") is not None:
            explorer = frame
    if explorer is None:
        print("FAIL: no explorer on the bus")
        return 1
    if explorer.getRoleName() != "frame":
        failures.append(f"the explorer is a {explorer.getRoleName()!r}, not a window")

    field = find(explorer, lambda n: n.getRoleName() == "text" and n.queryText().getText(0, -1) == "3")
    slider = find(explorer, lambda n: n.getRoleName() == "slider")
    strip = find(explorer, lambda n: n.getRoleName() == "list")
    diagram = find(explorer, lambda n: n.getRoleName() == "image")
    if None in (field, slider, strip, diagram):
        print("FAIL: the n field, slider, strip or diagram is missing:", field, slider, strip, diagram)
        return 1

    # The slider's value is n, and its ends are values of n.
    value = slider.queryValue()
    if value.currentValue != 3 or not value.minimumValue < 3 < value.maximumValue:
        failures.append(f"the slider reads {value.currentValue} in [{value.minimumValue}; {value.maximumValue}]")

    # An invalid n: its message is readable, tied to the field, and said.
    field.queryComponent().grabFocus()
    pump(0.3)
    since = len(said)
    key("ctrl+a", "a", "b", "c", "Return")
    pump(0.5)
    labels = [target for relation in field.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
    message = next((label.name for label in labels if "abc" in label.name), None)
    if message is None:
        failures.append(f"no label of the n field holds the message: {[label.name for label in labels]!r}")
    else:
        in_language(message, "the message")
        if "abc" not in field.description:
            failures.append(f"the field's description does not say why: {field.description!r}")
        if not spoken(since, "text", "abc"):
            failures.append(f"the message was not heard: {said[since:]!r}")

    # A good n again, then a step on the slider: the summary is heard there.
    key("ctrl+a", "3", "Return")
    pump(0.5)
    slider.queryComponent().grabFocus()
    pump(0.3)
    since = len(said)
    key("Up")
    pump(0.5)
    if slider.queryValue().currentValue != 4:
        failures.append(f"after Up the slider reads {slider.queryValue().currentValue}")
    if not spoken(since, "slider", "n = 4"):
        failures.append(f"the step to n = 4 was not heard: {said[since:]!r}")

    # The strip: its current range is a selected child, and moving to the
    # next is heard with its equilibria.
    strip.queryComponent().grabFocus()
    pump(0.5)
    selected = [strip.getChildAtIndex(i) for i in range(strip.childCount)
                if strip.getChildAtIndex(i).getState().contains(pyatspi.STATE_SELECTED)]
    if len(selected) != 1:
        failures.append(f"{len(selected)} ranges are selected")
    since = len(said)
    key("Home")
    pump(0.5)
    first = strip.getChildAtIndex(0)
    state = first.getState()
    if not (state.contains(pyatspi.STATE_SELECTED) and state.contains(pyatspi.STATE_FOCUSED)):
        failures.append("Home did not make the first range selected and focused")
    elif not any(t.startswith("object:state-changed:focused") and r == "list item" and n == first.name
                 and d == first.description and d for t, r, n, d in said[since:]):
        failures.append(f"the first range was not heard with its equilibria: {said[since:]!r}")
    in_language(first.description, "the range's description")
    if "Равновесия: " not in diagram.description and "Equilibria: " not in diagram.description:
        failures.append(f"the diagram does not list the equilibria: {diagram.description!r}")

    # (S11;S21) with Enter: the verdict is heard on the button, and the
    # diagram says the checked profile and its deviation.
    button = find(explorer, lambda n: n.getRoleName() == "push button" and n.name == "(S11;S21)")
    button.queryComponent().grabFocus()
    pump(0.3)
    since = len(said)
    key("Return")
    pump(0.5)
    verdicts = [d for t, r, n, d in said[since:] if r == "push button" and n == "(S11;S21)" and "S2" in d]
    if not verdicts:
        failures.append(f"no verdict was heard: {said[since:]!r}")
    else:
        in_language(verdicts[-1], "the verdict")
        if verdicts[-1] not in diagram.description or "p = 1, q = 1" not in diagram.description:
            failures.append(f"the diagram does not say the check: {diagram.description!r}")

    for failure in failures:
        print(f"FAIL ({language}):", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
