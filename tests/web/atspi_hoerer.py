# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""What a screen reader on the desktop hears of a browser that puts its
accessibility tree on the session's AT-SPI bus (WebKitGTK, as VoiceOver
reads WebKit's; Firefox): each object that takes the focus, as the focus
event brings it, and the text of an element of the page found by its id."""
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# An element's text holds this in place of each element inside it.
EINGEBETTET = "\ufffc"


def melde_bildschirmleser():
    """Says on the session's accessibility bus that a screen reader runs, as
    Orca does when it starts: Firefox puts its tree on the bus only then."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 10000, None)

# The AT-SPI role of each role the page gives its elements, compared as
# roles, not by name: at-spi2-core 2.56 (Debian 13) renamed some ("button"
# where it said "push button").
ROLLEN = {"tab": Atspi.Role.PAGE_TAB, "textbox": Atspi.Role.ENTRY, "button": Atspi.Role.PUSH_BUTTON,
          "radio": Atspi.Role.RADIO_BUTTON}


class Hoerer:
    """Listens from its start; the events arrive while `pumpe` runs."""

    def __init__(self):
        self.fokusse = []  # (role, name, description) of each object the focus went to
        self._zuhoerer = Atspi.EventListener.new(self._fokus)
        self._zuhoerer.register("object:state-changed:focused")
        self._gefunden = {}

    def _fokus(self, ereignis):
        if ereignis.detail1:
            quelle = ereignis.source
            self.fokusse.append((quelle.get_role(), quelle.get_name() or "", quelle.get_description() or ""))

    def pumpe(self):
        kontext = GLib.MainContext.default()
        while kontext.iteration(False):
            pass

    def element(self, kennung):
        """The page's element with the id `kennung`, looked for once in the
        browser's tree (None while the page has not shown it)."""
        if kennung not in self._gefunden:
            offen = [Atspi.get_desktop(0)]
            while offen:
                objekt = offen.pop()
                try:
                    if (objekt.get_attributes() or {}).get("id") == kennung:
                        self._gefunden[kennung] = objekt
                        break
                    offen += [k for k in (objekt.get_child_at_index(i) for i in range(objekt.get_child_count())) if k]
                except GLib.Error:
                    continue  # an object that went away while the tree was walked
        return self._gefunden.get(kennung)

    def text(self, kennung):
        objekt = self.element(kennung)
        return " ".join(self._text(objekt).split()) if objekt else ""

    def _text(self, objekt):
        # Firefox gives an element's paragraphs as elements inside it, one
        # placeholder each in its text: their own texts stand there.
        text = Atspi.Text.get_text(objekt, 0, -1)
        if EINGEBETTET not in text:
            return text
        teile = iter(self._text(objekt.get_child_at_index(i)) for i in range(objekt.get_child_count()))
        return "".join(next(teile, "") if zeichen == EINGEBETTET else zeichen for zeichen in text)

    def ende(self):
        self._zuhoerer.deregister("object:state-changed:focused")
