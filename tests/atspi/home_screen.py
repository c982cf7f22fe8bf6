#!/usr/bin/python3
"""Reads the running app over AT-SPI as a screen reader does: the home screen's texts and the
tab titles are found by name, then the named tab is pressed through its action interface and
the screen it opens must show. From there a button opens the login screen, whose login button
pressed with empty fields must bring a toast that shows as a notification (what a screen
reader speaks). Prints what the reader sees on the way."""

import argparse
import sys
import time

import pyatspi
from gi.repository import GLib


def children(node):
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield child


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def shown_objects(root, depth=0):
    """Every showing object under root, depth first."""
    if depth > 80:
        return
    for child in children(root):
        if not showing(child):
            continue
        yield child
        yield from shown_objects(child, depth + 1)


def find_app(name, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            try:
                if app.name.lower() == name.lower():
                    return app
            except Exception:
                pass
        time.sleep(0.5)
    return None


def names(app):
    found = {}
    for node in shown_objects(app):
        try:
            name = node.name
            role = node.getRoleName()
        except Exception:
            continue
        if name:
            found.setdefault(name, []).append((role, node))
    return found


def wait_for(app, wanted, timeout):
    deadline = time.monotonic() + timeout
    while True:
        found = names(app)
        missing = [text for text in wanted if text not in found]
        if not missing or time.monotonic() > deadline:
            return found, missing
        time.sleep(0.5)


def press(node):
    action = node.queryAction()
    actions = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in actions:
        return False
    return action.doAction(actions.index("Press"))


def first_with_role(found, name, role):
    return next((node for node_role, node in found.get(name, []) if node_role == role), None)


def notifications_after(app, button, timeout):
    """The names of the notifications that show once `button` is pressed."""
    shown = []

    def heard(event):
        try:
            if event.detail1 == 1 and event.source.getRoleName() == "notification":
                shown.append(event.source.name)
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing")
    # The app sends only the events someone listens for, and hears of a new listener late.
    GLib.timeout_add(1500, lambda: (press(button), False)[1])
    GLib.timeout_add(int(timeout * 1000), lambda: (pyatspi.Registry.stop(), False)[1])
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(heard, "object:state-changed:showing")
    return shown


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", default="Brevan")
    parser.add_argument("--texts", required=True, help="texts of the home screen, comma separated")
    parser.add_argument("--tabs", required=True, help="tab titles, comma separated")
    parser.add_argument("--press", required=True, help="the tab to press")
    parser.add_argument("--opened", required=True, help="a text of the screen the tab opens")
    parser.add_argument("--login", required=True, help="the button there that opens the login")
    parser.add_argument("--login-text", required=True, help="a text of the login screen")
    parser.add_argument("--submit", required=True, help="the login screen's login button")
    parser.add_argument("--toast", required=True, help="the toast of an empty login")
    parser.add_argument("--timeout", type=float, default=40)
    args = parser.parse_args()

    app = find_app(args.app, args.timeout)
    if app is None:
        print(f"FAIL: no application named {args.app} on the accessibility bus")
        return 1
    texts = args.texts.split(",")
    tabs = args.tabs.split(",")
    found, missing = wait_for(app, texts + tabs, args.timeout)
    total = sum(len(v) for v in found.values())
    print(f"{len(found)} names over {total} showing objects")
    for text in texts + tabs:
        roles = ", ".join(sorted({role for role, _ in found.get(text, [])}))
        print(f"  {text}: {roles or 'NOT FOUND'}")
    if missing:
        print("FAIL: not found by name: " + ", ".join(missing))
        return 1
    for tab in tabs:
        if not any(role == "page tab" for role, _ in found[tab]):
            print(f"FAIL: {tab} is not a page tab")
            return 1

    tab = next(node for role, node in found[args.press] if role == "page tab")
    if not press(tab):
        print(f"FAIL: the {args.press} tab has no press action")
        return 1
    found, missing = wait_for(app, [args.opened], args.timeout)
    if missing:
        print(f"FAIL: after pressing {args.press}, {args.opened} does not show")
        return 1
    if not tab.getState().contains(pyatspi.STATE_SELECTED):
        print(f"FAIL: the {args.press} tab is not selected after the press")
        return 1
    print(f"pressed {args.press}: {args.opened} shows ({found[args.opened][0][0]})")

    login = first_with_role(found, args.login, "push button")
    if login is None or not press(login):
        print(f"FAIL: no button {args.login} to press")
        return 1
    found, _ = wait_for(app, [args.login_text], args.timeout)
    # A presented screen is modal: the screen below it is out of reach (its button bears the
    # same name in some languages).
    deadline = time.monotonic() + args.timeout
    while args.opened in found and time.monotonic() < deadline:
        time.sleep(0.2)
        found = names(app)
    if args.opened in found:
        print(f"FAIL: the screen under the login screen is still read ({args.opened})")
        return 1
    found, missing = wait_for(app, [args.login_text], args.timeout)
    submit = first_with_role(found, args.submit, "push button")
    if missing or submit is None:
        print(f"FAIL: the login screen ({args.login_text}, {args.submit}) does not show")
        return 1
    spoken = notifications_after(app, submit, 6)
    print(f"pressed {args.submit}: notifications {spoken}")
    if args.toast not in spoken:
        print(f"FAIL: the toast {args.toast} does not show as a notification")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
