# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""What the browser tests share: the site folder served from 127.0.0.1,
headless Chromium driven through the DevTools protocol, Firefox ESR through
WebDriver BiDi and WebKitGTK through classic WebDriver, each started and
ended by the test."""

import base64
import glob
import http.server
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time
import urllib.error
import urllib.request

import websocket


class Fehler(Exception):
    pass


def speichere_bild(datei, base64_png):
    """A browser's screenshot, as both protocols give it, into a PNG file."""
    with open(datei, "wb") as f:
        f.write(base64.b64decode(base64_png))


def warte(bedingung, sekunden, was):
    """Polls `bedingung` until it gives something true; fails after `sekunden`."""
    ende = time.monotonic() + sekunden
    while True:
        wert = bedingung()
        if wert:
            return wert
        if time.monotonic() > ende:
            raise Fehler(f"waited {sekunden} s in vain for {was}")
        time.sleep(0.05)


# What a web server must say of each file: browsers compile a .wasm while it
# downloads only as application/wasm.
MIME = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".css": "text/css; charset=utf-8",
        ".svg": "image/svg+xml", ".wasm": "application/wasm"}


# Where the server serves the script it puts into the page (Server.vorlauf).
VORLAUF_PFAD = "/test-vorlauf.js"


class Server:
    """The site folder on 127.0.0.1 at a free port; every request is kept,
    with its Host header, so a test can tell what the page asked for. With
    `vorlauf` set to a script, the page runs it before its own scripts, for
    a browser that cannot be given one (its request is not kept)."""

    def __init__(self, ordner):
        self.anfragen = []
        self.vorlauf = None
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = MIME

            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=ordner, **kwargs)

            def do_GET(self):
                if server.vorlauf and self.path == VORLAUF_PFAD:
                    return self._sende(server.vorlauf.encode(), MIME[".js"])
                server.anfragen.append((self.headers.get("Host"), self.path))
                if server.vorlauf and self.path in ("/", "/index.html"):
                    seite = open(os.path.join(ordner, "index.html"), encoding="utf-8").read()
                    # Before the first script: the page's own are deferred.
                    seite = seite.replace("<script ", f'<script src="{VORLAUF_PFAD}"></script>\n<script ', 1)
                    return self._sende(seite.encode(), MIME[".html"])
                super().do_GET()

            def _sende(self, inhalt, art):
                self.send_response(200)
                self.send_header("Content-Type", art)
                self.send_header("Content-Length", str(len(inhalt)))
                self.send_header("Cache-Control", "no-store")
                self.end_headers()
                self.wfile.write(inhalt)

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.httpd.daemon_threads = True
        self.faden = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.faden.start()
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"

    def ende(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Prozess:
    """A browser process in its own process group with its own profile
    folder; ende() ends the group and removes the folder."""

    def __init__(self, befehl, profil, umgebung=None):
        self.profil = profil
        self.log = open(os.path.join(profil, "..", os.path.basename(profil) + ".log"), "wb")
        self.p = subprocess.Popen(befehl, stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True,
                                  env=umgebung)

    def ende(self):
        if self.p.poll() is None:
            os.killpg(self.p.pid, signal.SIGTERM)
            try:
                self.p.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.p.pid, signal.SIGKILL)
                self.p.wait()
        self.log.close()


class Verbindung:
    """One websocket with numbered commands and a queue of events."""

    def __init__(self, url):
        self.ws = websocket.create_connection(url, timeout=60, suppress_origin=True)
        self.nummer = 0
        self.ereignisse = []

    def _lies(self):
        return json.loads(self.ws.recv())

    def befehl(self, nachricht):
        self.nummer += 1
        nachricht["id"] = self.nummer
        self.ws.send(json.dumps(nachricht))
        while True:
            antwort = self._lies()
            if antwort.get("id") == self.nummer:
                if "error" in antwort:
                    raise Fehler(f"{nachricht.get('method')}: {antwort['error']}")
                return antwort.get("result", {})
            self.ereignisse.append(antwort)

    def schliesse(self):
        self.ws.close()


class Chromium:
    """Headless Chromium with one page, driven through the DevTools protocol.
    `sprache` is the browser's language (navigator.language)."""

    def __init__(self, ordner, sprache="de-DE", touch=False):
        self.ordner = tempfile.mkdtemp(prefix="chromium-", dir=ordner)
        profil = os.path.join(self.ordner, "profil")
        os.mkdir(profil)
        befehl = [shutil.which("chromium"), "--headless=new", "--no-sandbox", "--no-first-run",
                  "--no-default-browser-check", "--disable-background-networking", "--disable-component-update",
                  "--disable-sync", "--disable-features=Translate,MediaRouter,OptimizationHints",
                  "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--window-size=1024,768",
                  f"--lang={sprache}", f"--accept-lang={sprache}", f"--user-data-dir={profil}",
                  "--remote-debugging-port=0", "--remote-allow-origins=*", "about:blank"]
        umgebung = dict(os.environ, LANGUAGE=sprache.replace("-", "_"), LANG=sprache.replace("-", "_") + ".UTF-8")
        self.prozess = Prozess(befehl, profil, umgebung)
        try:
            datei = os.path.join(profil, "DevToolsActivePort")
            warte(lambda: os.path.exists(datei) and len(open(datei).read().split()) >= 2, 60, "Chromium's DevTools port")
            port = open(datei).read().split()[0]
            seiten = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
            seite = next(s for s in seiten if s["type"] == "page")
            self.cdp = Verbindung(seite["webSocketDebuggerUrl"])
            for bereich in ("Page", "Runtime", "Network", "Accessibility"):
                self.cdp.befehl({"method": f"{bereich}.enable"})
            if touch:
                self.cdp.befehl({"method": "Emulation.setTouchEmulationEnabled",
                                 "params": {"enabled": True, "maxTouchPoints": 5}})
        except BaseException:
            self.ende()
            raise

    def befehl(self, methode, **parameter):
        return self.cdp.befehl({"method": methode, "params": parameter})

    def werte(self, ausdruck):
        """The value of a JavaScript expression in the page (awaited)."""
        ergebnis = self.befehl("Runtime.evaluate", expression=ausdruck, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in ergebnis:
            raise Fehler(f"{ausdruck}: {ergebnis['exceptionDetails']}")
        return ergebnis["result"].get("value")

    def vor_dem_laden(self, skript):
        self.befehl("Page.addScriptToEvaluateOnNewDocument", source=skript)

    def lade(self, url):
        self.befehl("Page.navigate", url=url)

    def taste(self, taste, text=None, code=None, vk=None, modifiers=0, ort=0):
        """One key pressed and let go, as the keyboard sends it."""
        grund = {"key": taste, "code": code or taste, "windowsVirtualKeyCode": vk or 0, "modifiers": modifiers,
                 "location": ort}
        self.befehl("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown", text=text or "",
                    unmodifiedText=text or "", **grund)
        self.befehl("Input.dispatchKeyEvent", type="keyUp", **grund)

    def tippe(self, text):
        for zeichen in text:
            if zeichen.isdigit():
                self.taste(zeichen, zeichen, f"Digit{zeichen}", ord(zeichen))
            elif zeichen.isalpha():
                self.taste(zeichen, zeichen, f"Key{zeichen.upper()}", ord(zeichen.upper()))
            else:
                codes = {"-": ("Minus", 189), ",": ("Comma", 188), ".": ("Period", 190), " ": ("Space", 32)}
                code, vk = codes[zeichen]
                self.taste(zeichen, zeichen, code, vk)

    def enter(self, ziffernblock=False):
        self.taste("Enter", "\r", "NumpadEnter" if ziffernblock else "Enter", 13, ort=3 if ziffernblock else 0)

    def tab(self, zurueck=False):
        self.taste("Tab", None, "Tab", 9, modifiers=8 if zurueck else 0)

    def klicke(self, x, y, rechts=False):
        """A click of the mouse's left (or right) button at page coordinates."""
        self.befehl("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for art in ("mousePressed", "mouseReleased"):
            self.befehl("Input.dispatchMouseEvent", type=art, x=x, y=y, button="right" if rechts else "left",
                        buttons=2 if rechts else 1, clickCount=1)

    def tippe_an(self, x, y):
        """A tap of one finger at page coordinates."""
        punkt = [{"x": x, "y": y, "id": 1}]
        self.befehl("Input.dispatchTouchEvent", type="touchStart", touchPoints=punkt)
        self.befehl("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def bild(self, datei):
        speichere_bild(datei, self.befehl("Page.captureScreenshot", format="png")["data"])

    def ende(self):
        try:
            if getattr(self, "cdp", None):
                self.cdp.schliesse()
        finally:
            self.prozess.ende()
            shutil.rmtree(self.ordner, ignore_errors=True)


# WebDriver's code points for the keys the tests press.
WEBDRIVER_TASTEN = {"Enter": "\ue006", "NumpadEnter": "\ue007", "Tab": "\ue004", "ArrowLeft": "\ue012",
                    "ArrowRight": "\ue014", "ArrowDown": "\ue015", "Backspace": "\ue003", "Shift": "\ue008",
                    "Escape": "\ue00c", "F8": "\ue038"}


class WebDriverEingabe:
    """Keys and clicks as WebDriver's input actions, which BiDi and classic
    WebDriver share; a browser class gives _aktionen(ACTIONS)."""

    def _tasten(self, folge):
        self._aktionen([{"type": "key", "id": "tastatur", "actions": folge}])

    def taste(self, taste, text=None, code=None, vk=None, modifiers=0, ort=0):
        wert = WEBDRIVER_TASTEN.get(code or taste, text or taste)
        folge = [{"type": "keyDown", "value": wert}, {"type": "keyUp", "value": wert}]
        if modifiers & 8:
            folge = [{"type": "keyDown", "value": WEBDRIVER_TASTEN["Shift"]}, *folge,
                     {"type": "keyUp", "value": WEBDRIVER_TASTEN["Shift"]}]
        self._tasten(folge)

    def tippe(self, text):
        self._tasten([a for z in text for a in ({"type": "keyDown", "value": z}, {"type": "keyUp", "value": z})])

    def enter(self, ziffernblock=False):
        self.taste("Enter", code="NumpadEnter" if ziffernblock else "Enter")

    def tab(self, zurueck=False):
        self.taste("Tab", modifiers=8 if zurueck else 0)

    def klicke(self, x, y, rechts=False):
        """A click of the mouse's left (or right) button at page coordinates."""
        knopf = 2 if rechts else 0
        self._aktionen([{"type": "pointer", "id": "maus", "parameters": {"pointerType": "mouse"},
                         "actions": [{"type": "pointerMove", "x": int(x), "y": int(y)},
                                     {"type": "pointerDown", "button": knopf}, {"type": "pointerUp", "button": knopf}]}])


class Firefox(WebDriverEingabe):
    """Firefox ESR with one page, on the caller's X display, driven through
    WebDriver BiDi. The same calls as Chromium's where the tests share them."""

    def __init__(self, ordner, sprache="de-DE"):
        self.ordner = tempfile.mkdtemp(prefix="firefox-", dir=ordner)
        profil = os.path.join(self.ordner, "profil")
        os.mkdir(profil)
        with open(os.path.join(profil, "user.js"), "w") as f:
            for name, wert in (("intl.accept_languages", sprache), ("intl.locale.requested", sprache),
                               ("browser.shell.checkDefaultBrowser", False), ("app.update.disabledForTesting", True),
                               ("datareporting.policy.dataSubmissionEnabled", False),
                               ("toolkit.telemetry.reportingpolicy.firstRun", False),
                               ("browser.startup.homepage_override.mstone", "ignore")):
                f.write(f"user_pref({json.dumps(name)}, {json.dumps(wert)});\n")
        # On the caller's X display: headless, Firefox has no WebGL here, and
        # Qt's compositor draws with it (each frame an error without).
        befehl = [shutil.which("firefox-esr") or shutil.which("firefox"), "--no-remote",
                  "--profile", profil, "--remote-debugging-port=0", "--width=1024", "--height=768"]
        umgebung = dict(os.environ, LANG=sprache.replace("-", "_") + ".UTF-8")
        self.prozess = Prozess(befehl, profil, umgebung)
        try:
            log = os.path.join(self.ordner, "profil.log")
            zeile = warte(lambda: re.search(r"WebDriver BiDi listening on (ws://\S+)", open(log, errors="replace").read()),
                          60, "Firefox's WebDriver BiDi port")
            self.bidi = Verbindung(zeile[1].rstrip("/") + "/session")
            self.bidi.befehl({"method": "session.new", "params": {"capabilities": {}}})
            baum = self.befehl("browsingContext.getTree")
            self.kontext = baum["contexts"][0]["context"]
        except BaseException:
            self.ende()
            raise

    def befehl(self, methode, **parameter):
        return self.bidi.befehl({"method": methode, "params": parameter})

    def werte(self, ausdruck):
        ergebnis = self.befehl("script.evaluate", expression=f"(async () => JSON.stringify(await ({ausdruck})))()",
                               target={"context": self.kontext}, awaitPromise=True)
        if ergebnis.get("type") != "success":
            raise Fehler(f"{ausdruck}: {ergebnis.get('exceptionDetails')}")
        wert = ergebnis["result"].get("value")
        return None if wert is None else json.loads(wert)

    def vor_dem_laden(self, skript):
        self.befehl("script.addPreloadScript", functionDeclaration=f"() => {{ {skript} }}")

    def lade(self, url):
        self.befehl("browsingContext.navigate", context=self.kontext, url=url, wait="complete")

    def in_die_seite(self):
        """A page loaded through WebDriver leaves the focus in the address
        bar, where the accessibility tree then has it too; a pupil goes on
        into the page with F6, and so does this, once the program runs (Xvfb
        has no window manager to give Firefox's window the X focus: xdotool
        gives it). F6 focuses the document: the page passes that on to the
        program's control."""
        if self.werte("document.hasFocus()"):
            return
        fenster = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.prozess.p.pid)],
                                 capture_output=True, text=True).stdout.split()
        if not fenster:
            raise Fehler("Firefox shows no window on the display")
        subprocess.run(["xdotool", "windowfocus", "--sync", fenster[-1], "key", "F6"], check=True)
        warte(lambda: self.werte("document.hasFocus() && document.activeElement.matches('.kalkulon-fokus, .kalkulon-feld')"),
              10, f"the focus on the program's control after F6; it is on {self.werte('document.activeElement.outerHTML')}")

    def _aktionen(self, aktionen):
        self.befehl("input.performActions", context=self.kontext, actions=aktionen)

    def bild(self, datei):
        speichere_bild(datei, self.befehl("browsingContext.captureScreenshot", context=self.kontext)["data"])

    def ende(self):
        try:
            if getattr(self, "bidi", None):
                try:
                    self.befehl("session.end")
                except Exception:
                    pass
                self.bidi.schliesse()
        finally:
            self.prozess.ende()
            shutil.rmtree(self.ordner, ignore_errors=True)


# Debian puts WebKitGTK's MiniBrowser beside its libraries, under the
# machine's multiarch triplet.
MINIBROWSER = next(iter(sorted(glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser"))), "MiniBrowser")


def lokale(ordner, sprache):
    """The environment for a program that takes its language from the
    locale (WebKitGTK's navigator.language): `sprache` ("de-DE") as the
    machine's own locale where it has one, else one made in `ordner` for
    this program alone from the locales package's sources."""
    name = sprache.replace("-", "_")
    umgebung = {"LANG": f"{name}.UTF-8", "LANGUAGE": name}
    vorhanden = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.lower().split()
    if f"{name.lower()}.utf8" not in vorhanden and os.path.exists(f"/usr/share/i18n/locales/{name}"):
        ziel = os.path.join(ordner, "locale")
        os.makedirs(ziel, exist_ok=True)
        subprocess.run(["localedef", "-i", name, "-f", "UTF-8", os.path.join(ziel, f"{name}.UTF-8")],
                       capture_output=True, check=True)
        umgebung["LOCPATH"] = ziel
    return umgebung


def freier_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class WebKit(WebDriverEingabe):
    """WebKitGTK's MiniBrowser, started and driven by WebKitWebDriver through
    classic WebDriver; the same calls as Chromium's where the tests share
    them. It runs on the caller's X display and session bus (WebKitGTK has
    no headless mode), so its accessibility tree is on the bus for AT-SPI
    clients. Classic WebDriver runs no script before a page's own: the
    test's server puts one into the page (Server.vorlauf)."""

    vorlauf_durch_server = True

    def __init__(self, ordner, sprache="de-DE"):
        self.ordner = tempfile.mkdtemp(prefix="webkit-", dir=ordner)
        os.mkdir(os.path.join(self.ordner, "profil"))
        port = freier_port()
        self.basis = f"http://127.0.0.1:{port}"
        # WebKitGTK takes navigator.language from the locale.
        umgebung = dict(os.environ, **lokale(self.ordner, sprache))
        umgebung.pop("LC_ALL", None)
        self.prozess = Prozess([shutil.which("WebKitWebDriver"), f"--port={port}", "--host=127.0.0.1"],
                               os.path.join(self.ordner, "profil"), umgebung)
        try:
            warte(lambda: self._bereit(), 60, "WebKitWebDriver's port")
            optionen = {"binary": MINIBROWSER, "args": ["--automation", "--enable-write-console-messages-to-stdout=true"]}
            antwort = self._http("POST", "/session", {"capabilities": {"alwaysMatch": {
                "webkitgtk:browserOptions": optionen, "pageLoadStrategy": "normal"}}})
            self.sitzung = antwort["sessionId"]
            self._http("POST", f"/session/{self.sitzung}/window/rect", {"width": 1024, "height": 768})
        except BaseException:
            self.ende()
            raise

    def _bereit(self):
        try:
            return self._http("GET", "/status").get("ready")
        except OSError:
            return False

    def _http(self, methode, pfad, daten=None):
        anfrage = urllib.request.Request(self.basis + pfad, method=methode,
                                         data=None if daten is None else json.dumps(daten).encode(),
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(anfrage, timeout=60) as antwort:
                return json.load(antwort)["value"]
        except urllib.error.HTTPError as f:
            raise Fehler(f"WebDriver {methode} {pfad}: {f.read().decode(errors='replace')}") from None

    def befehl(self, methode, pfad, daten=None):
        return self._http(methode, f"/session/{self.sitzung}{pfad}", daten)

    def werte(self, ausdruck):
        """The value of a JavaScript expression in the page (awaited)."""
        skript = (f"const fertig = arguments[arguments.length - 1]; Promise.resolve().then(async () => ({ausdruck}))"
                  ".then(w => fertig({w: JSON.stringify(w)}), f => fertig({f: String(f && f.stack || f)}));")
        ergebnis = self.befehl("POST", "/execute/async", {"script": skript, "args": []})
        if "f" in ergebnis:
            raise Fehler(f"{ausdruck}: {ergebnis['f']}")
        return None if ergebnis.get("w") is None else json.loads(ergebnis["w"])

    def lade(self, url):
        self.befehl("POST", "/url", {"url": url})

    def abgestuerzt(self):
        """Whether the page's web process has crashed, as the session says
        (a call that was running then may have failed in other words)."""
        try:
            self.befehl("GET", "/url")
            return False
        except Fehler as f:
            return "page crash" in str(f)

    def _aktionen(self, aktionen):
        self.befehl("POST", "/actions", {"actions": aktionen})

    def bild(self, datei):
        speichere_bild(datei, self.befehl("GET", "/screenshot"))

    def ende(self):
        try:
            if getattr(self, "sitzung", None):
                try:
                    self.befehl("DELETE", "")
                except Exception:
                    pass
        finally:
            self.prozess.ende()
            shutil.rmtree(self.ordner, ignore_errors=True)
