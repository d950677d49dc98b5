#!/usr/bin/env python3
"""What a screen reader hears from the desktop: run under the test's session bus, it listens on
the accessibility bus (AT-SPI, through its GObject bindings) for the events a screen reader
follows - the focus moving, a name or a value changing - and prints one JSON line per event of
the program whose process id it is given:
  {"event": ..., "role": ..., "name": ..., "value": ..., "detail": ..., "selected": ...}
It prints {"event": "ready"} once it listens, and runs until it is stopped.

Usage: reader.py PID"""

import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

EVENTS = ("object:state-changed:focused", "object:state-changed:showing",
          "object:property-change:accessible-name",
          "object:property-change:accessible-value", "window:activate")


def role_name(accessible):
    """The role as the program states it over the bus: libatspi 2.50 (Debian 13) names a push
    button "button" locally, the bus still says "push button"."""
    role = accessible.get_role()
    if role == Atspi.Role.PUSH_BUTTON:
        return "push button"
    return accessible.get_role_name()


def say(**fields):
    sys.stdout.write(json.dumps(fields) + "\n")
    sys.stdout.flush()


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    pid = int(argv[1])

    def heard(event):
        source = event.source
        try:
            if source.get_process_id() != pid:
                return
            if event.type.startswith("object:state-changed") and not event.detail1:
                return  # the focus leaving; a screen reader speaks where it arrives
            value = source.get_current_value() if "Value" in source.get_interfaces() else None
            # A list that takes the focus is spoken with its selected entry (Qt 6.8 reports
            # the list, where 6.4 reported the entry).
            selected = None
            if event.type == "object:state-changed:focused" and "Selection" in source.get_interfaces():
                child = source.get_selected_child(0)
                selected = child.get_name() if child else None
            say(event=event.type, role=role_name(source), name=source.get_name(),
                value=value, detail=event.detail1, selected=selected)
        except gi.repository.GLib.Error as e:
            # The object went away before it could be read; said, so a test that misses an
            # event can tell why.
            say(event="unreadable", role="", name=str(e), value=None, detail=event.type)

    listener = Atspi.EventListener.new(heard)
    for kind in EVENTS:
        listener.register(kind)
    say(event="ready")
    Atspi.event_main()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
