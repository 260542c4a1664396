#!/usr/bin/python3
"""Reads the running program the way a screen reader does: over the desktop's
accessibility bus (AT-SPI), in a private D-Bus session this script starts.

    screen_reader_test.py PROGRAM          checks names and the scene description
    screen_reader_test.py --dump PROGRAM   prints the accessible tree only

Needs an X display (the test command runs it under Xvfb), dbus-run-session,
at-spi2-core and python3-pyatspi.
"""

import os
import subprocess
import sys
import tempfile
import time

INSIDE_SESSION = "KALV_A11Y_PRIVATE_BUS"
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
STARTUP_TIMEOUT = 60.0
CHANGE_TIMEOUT = 20.0
# Per call, in milliseconds. The library's own 0.8 s is too short for a
# sanitised build on a loaded machine.
CALL_TIMEOUT_MS = 20000


def in_private_session(argv):
    if os.environ.get(INSIDE_SESSION):
        return None
    env = dict(os.environ, **{INSIDE_SESSION: "1"})
    # Never the desktop's own bus: the test must not see, or be seen by,
    # anything but the program it starts.
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    return subprocess.call(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)] + argv, env=env)


class Failure(Exception):
    pass


def wait_for(what, condition, timeout, pump):
    deadline = time.monotonic() + timeout
    while True:
        pump()
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(0.05)


def walk(node, depth=0):
    yield node, depth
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
            yield from walk(child, depth + 1)


def describe(pyatspi, node):
    states = node.getState()
    flags = [n for n, s in (("focusable", pyatspi.STATE_FOCUSABLE), ("showing", pyatspi.STATE_SHOWING))
             if states.contains(s)]
    return "%s %r%s%s" % (node.getRoleName(), node.name,
                          " desc=%r" % node.description if node.description else "",
                          " [" + ",".join(flags) + "]" if flags else "")


def main(argv):
    dump = argv[:1] == ["--dump"]
    args = argv[1:] if dump else argv
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    program = args[0]

    failures = []
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    app_process = None
    try:
        import pyatspi
        from gi.repository import Atspi, GLib

        Atspi.set_timeout(CALL_TIMEOUT_MS, int(STARTUP_TIMEOUT * 1000))

        context = GLib.MainContext.default()

        def pump():
            while context.iteration(False):
                pass

        desktop = wait_for("the accessibility registry", lambda: pyatspi.Registry.getDesktop(0), STARTUP_TIMEOUT, pump)

        # Registered before the program starts, so that it knows from its
        # first moment that someone listens for changed descriptions.
        description_events = []

        def on_description(event):
            description_events.append((event.source.name if event.source else None,
                                       event.source.description if event.source else None))

        pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")

        config_home = tempfile.TemporaryDirectory()

        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QT_QPA_PLATFORM="xcb",
                   # A German user: the clear depth is spoken with a decimal comma.
                   LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8",
                   # A configuration of its own: a language or text size the
                   # user chose must not reach the words checked here.
                   XDG_CONFIG_HOME=config_home.name)
        if env.get("ASAN_OPTIONS"):
            # A sanitised build still stops at any memory error. Its leak
            # check is left to the in-process suites: on a normal exit the
            # program unloads Mesa's driver (libGLX_mesa, swrast_dri) before
            # LeakSanitizer looks, and the driver's caches, suppressed by
            # library name there, turn up here from an unknown module.
            env["ASAN_OPTIONS"] += ":detect_leaks=0"
        app_process = subprocess.Popen([program], env=env)
        app_name = os.path.basename(program)

        def find_app():
            if app_process.poll() is not None:
                raise Failure("the program ended early with code %d" % app_process.returncode)
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                if child is not None and child.name == app_name and child.childCount > 0:
                    return child
            return None

        app = wait_for("the program on the accessibility bus", find_app, STARTUP_TIMEOUT, pump)

        def nodes():
            return [n for n, _ in walk(app)]

        def named(role, name):
            return [n for n in nodes() if n.getRoleName() == role and n.name == name]

        def scene():
            found = [n for n in nodes() if n.name == "Szene"]
            return found[0] if len(found) == 1 else None

        # The window's controls appear once it is shown.
        wait_for("the window's controls", lambda: len(nodes()) > 20, STARTUP_TIMEOUT, pump)

        if dump:
            for node, depth in walk(app):
                print("  " * depth + describe(pyatspi, node))
            return 0


        # Every control a keyboard user can reach has something to speak.
        # Menu items inside closed menus count too: they are spoken on opening.
        nameless = [describe(pyatspi, n) for n in nodes()
                    if n.getState().contains(pyatspi.STATE_FOCUSABLE) and not n.name.strip()]
        if nameless:
            failures.append("focusable without a name: " + "; ".join(nameless))

        # So has every group of controls, the menus included.
        unnamed_groups = [describe(pyatspi, n) for n in nodes()
                          if n.childCount > 0 and n.getRoleName() != "application" and not n.name.strip()]
        if unnamed_groups:
            failures.append("containers without a name: " + "; ".join(unnamed_groups))

        for role, name in (("spin button", "Geschwindigkeit"), ("spin button", "Value1"),
                           ("spin button", "Value2"), ("spin button", "Value3")):
            if len(named(role, name)) != 1:
                failures.append("no single %s named %r" % (role, name))
        for name in ("Einstellungen", "Werte", "Bewegungen", "Projektionsart"):
            if not [n for n in nodes() if n.name == name and n.childCount > 0]:
                failures.append("no container named %r" % name)

        # Reading through the window meets the groups as they lie on screen.
        groups = [n.name for n in nodes() if n.name in ("Einstellungen", "Bewegungen", "Projektionsart", "Werte")
                  and n.childCount > 0]
        if groups != ["Einstellungen", "Bewegungen", "Projektionsart", "Werte"]:
            failures.append("groups read in the order %r" % groups)

        area = wait_for("the drawing area named Szene", scene, CHANGE_TIMEOUT, pump)
        if area.description != "Projekt KALVEROTINEN":
            failures.append("scene before any example reads %r" % area.description)

        def choose(item_prefix):
            items = [n for n in nodes() if n.getRoleName() == "menu item" and n.name.startswith(item_prefix)]
            if len(items) != 1:
                raise Failure("no single menu item %r" % item_prefix)
            action = items[0].queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            action.doAction(names.index("Press") if "Press" in names else 0)

        def value1():
            return named("spin button", "Value1")[0]

        def type_value1(text):
            value1().queryEditableText().setTextContents(text)

        def set_value1(number):
            value1().queryValue().currentValue = number

        def expect_description(expected, step):
            try:
                wait_for("the scene description %r after %s" % (expected, step),
                         lambda: scene() is not None and scene().description == expected, CHANGE_TIMEOUT, pump)
            except Failure as error:
                failures.append("%s (it reads %r)" % (error, scene().description if scene() else None))

        def expect_event(expected, step):
            try:
                wait_for("a description-changed event carrying %r after %s" % (expected, step),
                         lambda: ("Szene", expected) in description_events, CHANGE_TIMEOUT, pump)
            except Failure as error:
                failures.append(str(error))

        steps = [
            ("choosing example 6.3", lambda: choose("Beispiel 6.3"),
             "Beispiel 6.3: Verschlungene Tori, Tiefentest. glClearDepth 0,9800."),
            ("typing -40 into Value1", lambda: type_value1("-40"),
             "Beispiel 6.3: Verschlungene Tori, Tiefentest. glClearDepth 0,9760."),
            ("choosing example 6.4", lambda: choose("Beispiel 6.4"),
             "Beispiel 6.4: Wirkung von CullFace(..) bei einem außen roten und innen grünen Würfel. "
             "glCullFace(GL_FRONT)."),
            ("setting Value1 to 7", lambda: set_value1(7),
             "Beispiel 6.4: Wirkung von CullFace(..) bei einem außen roten und innen grünen Würfel. "
             "glCullFace(GL_FRONT_AND_BACK)."),
        ]
        for step, act, expected in steps:
            act()
            expect_description(expected, step)
            expect_event(expected, step)

        # A field's number reads as what it shows.
        for name, number in (("Geschwindigkeit", 1), ("Value1", 7), ("Value2", 0)):
            field = named("spin button", name)[0]
            if field.queryValue().currentValue != number or field.queryText().getText(0, -1) != str(number):
                failures.append("%s reads %r as a number and %r as text, shows %d" % (
                    name, field.queryValue().currentValue, field.queryText().getText(0, -1), number))

        # The scene turning on its own says nothing new.
        before = len(description_events)
        motion = named("radio button", "Bewegung, alle Achsen")
        if len(motion) != 1:
            raise Failure("no single radio button 'Bewegung, alle Achsen'")
        motion[0].queryAction().doAction(0)
        end = time.monotonic() + 1.0  # ten animation ticks
        while time.monotonic() < end:
            pump()
            time.sleep(0.05)
        if len(description_events) != before:
            failures.append("the turning scene raised description events: %r" % description_events[before:])
        # One event for each new reading, neither lost nor doubled.
        scene_events = [e for e in description_events if e[0] == "Szene"]
        if len(scene_events) != len(steps):
            failures.append("%d description events for %d changes: %r" % (len(scene_events), len(steps), scene_events))

        # Closing from the menu ends the program cleanly while it is read.
        choose("Ende")
        wait_for("the program to end", lambda: app_process.poll() is not None, STARTUP_TIMEOUT, pump)
        if app_process.returncode != 0:
            failures.append("the program ended with code %d" % app_process.returncode)

    except Failure as error:
        failures.append(str(error))
    finally:
        if app_process is not None and app_process.poll() is None:
            app_process.terminate()
            try:
                app_process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                app_process.kill()
                app_process.wait()
        launcher.terminate()
        try:
            launcher.wait(timeout=10)
        except subprocess.TimeoutExpired:
            launcher.kill()
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("The screen reader reads every control and follows the scene.")
    return 1 if failures else 0


if __name__ == "__main__":
    code = in_private_session(sys.argv[1:])
    sys.exit(code if code is not None else main(sys.argv[1:]))
