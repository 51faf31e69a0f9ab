# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""Kalkulon's page served from 127.0.0.1, in headless Chromium (through the
DevTools protocol: keys, taps, the accessibility tree), Firefox ESR
(through WebDriver BiDi: keys) or WebKitGTK's MiniBrowser (through classic
WebDriver: keys), the accessibility trees of the last two read through
AT-SPI, both on the
X display and session bus they are run with (tests/unter_xvfb.sh).
Usage: test_browser.py chromium|firefox|webkit SITE FORM.ui CASE, CASE one of FAELLE."""

import math
import pathlib
import re
import sys
import tempfile
import time

from seite import Chromium, Fehler, Firefox, Server, WebKit, warte

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from drill import TAB_FOLGE, gesprochen, loesung, naechste_frage  # noqa: E402

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from formular import lies  # noqa: E402

BROWSER, SITE, FORMULAR, FALL = sys.argv[1:5]

# The element with the focus as the page shows it (none while a page loads).
FOKUS = """(e => e ? {id: e.id, rolle: e.getAttribute('role') || (e.tagName === 'INPUT' ? 'textbox' : ''),
    name: e.getAttribute('aria-label'), wert: e.value,
    beschreibung: (document.getElementById(e.getAttribute('aria-describedby')) || {textContent: ''}).textContent,
    an: e.getAttribute('aria-checked') || e.getAttribute('aria-selected')}
    : {id: '', rolle: '', name: null, wert: null, beschreibung: '', an: null})(document.activeElement)"""
ANSAGE = "(document.getElementById('kalkulon-ansage') || {textContent: ''}).textContent"
# Set up before the page loads: breaches of the page's policy, errors (none
# may come, in any engine), and the focus's ways (shown when a case fails).
VOR_DEM_LADEN = """
window.kalkulonFehler = [];
window.addEventListener('error', e => kalkulonFehler.push('error: ' + e.message));
window.addEventListener('unhandledrejection', e => kalkulonFehler.push('unhandled rejection: ' + (e.reason && e.reason.stack || e.reason)));
const kalkulonConsoleError = console.error;
console.error = (...a) => { kalkulonFehler.push('console.error: ' + a.join(' ')); kalkulonConsoleError.apply(console, a); };
window.kalkulonVerstoesse = [];
window.kalkulonFokuswege = [];
document.addEventListener('securitypolicyviolation', e => kalkulonVerstoesse.push(e.violatedDirective + ' ' + e.blockedURI));
for (const art of ['focusin', 'focusout'])
    document.addEventListener(art, e => kalkulonFokuswege.push([Math.round(performance.now()), art, e.target.id || e.target.tagName,
                                                                 e.relatedTarget && (e.relatedTarget.id || e.relatedTarget.tagName)]), true);
"""
# Each announcement of the live region, with the time it came: the
# countdown is heard only as "Noch 5 Sekunden." and the timeout six ticks
# later.
ANSAGEN_MITSCHNITT = """(() => {
    window.kalkulonAnsagen = [];
    new MutationObserver(() => {
        const text = document.getElementById('kalkulon-ansage').textContent;
        if (text) kalkulonAnsagen.push([performance.now(), text]);
    }).observe(document.getElementById('kalkulon-ansage'), {childList: true, subtree: true, characterData: true});
})()"""

SEITEN = ["Rechentrainer", "Quader", "Pyramide", "Kegel", "Zylinder"]

# Where a notebook page's origin lies in the form, below the tab bar, and
# the middle of two tabs, as Fusion lays them out in the form's font.
SEITE = (2, 24)
REITER = {"Rechentrainer": (46, 12), "Zylinder": (310, 12)}


def geometrie(name):
    """A control's rectangle on its page, from the form description."""
    for widget in lies(FORMULAR).iter("widget"):
        if widget.get("name") == name:
            rect = widget.find("property[@name='geometry']/rect")
            return [int(rect.find(k).text) for k in ("x", "y", "width", "height")]
    raise Fehler(f"{name} is not in {FORMULAR}")


def mitte(name):
    """The middle of a control on the notebook's page, in form coordinates."""
    x, y, w, h = geometrie(name)
    return SEITE[0] + x + w / 2, SEITE[1] + y + h / 2


class Test:
    def __init__(self, ordner, sprache="de-DE", touch=False, bildschirmleser=False):
        if bildschirmleser and BROWSER != "chromium":  # Chromium's tree is read through DevTools
            # As a screen reader does on start: Firefox reads this when it
            # starts and only then puts its accessibility tree on the bus.
            from atspi_hoerer import melde_bildschirmleser
            melde_bildschirmleser()
        self.server = Server(SITE)
        self.browser_art = (ordner, sprache, touch)
        try:
            self.b = self._neuer_browser()
        except BaseException:
            self.server.ende()
            raise

    def _neuer_browser(self):
        ordner, sprache, touch = self.browser_art
        if BROWSER == "chromium":
            b = Chromium(ordner, sprache, touch)
        else:
            b = Firefox(ordner, sprache) if BROWSER == "firefox" else WebKit(ordner, sprache)
        if getattr(b, "vorlauf_durch_server", False):
            self.server.vorlauf = VOR_DEM_LADEN
        else:
            b.vor_dem_laden(VOR_DEM_LADEN)
        return b

    def starte(self):
        try:
            self._lade()
        except Fehler as f:
            # WebKitGTK's web process crashed once while loading the page
            # (1 load in about 60; the call then running may fail as "Could
            # not parse script result", the session says "page crash"); said
            # on the test's output and tried once in a new session.
            if not getattr(self.b, "abgestuerzt", lambda: False)():
                raise
            print(f"NOTE: the browser's page crashed while loading; once more in a new session ({f})")
            self.b.ende()
            self.b = self._neuer_browser()
            self._lade()

    def _lade(self):
        self.b.lade(self.server.url)
        warte(lambda: self.fokus()["name"], 30, "the program's first focus")
        if BROWSER == "firefox":
            self.b.in_die_seite()

    def fokus(self):
        return self.b.werte(FOKUS)

    def ansage(self):
        return self.b.werte(ANSAGE)

    def warte_auf_ansage(self, muster, sekunden=15):
        return warte(lambda: re.search(muster, self.ansage()), sekunden, f"an announcement {muster!r}; "
                     f"the last was {self.ansage()!r}")

    def warte_auf_fokus(self, rolle, name, sekunden=15):
        return warte(lambda: (f := self.fokus())["rolle"] == rolle and re.fullmatch(name, f["name"] or "") and f,
                     sekunden, f"the focus on {rolle} {name!r}; it is on {self.fokus()}")

    def weiter(self, taste):
        """Presses `taste` (a function of the browser) and waits until the
        page shows the focus moved: the page follows the program a moment
        later, and a second key before then would go past the next stop."""
        vorher = self.fokus()
        taste()
        return warte(lambda: (f := self.fokus()) != vorher and f["name"] and f, 15,
                     f"the focus to move on from {vorher}")

    def tab_bis(self, name, hoechstens=12):
        for _ in range(hoechstens):
            if self.fokus()["name"] == name:
                return
            self.weiter(self.b.tab)
        raise Fehler(f"Tab does not reach {name!r}")

    def zur_seite(self, seite):
        """Keyboard only: Tab to the tab bar, then arrows to `seite`."""
        for _ in range(12):
            if self.fokus()["rolle"] == "tab":
                break
            self.weiter(self.b.tab)
        for _ in range(len(SEITEN)):
            jetzt = self.fokus()["name"]
            if jetzt == seite:
                return
            if SEITEN.index(seite) < SEITEN.index(jetzt):
                self.weiter(lambda: self.b.taste("ArrowLeft", None, "ArrowLeft", 37))
            else:
                self.weiter(lambda: self.b.taste("ArrowRight", None, "ArrowRight", 39))
        raise Fehler(f"the arrows do not reach the page {seite!r}: {self.fokus()}")

    def auf_der_seite(self, x, y):
        """Form coordinates as page coordinates, through the canvas (in the
        shadow root of Qt's container where Qt 6.5 and later put it)."""
        ursprung = self.b.werte("""(l => (r => [r.left, r.top])(
            (l.querySelector('#qt-shadow-container')?.shadowRoot ?? l).querySelector('canvas').getBoundingClientRect())
            )(document.getElementById('kalkulon-leinwand'))""")
        return ursprung[0] + x, ursprung[1] + y

    def tippe_auf(self, x, y):
        """A tap at form coordinates."""
        self.b.tippe_an(*self.auf_der_seite(x, y))
        time.sleep(0.2)

    def tippe_auf_control(self, name):
        self.tippe_auf(*mitte(name))

    def ende(self):
        try:
            self.b.ende()
        finally:
            self.server.ende()


def drill(t):
    """Right, wrong (keypad Enter) and invalid answers, a timeout, and the
    countdown's seconds, heard as the screen shows them."""
    t.starte()
    t.zur_seite("Rechentrainer")
    t.b.werte(ANSAGEN_MITSCHNITT)
    t.tab_bis("Start")
    t.b.enter()
    frage = t.warte_auf_fokus("textbox", r".+ .+ .+")["name"]
    # A tablet's keyboard for answers: the ordinary one (iPads offer no
    # minus sign on a numeric or decimal one), without autocorrection,
    # capitals or spelling help.
    feld = t.b.werte("""(e => ({typ: e.type, inputmode: e.getAttribute('inputmode'), rechtschreibung: e.spellcheck,
        autocapitalize: e.getAttribute('autocapitalize'), autocorrect: e.getAttribute('autocorrect'),
        autocomplete: e.getAttribute('autocomplete')}))(document.activeElement)""")
    if feld != {"typ": "text", "inputmode": None, "rechtschreibung": False, "autocapitalize": "off",
                "autocorrect": "off", "autocomplete": "off"}:
        raise Fehler(f"the answer field asks a tablet for the wrong keyboard: {feld}")
    t.b.tippe(str(loesung(frage)))
    t.b.enter()
    ansage = t.warte_auf_ansage(rf"^Rechnung 1: Richtig! {re.escape(frage)} gleich {gesprochen(loesung(frage))}\. ")
    frage = t.warte_auf_fokus("textbox", re.escape(naechste_frage(ansage.string)))["name"]
    t.b.tippe(str(loesung(frage) + 1))
    t.b.enter(ziffernblock=True)
    ansage = t.warte_auf_ansage(rf"^Rechnung 2: Falsch! {re.escape(frage)} gleich {gesprochen(loesung(frage))}\. ")
    stand = t.warte_auf_fokus("textbox", re.escape(naechste_frage(ansage.string)))["beschreibung"]
    if "Gesamt: 2. Richtig: 1 = 50%. Falsch: 1 = 50%." not in stand:
        raise Fehler(f"the score heard is {stand!r}")

    # "x": the box, its OK, and the drill goes on with nothing counted.
    t.b.tippe("x")
    t.b.enter()
    t.warte_auf_ansage(r"^Falsche Eingabe$")
    t.warte_auf_fokus("button", "OK")
    t.b.tab()  # nothing but the box takes the keys
    t.warte_auf_fokus("button", "OK")
    t.b.enter()
    stand = t.warte_auf_fokus("textbox", r".+ .+ .+")["beschreibung"]
    if "Gesamt: 2." not in stand:
        raise Fehler(f"after Falsche Eingabe the score heard is {stand!r}")

    # F8: the seconds left and the score, announced once; the focus stays.
    t.b.taste("F8", None, "F8", 119)
    t.warte_auf_ansage(r"^Noch \d+ Sekunden?\. Gesamt: 2\. Richtig: 1 = 50%\. Falsch: 1 = 50%\.$")
    if t.fokus()["rolle"] != "textbox":
        raise Fehler(f"after F8 the focus is on {t.fokus()}")

    # Nothing typed: time runs out, for the question after it too.
    frage = t.fokus()["name"]
    t.warte_auf_ansage(rf"^Rechnung 3: Zeit aus! {re.escape(frage)}\.|^Rechnung 3: Zeit aus!", 40)
    # "Noch 5 Sekunden." comes with five seconds left and the timeout on the
    # sixth tick after it: the mean tick between them. A browser's timers are
    # a few milliseconds late or early on a busy machine, but a countdown
    # that keeps its second does not drift.
    ansagen = t.b.werte("kalkulonAnsagen")
    noch5 = [zeit for zeit, text in ansagen if text == "Noch 5 Sekunden."]
    aus = [zeit for zeit, text in ansagen if text.startswith("Rechnung 3: Zeit aus!")]
    if not noch5 or not aus or aus[0] < noch5[-1]:
        raise Fehler(f"'Noch 5 Sekunden.' and the timeout not heard in turn: {ansagen}")
    mittel = (aus[0] - noch5[-1]) / 6
    print(f"six ticks from 'Noch 5 Sekunden.' to the timeout: {mittel:.1f} ms apart on average")
    if abs(mittel - 1000) > 20:
        raise Fehler(f"the countdown ticks every {mittel:.0f} ms, not every second: {ansagen}")
    # The rest of the countdown is not heard.
    if any(re.search(r"Verbleibende Zeit|\b[0-9]+ Sekunden\.$", text) and text != "Noch 5 Sekunden." for _, text in ansagen):
        raise Fehler(f"the countdown was heard: {ansagen}")


def koerper(t, komma):
    """Zylinder with the browser's decimal separator, and the other one
    rejected; results heard as the screen shows them."""
    t.starte()
    t.zur_seite("Zylinder")
    andere = "." if komma == "," else ","
    t.tab_bis("Radius r")
    t.b.tippe(f"2{andere}5")
    t.tab_bis("Berechnung")
    t.b.enter()
    t.warte_auf_ansage(r"^Falsche Eingabe$")
    t.warte_auf_fokus("button", "OK")
    t.b.enter()
    # The focus goes to the field that could not be read.
    t.warte_auf_fokus("textbox", "Radius r")
    t.tab_bis("Neu")
    t.b.enter()
    t.warte_auf_fokus("textbox", "Radius r")
    t.b.tippe(f"2{komma}5")
    t.b.tab()
    t.b.tippe("4")
    t.tab_bis("Berechnung")
    t.b.enter()
    v, o = f"78{komma}54", f"102{komma}102"
    t.warte_auf_ansage(rf"^Volumen V {re.escape(v)}\. Oberfläche O {re.escape(o)}\.$")
    t.tab_bis("Volumen V")
    if t.fokus()["wert"] != v:
        raise Fehler(f"Volumen V holds {t.fokus()['wert']!r}, not {v!r}")
    # Qt's own texts are built in, cut down to what the program can ask for:
    # the field's context menu and its shortcut are German.
    t.b.klicke(*t.auf_der_seite(*mitte("Edit23")), rechts=True)
    warte(lambda: t.fokus()["rolle"] == "menu", 15, f"the field's context menu; the focus is on {t.fokus()}")
    t.weiter(lambda: t.b.taste("ArrowDown", None, "ArrowDown", 40))
    t.warte_auf_fokus("menuitem", r"Ausschneiden\tStrg\+X")
    t.weiter(lambda: t.b.taste("Escape", None, "Escape", 27))
    t.warte_auf_fokus("textbox", "Volumen V")
    # Qt's own texts are German, whatever the browser's language, and the
    # form's font is Linux's: the program warns on the console (where Qt's
    # warnings go) when it cannot load them.
    if BROWSER == "chromium":
        konsole = [a.get("value", "") for e in t.b.cdp.ereignisse if e.get("method") == "Runtime.consoleAPICalled"
                   for a in e["params"]["args"]]
        if any("German texts" in k or "Liberation Sans" in k for k in konsole):
            raise Fehler(f"Qt's German texts or the form's fonts are missing: {konsole}")


def zugang(t):
    """What Chromium's accessibility tree gives a screen reader: the focused
    control's role, name and value, Tab as on the desktop, and the live
    region with each kind of announcement."""
    t.starte()

    def baum():
        return t.b.befehl("Accessibility.getFullAXTree")["nodes"]

    def eigenschaft(knoten, name):
        for e in knoten.get("properties", []):
            if e["name"] == name:
                return e["value"].get("value")

    def fokussiert():
        # The page itself is focused too, as the document that holds the focus.
        knoten = [k for k in baum() if eigenschaft(k, "focused") and k["role"]["value"] != "RootWebArea"]
        if len(knoten) != 1:
            raise Fehler(f"{len(knoten)} focused nodes in the accessibility tree: {knoten}")
        k = knoten[0]
        return (k["role"]["value"], k.get("name", {}).get("value", ""), k.get("value", {}).get("value", ""),
                k.get("description", {}).get("value", ""))

    def live_text():
        knoten = {k["nodeId"]: k for k in baum()}
        region = [k for k in knoten.values() if eigenschaft(k, "live") == "assertive" and eigenschaft(k, "atomic")]
        if len(region) != 1:
            raise Fehler(f"{len(region)} assertive live regions in the accessibility tree")
        texte, offen = [], list(region[0].get("childIds", []))
        while offen:
            k = knoten[offen.pop(0)]
            if k["role"]["value"] == "StaticText":
                texte.append(k.get("name", {}).get("value", ""))
            offen[:0] = k.get("childIds", [])
        return " ".join(t for t in texte if t)

    rollen = {"tab": "tab", "textbox": "textbox", "button": "button", "radio": "radio"}
    for seite, folge in TAB_FOLGE.items():
        t.zur_seite(seite)
        # The tree follows the page a moment later: each stop is waited for.
        erwartet = [(rollen[r], n) for r, n in folge]
        warte(lambda: fokussiert()[:2] == erwartet[0], 15, f"{seite}: its tab heard as the focus, not {fokussiert()}")
        for stop in erwartet[1:] + erwartet[:1]:
            t.weiter(t.b.tab)
            warte(lambda: fokussiert()[:2] == stop, 15,
                  f"{seite}: the Tab stop {stop} as on the desktop; heard is {fokussiert()}")

    # The drill: each kind of answer, heard in the live region.
    t.zur_seite("Rechentrainer")
    t.tab_bis("Start")
    t.b.enter()
    frage = t.warte_auf_fokus("textbox", r".+ .+ .+")["name"]
    warte(lambda: fokussiert()[:2] == ("textbox", frage), 15, f"the answer field heard as {frage!r}, not {fokussiert()}")
    if not re.fullmatch(r"Zeit für die Aufgabe: \d+ Sekunden\.", fokussiert()[3]):  # no score yet
        raise Fehler(f"the answer field's description is {fokussiert()[3]!r}")
    for art, muster in (("richtig", r"^Rechnung 1: Richtig! "), ("falsch", r"^Rechnung 2: Falsch! "),
                        ("ungueltig", r"^Falsche Eingabe$")):
        antwort = {"richtig": str(loesung(frage)), "falsch": str(loesung(frage) + 1000), "ungueltig": "x"}[art]
        t.b.tippe(antwort)
        warte(lambda: fokussiert()[2] == antwort, 15, f"the answer field's value heard as {antwort!r}, not {fokussiert()}")
        t.b.enter()
        text = warte(lambda: re.search(muster, live_text()) and live_text(), 5,
                     f"{muster!r} in the live region; it holds {live_text()!r}")
        if art != "ungueltig":
            frage = naechste_frage(text)
            warte(lambda: fokussiert()[:2] == ("textbox", frage), 15, f"the next question {frage!r} heard as the focus")
    warte(lambda: fokussiert()[:2] == ("button", "OK"), 15, f"the box's OK heard as the focus, not {fokussiert()}")
    t.b.enter()
    warte(lambda: fokussiert()[0] == "textbox" and re.fullmatch(r".+ .+ .+", fokussiert()[1]) and
          re.match(r"Zeit für die Aufgabe: \d+ Sekunden\. Gesamt: 2\. ", fokussiert()[3]), 15,
          f"after the box the answer field with the question's time and score, not {fokussiert()}")


def zugang_atspi(t):
    """What WebKit's and Firefox's accessibility trees give a screen reader,
    read through AT-SPI as Orca reads them (VoiceOver on an iPad reads
    WebKit's; NVDA on Windows reads Firefox's through its own interface): at every
    Tab stop a focus event on an object named after the control, with its
    role; the answer field with the question's time and the score as its
    description; the live region with each kind of announcement."""
    from atspi_hoerer import ROLLEN, Hoerer

    hoerer = Hoerer()
    try:
        t.starte()

        def fokus_nach(schritt, erwartet, was):
            """Does `schritt` and waits for the focus event it must bring:
            exactly one, on `erwartet` (role, name, the name a pattern);
            gives its name and description."""
            time.sleep(0.3)  # what came before, heard before
            hoerer.pumpe()
            seit = len(hoerer.fokusse)
            schritt()

            def gekommen():
                hoerer.pumpe()
                return hoerer.fokusse[seit:]
            def passt(n):
                return n and n[-1][0] == erwartet[0] and re.fullmatch(erwartet[1], n[-1][1])
            neu = warte(lambda: passt(n := gekommen()) and n, 15,
                        f"{was}: a focus event on {erwartet}; heard {gekommen()}")
            time.sleep(0.3)  # a second event would come at once
            if gekommen() != neu[-1:]:
                raise Fehler(f"{was}: not one focus event on {erwartet} but {gekommen()}")
            return neu[-1][1:]

        for seite, folge in TAB_FOLGE.items():
            t.zur_seite(seite)
            erwartet = [(ROLLEN[r], re.escape(n)) for r, n in folge]
            for stop in erwartet[1:] + erwartet[:1]:
                fokus_nach(lambda: t.weiter(t.b.tab), stop, f"{seite}, Tab")

        # The drill: the question with its time, each kind of answer heard.
        t.zur_seite("Rechentrainer")
        t.tab_bis("Start")
        frage, beschreibung = fokus_nach(t.b.enter, (ROLLEN["textbox"], r".+ .+ .+"), "Start")
        if not re.fullmatch(r"Zeit für die Aufgabe: \d+ Sekunden\.", beschreibung):  # no score yet
            raise Fehler(f"the answer field's description is {beschreibung!r}")
        for art, muster in (("richtig", r"^Rechnung 1: Richtig! "), ("falsch", r"^Rechnung 2: Falsch! ")):
            t.b.tippe(str(loesung(frage) + (0 if art == "richtig" else 1000)))
            t.b.enter()
            text = warte(lambda: re.search(muster, hoerer.text("kalkulon-ansage")) and hoerer.text("kalkulon-ansage"),
                         15, f"{muster!r} in the live region; it holds {hoerer.text('kalkulon-ansage')!r}")
            frage = t.warte_auf_fokus("textbox", re.escape(naechste_frage(text)))["name"]
        t.b.tippe("x")
        fokus_nach(t.b.enter, (ROLLEN["button"], "OK"), "Falsche Eingabe")
        warte(lambda: hoerer.text("kalkulon-ansage") == "Falsche Eingabe", 15,
              f"'Falsche Eingabe' in the live region; it holds {hoerer.text('kalkulon-ansage')!r}")
        _, beschreibung = fokus_nach(t.b.enter, (ROLLEN["textbox"], r".+ .+ .+"), "OK")
        if not re.match(r"Zeit für die Aufgabe: \d+ Sekunden\. Gesamt: 2\. Richtig: 1 = 50%\.", beschreibung):
            raise Fehler(f"after the box the answer field's description is {beschreibung!r}")
    finally:
        hoerer.ende()


def zwischenablage(t):
    """Text copied from the record reaches the browser's clipboard as the
    plain text it is, and nothing more."""
    t.b.befehl("Browser.grantPermissions", permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
    t.starte()
    t.zur_seite("Rechentrainer")
    t.tab_bis("Protokoll")
    t.b.tippe("Protokoll eins")
    for taste, code, vk in (("a", "KeyA", 65), ("c", "KeyC", 67)):
        t.b.taste(taste, None, code, vk, modifiers=2)  # with Ctrl
    # Qt writes the clipboard after the key, while it may be read: a read
    # that finds it changing is read again.
    lies = lambda: t.b.werte("""navigator.clipboard.read().then(teile => Promise.all(teile.map(teil =>
        Promise.all(teil.types.map(art => teil.getType(art).then(b => b.text()).then(text => [art, text]))))))
        .catch(() => null)""")
    warte(lambda: (teile := lies()) and any(art == "text/plain" for teil in teile for art, _ in teil), 15,
          "the copied text in the clipboard")
    time.sleep(1)  # for a second write, if Qt made one
    inhalt = warte(lies, 15, "the clipboard to be readable")
    if inhalt != [[["text/plain", "Protokoll eins"]]]:
        raise Fehler(f"the clipboard holds {inhalt!r}, not the record's text as plain text")


def datenschutz(t):
    """Nothing but the site's own files is loaded, nothing is stored in the
    browser, and the page's policy says so."""
    t.starte()
    drill_kurz(t)
    politik = t.b.werte("document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]').content")
    for teil in ("default-src 'none'", "script-src 'self' 'wasm-unsafe-eval'", "connect-src 'self'"):
        if teil not in politik:
            raise Fehler(f"the page's Content-Security-Policy lacks {teil!r}: {politik}")
    if "unsafe-eval'" in politik.replace("wasm-unsafe-eval'", "") or "unsafe-inline" in politik:
        raise Fehler(f"the policy allows eval or inline code: {politik}")
    verstoesse = t.b.werte("kalkulonVerstoesse")
    if verstoesse:
        raise Fehler(f"the page broke its own policy: {verstoesse}")
    gespeichert = t.b.werte("""(async () => ({
        cookies: document.cookie, local: localStorage.length, session: sessionStorage.length,
        datenbanken: (await indexedDB.databases()).length, caches: (await caches.keys()).length,
        worker: (await navigator.serviceWorker.getRegistrations()).length}))()""")
    if gespeichert != {"cookies": "", "local": 0, "session": 0, "datenbanken": 0, "caches": 0, "worker": 0}:
        raise Fehler(f"the page stored something: {gespeichert}")
    # Every request the browser made (Chromium's network log; elsewhere what
    # the page itself fetched, as its resource timing lists it), not only
    # those the server saw.
    if BROWSER == "chromium":
        adressen = [e["params"]["request"]["url"] for e in t.b.cdp.ereignisse
                    if e.get("method") == "Network.requestWillBeSent"]
    else:
        adressen = t.b.werte("[location.href, ...performance.getEntriesByType('resource').map(e => e.name)]")
    # An image Qt writes out as a data: address is no request to anyone.
    fremd = [a for a in adressen if not a.startswith((t.server.url, "data:"))]
    if fremd or not adressen:
        raise Fehler(f"requests beyond the site: {fremd}")
    erlaubt = {"/", "/index.html", "/kalkulon.js", "/kalkulon.wasm", "/kalkulon-seite.js", "/kalkulon.css", "/kalkulon.svg"}
    if {pfad for _, pfad in t.server.anfragen} - erlaubt:
        raise Fehler(f"the server was asked for {t.server.anfragen}")
    print(f"requests: {sorted(p for _, p in t.server.anfragen)}; stored: {gespeichert}")


def drill_kurz(t):
    t.zur_seite("Rechentrainer")
    t.tab_bis("Start")
    t.b.enter()
    frage = t.warte_auf_fokus("textbox", r".+ .+ .+")["name"]
    t.b.tippe(str(loesung(frage)))
    t.b.enter()
    t.warte_auf_ansage(r"^Rechnung 1: Richtig!")


def beenden(t):
    """"Beenden" ends the program; the page says so and how to start again,
    and that start works."""
    t.starte()
    t.tab_bis("Beenden")
    t.b.enter()
    warte(lambda: t.b.werte("document.querySelector('#kalkulon-programm').hidden"), 15, "the program's end")
    text = t.b.werte("document.getElementById('kalkulon-meldung').innerText")
    if "Kalkulon ist beendet" not in text or "neu laden" not in text:
        raise Fehler(f"after Beenden the page says {text!r}")
    if t.b.werte("document.activeElement.id") != "kalkulon-neustart":
        raise Fehler("the focus is not on the button that starts Kalkulon again")
    # A click: Firefox driven through WebDriver BiDi presses no HTML button
    # with Enter.
    t.b.klicke(*t.b.werte("(r => [r.left + r.width / 2, r.top + r.height / 2])"
                          "(document.getElementById('kalkulon-neustart').getBoundingClientRect())"))
    # Asked while the page reloads too, when it may have no body yet.
    warte(lambda: t.b.werte("(p => !!p && !p.hidden && !!document.activeElement?.getAttribute('aria-label'))"
                            "(document.querySelector('#kalkulon-programm'))"), 30, "Kalkulon started again")


def touch(t):
    """Taps as on a tablet: a tab, a difficulty, a button, a field; what an
    on-screen keyboard sends arrives. The page fits 1024 × 768."""
    t.starte()
    # What the page's content needs, not the window it has.
    breite, hoehe = t.b.werte("[document.documentElement.scrollWidth, document.querySelector('main').getBoundingClientRect().bottom]")
    print(f"the page needs {breite:.0f} × {hoehe:.0f} px")
    if breite > 1024 or hoehe > 768 - 100:  # a tablet's browser keeps up to 100 px for its bars
        raise Fehler(f"the page needs {breite} × {hoehe} px")
    t.tippe_auf(*REITER["Rechentrainer"])
    t.tippe_auf_control("RadioButton3")
    t.warte_auf_fokus("radio", "Schwer")
    if t.fokus()["an"] != "true":
        raise Fehler(f"the tapped difficulty is not checked: {t.fokus()}")
    t.tippe_auf_control("Button1")
    # A phone opens its keyboard only for a focus that moves while the
    # browser handles the tap: what has the focus when the touch's handlers
    # (Qt's among them) are through.
    t.b.werte("(() => { window.addEventListener('touchstart', () => { window.kalkulonNachTipp = "
              "document.activeElement.tagName; }); })()")
    t.tippe_auf_control("Edit3")
    frage = t.warte_auf_fokus("textbox", r".+ .+ .+")["name"]
    if t.b.werte("window.kalkulonNachTipp") != "INPUT":
        raise Fehler(f"a tapped field has no input element focused within the tap, where an on-screen keyboard "
                     f"opens, but {t.b.werte('window.kalkulonNachTipp')}")
    t.b.befehl("Input.insertText", text=str(loesung(frage)))
    t.b.enter()
    t.warte_auf_ansage(r"^Rechnung 1: Richtig!")

    t.tippe_auf(*REITER["Zylinder"])
    t.tippe_auf_control("Edit20")
    t.warte_auf_fokus("textbox", "Radius r")
    t.b.befehl("Input.insertText", text="2,55")
    t.b.taste("Backspace", None, "Backspace", 8)  # an on-screen keyboard's backspace comes as a key, as here
    t.tippe_auf_control("Edit21")
    t.warte_auf_fokus("textbox", "Höhe h")
    t.b.befehl("Input.insertText", text="4")
    t.tippe_auf_control("Button6")
    t.warte_auf_ansage(r"^Volumen V 78,54\. Oberfläche O 102,102\.$")


# Each case with the browser it needs: language and touch. The
# accessibility tree, touch and the network log are Chromium's.
FAELLE = {
    "drill": (drill, {}),
    "koerper-de": (lambda t: koerper(t, ","), {"sprache": "de-DE"}),
    "koerper-en": (lambda t: koerper(t, "."), {"sprache": "en-US"}),
    "zugang": (lambda t: zugang(t) if BROWSER == "chromium" else zugang_atspi(t), {"bildschirmleser": True}),
    "datenschutz": (datenschutz, {}),
    "zwischenablage": (zwischenablage, {}),
    "beenden": (beenden, {}),
    "touch": (touch, {"touch": True}),
}


# The cases only some engines can run: touch needs Chromium's touch
# emulation (WebKitGTK and Firefox ESR send taps as mouse clicks), the
# clipboard its permission to read it without asking. The
# accessibility tree is read through the DevTools protocol in Chromium and
# through AT-SPI in WebKitGTK and Firefox.
NUR_IN = {"touch": {"chromium"}, "zwischenablage": {"chromium"}}


def keine_fehler(t):
    """No error in the page the case ends on, in any engine: thrown,
    rejected unhandled, or written to the console (Chromium's own console
    too, from the page's last load on, as the page's own record goes)."""
    fehler = t.b.werte("kalkulonFehler")
    if BROWSER == "chromium":
        ereignisse = t.b.cdp.ereignisse
        geladen = [i for i, e in enumerate(ereignisse)
                   if e.get("method") == "Page.frameNavigated" and not e["params"]["frame"].get("parentId")]
        fehler += [str(e["params"]) for e in ereignisse[geladen[-1] if geladen else 0:]
                   if e.get("method") == "Runtime.exceptionThrown"
                   or (e.get("method") == "Runtime.consoleAPICalled" and e["params"].get("type") == "error")]
    if fehler:
        raise Fehler(f"errors in the page: {fehler}")


def main():
    if BROWSER not in ("chromium", "firefox", "webkit") or BROWSER not in NUR_IN.get(FALL, {BROWSER}):
        print(f"{FALL} is not a case for {BROWSER}")
        return 2
    fall, browser = FAELLE[FALL]
    with tempfile.TemporaryDirectory() as ordner:
        test = Test(ordner, **browser)
        try:
            fall(test)
            keine_fehler(test)
        except (Fehler, ValueError) as f:
            print(f"FAIL: {f} (the screen: {BROWSER}-{FALL}-fehler.png)")
            try:
                test.b.bild(f"{BROWSER}-{FALL}-fehler.png")
                print("the focus's last ways:", test.b.werte("kalkulonFokuswege.slice(-8)"))
            except Fehler as weiterer:  # a browser that went away shows nothing more
                print(f"nothing more to show: {weiterer}")
            return 1
        finally:
            test.ende()
    print(f"{BROWSER} {FALL}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
