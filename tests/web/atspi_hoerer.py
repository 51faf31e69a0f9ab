# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""What a screen reader on the desktop hears of a browser that puts its
accessibility tree on the session's AT-SPI bus (WebKitGTK, as VoiceOver
reads WebKit's): each object that takes the focus, as the focus event
brings it, and the text of an element of the page found by its id."""
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# AT-SPI's names of the roles the page gives its elements.
ROLLEN = {"tab": "page tab", "textbox": "entry", "button": "push button", "radio": "radio button"}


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
            self.fokusse.append((quelle.get_role_name(), quelle.get_name() or "", quelle.get_description() or ""))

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
        return " ".join(Atspi.Text.get_text(objekt, 0, -1).split()) if objekt else ""

    def ende(self):
        self._zuhoerer.deregister("object:state-changed:focused")
