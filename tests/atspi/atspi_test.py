"""The desktop program through the accessibility bus (AT-SPI), as a screen
reader or an automation tool sees it. One case per kind of window:

  main-window   the main window is a frame; its toolbar buttons are found by
                name and one of them, pressed, opens its window
  duty-plan     the duty plan window is a frame holding a table: its size,
                known cells with their headers, the focused cell after arrow
                keys and the event when a cell changes
  info-window   the information window is a dialog whose text reads
  error-window  the red error window is an alert that says its message
  recovery      an edit, SIGKILL, and the next start restores the edit

run_atspi_test.sh starts it inside its own X server and D-Bus session.
"""

import os
import shutil
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

KORDAT = os.environ["KORDAT_BINARY"]
DATA = os.environ["KORDAT_DATA"]
SCRATCH = os.environ["KORDAT_SCRATCH"]
TIMEOUT = 30.0


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def pump(seconds=0.0):
    """Lets bus events in for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_until(seconds, find):
    """What `find` returns once it is something, or None after `seconds`."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        try:
            found = find()
        except Exception:  # the tree changes while we walk it
            found = None
        if found:
            return found
        time.sleep(0.1)
    return None


def wait_for(what, find):
    found = wait_until(TIMEOUT, find)
    if found:
        return found
    raise Failure("not found on the bus: %s; the program's windows: %s" % (what, windows_on_bus()))


def windows_on_bus():
    try:
        app = kordat_app()
        return [(w.getRoleName(), w.name) for w in app] if app else "the program is not on the bus"
    except Exception as error:  # a broken bus is a finding too
        return "the bus cannot be read: %s" % error


def start_kordat(*args, recovery_interval_ms=None):
    work = os.path.join(SCRATCH, "work")
    os.makedirs(work, exist_ok=True)
    for name in ("Przyklad.krd", "Przyklad.lkt"):
        shutil.copy(os.path.join(DATA, name), work)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    if recovery_interval_ms is not None:
        env["KORDAT_RECOVERY_INTERVAL_MS"] = str(recovery_interval_ms)
    kordat = subprocess.Popen([KORDAT, *args], cwd=work, env=env,
                              stdout=subprocess.DEVNULL, stderr=open(os.path.join(SCRATCH, "kordat.log"), "w"))
    return kordat


def kordat_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Kordat":
            return app
    return None


def top_window(role, name):
    """A window of the program by its role and title."""
    def find():
        app = kordat_app()
        if app is None:
            return None
        for window in app:
            if window is not None and window.getRole() == role and window.name == name:
                return window
        return None
    return wait_for("window \"%s\" (role %s)" % (name, role), find)


def descendants(node, depth=0):
    """Every object under `node`, tables' cells left out."""
    for child in node:
        if child is None:
            continue
        yield child
        if child.getRole() != pyatspi.ROLE_TABLE and depth < 12:
            yield from descendants(child, depth + 1)


def find(node, role, name=None):
    for child in descendants(node):
        if child.getRole() == role and (name is None or child.name == name):
            return child
    return None


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def activate(title):
    """Brings the window to the front as a click on it would. xdotool's search
    fails when a window goes away while it looks: it tries again."""
    for _ in range(20):
        done = subprocess.run(["xdotool", "search", "--name", "^%s$" % title, "windowactivate", "--sync"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if done.returncode == 0:
            return
        time.sleep(0.25)
    raise Failure("the window \"%s\" cannot be activated" % title)


def close_info_window():
    info = top_window(pyatspi.ROLE_DIALOG, " Info")
    press(wait_for("Zamknij", lambda: find(info, pyatspi.ROLE_PUSH_BUTTON, "Zamknij")))


def focus_cell(title, table_object, keys, row, column):
    """Sends `keys` to the window's table until the focus is on (row, column).
    On a loaded machine the window manager may hand the keyboard to the
    window a moment after the keys went out; the keys must lead to the cell
    from anywhere, as they are sent again."""
    table = table_object.queryTable()
    for attempt in range(4):
        activate(title)
        table_object.queryComponent().grabFocus()
        pump(1.0)
        for name in keys:
            key(name)
        focused = wait_until(10.0, lambda: (lambda cell: cell if cell.getState().contains(
            pyatspi.STATE_FOCUSED) else None)(table.getAccessibleAt(row, column)))
        if focused:
            return focused
    raise Failure("the focus never reached cell %d,%d after the keys; the program's windows: %s"
                  % (row, column, windows_on_bus()))


def open_duty_plan():
    """The duty plan window opened from the main window's toolbar, and its table."""
    main = wait_for("the main window", lambda: next(
        (w for w in kordat_app() if w.getRole() == pyatspi.ROLE_FRAME and w.name.startswith("Kordat")), None))
    press(wait_for("Plan dyżurów button", lambda: find(main, pyatspi.ROLE_PUSH_BUTTON, "Plan dyżurów")))
    window = top_window(pyatspi.ROLE_FRAME, "Plan dyżurów")
    return window, wait_for("the duty plan table", lambda: find(window, pyatspi.ROLE_TABLE))


# ---- cases ----

def case_main_window():
    kordat = start_kordat("Przyklad.krd")
    try:
        close_info_window()
        main = top_window(pyatspi.ROLE_FRAME, wait_for("the main window", lambda: next(
            (w.name for w in kordat_app() if w.getRole() == pyatspi.ROLE_FRAME and w.name.startswith("Kordat")), None)))
        hints = ["Zapisz", "Momenty dyżurowania", "Definicje rejonów", "Limity dyżurowania", "Plan dyżurów", "Koniec"]
        buttons = {}
        for hint in hints:
            buttons[hint] = wait_for("button " + hint, lambda h=hint: find(main, pyatspi.ROLE_PUSH_BUTTON, h))
            check(buttons[hint].description == hint, "button %s describes itself as %r" % (hint, buttons[hint].description))
        press(buttons["Momenty dyżurowania"])
        moments = wait_for("the moments window", lambda: next(
            (w for w in kordat_app() if w.getRole() == pyatspi.ROLE_FRAME and w.name == "Momenty dyżurowania"), None))
        check(find(moments, pyatspi.ROLE_TABLE) is not None, "the moments window shows no table")
    finally:
        kordat.kill()
        kordat.wait()


def case_duty_plan():
    kordat = start_kordat("Przyklad.krd")
    try:
        close_info_window()
        window, table_object = open_duty_plan()
        table = table_object.queryTable()
        check(table.nRows == EXPECTED_ROWS and table.nColumns == EXPECTED_COLUMNS,
              "the table is %d x %d" % (table.nRows, table.nColumns))
        for (row, column), (text, row_header, column_header) in EXPECTED_CELLS.items():
            cell = table.getAccessibleAt(row, column)
            check(cell.name == text, "cell %d,%d reads %r" % (row, column, cell.name))
            check(table.getRowHeader(row).name == row_header, "row %d header %r" % (row, table.getRowHeader(row).name))
            check(table.getColumnHeader(column).name == column_header,
                  "column %d header %r" % (column, table.getColumnHeader(column).name))
            check(cell.description == row_header + ", " + column_header,
                  "cell %d,%d describes %r" % (row, column, cell.description))

        heard = []
        def listen(event):
            heard.append((event.type, event.source.name if event.source else ""))
        pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused",
                                               "object:property-change:accessible-name")
        focused = focus_cell("Plan dyżurów", table_object, ("ctrl+Home", "Home", "Down", "Right"), 1, 1)
        wait_for("the focus event of cell 1,1", lambda: ("object:state-changed:focused", focused.name) in heard)

        # Delete empties the duty cell: the reader hears it change.
        before = focused.name
        heard.clear()
        key("Delete")
        wait_for("the change event", lambda: any(kind == "object:property-change:accessible-name" for kind, _ in heard))
        check(table.getAccessibleAt(1, 1).name != before, "the emptied cell still reads %r" % before)
        pyatspi.Registry.deregisterEventListener(listen, "object:state-changed:focused",
                                                 "object:property-change:accessible-name")
    finally:
        kordat.kill()
        kordat.wait()


def case_info_window():
    kordat = start_kordat("Przyklad.krd")
    try:
        info = top_window(pyatspi.ROLE_DIALOG, " Info")
        text = wait_for("the information text", lambda: next(
            (o for o in descendants(info) if "Text" in o.get_interfaces() and o.queryText().characterCount > 100), None))
        content = text.queryText().getText(0, -1)
        check("Kordat" in content, "the information text reads %r" % content[:200])
    finally:
        kordat.kill()
        kordat.wait()


def case_error_window():
    # A plan file that is not one: the program reports it in the red window.
    with open(os.path.join(SCRATCH, "zepsuty.krd"), "wb") as broken:
        broken.write(b"to nie jest plan")
    kordat = start_kordat(os.path.join(SCRATCH, "zepsuty.krd"))
    try:
        alert = top_window(pyatspi.ROLE_ALERT, "Błąd w programie")
        check(alert.description.strip() != "", "the alert says nothing")
        check(find(alert, pyatspi.ROLE_PUSH_BUTTON, "Zamknij") is not None, "no Zamknij button in the alert")
    finally:
        kordat.kill()
        kordat.wait()


def case_recovery():
    """An edited plan, the program killed with SIGKILL: the next start offers
    the recovery copy, and the restored plan holds the edit."""
    copies = os.path.join(os.environ["HOME"], ".local", "state", "kordat")
    kordat = start_kordat("Przyklad.krd", recovery_interval_ms=200)
    try:
        close_info_window()
        window, table_object = open_duty_plan()
        table = table_object.queryTable()
        check(table.getAccessibleAt(1, 0).name == "Andrzej Baran", "cell 1,0 reads %r" % table.getAccessibleAt(1, 0).name)
        focus_cell("Plan dyżurów", table_object, ("ctrl+Home", "Home", "Down"), 1, 0)
        key("Delete")
        wait_for("the emptied cell", lambda: table.getAccessibleAt(1, 0).name == ".....")
        wait_for("the recovery copy", lambda: os.path.isdir(copies) and any(
            name.endswith(".kopia") for name in os.listdir(copies)))
        time.sleep(0.5)  # the copy of the last change, not an earlier one
    finally:
        kordat.send_signal(signal.SIGKILL)
        kordat.wait()

    kordat = start_kordat("Przyklad.krd")
    try:
        offer = wait_for("the recovery offer", lambda: next(
            (w for w in kordat_app() if w.name == "Kordat - odzyskiwanie planu"), None))
        press(wait_for("Tak", lambda: find(offer, pyatspi.ROLE_PUSH_BUTTON, "Tak")))
        window, table_object = open_duty_plan()
        table = table_object.queryTable()
        wait_for("the restored edit", lambda: table.getAccessibleAt(1, 0).name == ".....")
        main = wait_for("the main window", lambda: next(
            (w for w in kordat_app() if w.getRole() == pyatspi.ROLE_FRAME and w.name.startswith("Kordat")), None))
        undo = wait_for("Cofnij", lambda: find(main, pyatspi.ROLE_PUSH_BUTTON, "Cofnij"))
        check(not undo.getState().contains(pyatspi.STATE_ENABLED), "a restored plan starts a new history")
    finally:
        kordat.kill()
        kordat.wait()


# The sample plan: 44 moments by 7 areas; "....." where nobody is entered.
EXPECTED_ROWS = 44
EXPECTED_COLUMNS = 7
EXPECTED_CELLS = {  # (row, column): (text, row header, column header)
    (1, 0): ("Andrzej Baran", "Pon 8:45-8:55", "Parter"),
    (2, 2): ("Joanna Kowalczyk", "Pon 9:40-9:50", "II piętro"),
    (0, 6): (".....", "Pon 7:50-8:00", "Wejście główne"),
}

CASES = {
    "main-window": case_main_window,
    "duty-plan": case_duty_plan,
    "info-window": case_info_window,
    "error-window": case_error_window,
    "recovery": case_recovery,
}

if __name__ == "__main__":
    window_manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    try:
        CASES[sys.argv[1]]()
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        log = os.path.join(SCRATCH, "kordat.log")
        if os.path.exists(log):
            sys.stderr.write(open(log).read()[-3000:])
        sys.exit(1)
    finally:
        window_manager.kill()
    print("ok:", sys.argv[1])
