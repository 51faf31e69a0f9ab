# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""The browser's figures for bench/run.py: the download's size with gzip and
the first frame in headless Chromium, in WebKitGTK's MiniBrowser and in
Firefox ESR (on the X display it is given: WebKitGTK has no headless mode,
and headless Firefox no WebGL here), cold and on reload,
for Kalkulon's page against the bare Qt window's page built with the same
Qt, in interleaved rounds, each page from its own server on 127.0.0.1."""

import gzip
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from seite import Chromium, Firefox, Server, WebKit, warte  # noqa: E402

# The first WebGL draw on a page: Qt's compositor draws each frame of its
# windows into the canvas so, and the first one is the first frame.
ERSTES_BILD = """
window.ersterFrame = null;
for (const gl of [WebGLRenderingContext, WebGL2RenderingContext])
    for (const name of ['drawArrays', 'drawElements']) {
        const vorher = gl.prototype[name];
        gl.prototype[name] = function (...a) {
            if (window.ersterFrame === null) window.ersterFrame = performance.now();
            return vorher.apply(this, a);
        };
    }

// When the compiled module is instantiated: from there to the first frame
// the page runs the program itself, apart from the download and the compile,
// whose time varies most between loads.
window.instanziert = null;
for (const name of ['instantiateStreaming', 'instantiate']) {
    const vorher = WebAssembly[name];
    WebAssembly[name] = function (...a) {
        return vorher.apply(this, a).then(r => { window.instanziert = performance.now(); return r; });
    };
}
"""


def gzip_groesse(ordner):
    """What a browser downloads from a server that compresses: every file of
    the folder, gzip at level 9."""
    return sum(len(gzip.compress(open(os.path.join(ordner, f), "rb").read(), 9)) for f in os.listdir(ordner))


def erstes_bild(browser, url, kalt):
    if kalt:
        browser.befehl("Network.clearBrowserCache")
        browser.lade(url)
    else:
        browser.befehl("Page.reload")
    # A new document has no frame yet; the reload starts one.
    warte(lambda: browser.werte("window.ersterFrame"), 60, f"the first frame of {url}")
    return browser.werte("window.ersterFrame")


def lauf(browser):
    """The time from the instantiated module to the first frame."""
    return browser.werte("window.ersterFrame - window.instanziert")


def webkit_erstes_bild(ordner, url):
    """Cold in a new WebKit session, whose store is its own and empty; then
    a reload, which WebDriver's refresh waits for."""
    browser = WebKit(ordner)
    try:
        browser.lade(url)
        kalt = warte(lambda: browser.werte("window.ersterFrame"), 60, f"the first frame of {url}")
        kalt_lauf = lauf(browser)
        browser.befehl("POST", "/refresh", {})
        neu = warte(lambda: browser.werte("window.ersterFrame"), 60, f"the first frame of {url} reloaded")
        return kalt, neu, kalt_lauf, lauf(browser)
    finally:
        browser.ende()


def firefox_erstes_bild(ordner, url):
    """Cold in a new Firefox with a profile of its own, empty; then a
    reload, which WebDriver BiDi waits for."""
    browser = Firefox(ordner)
    try:
        browser.lade(url)
        kalt = warte(lambda: browser.werte("window.ersterFrame"), 60, f"the first frame of {url}")
        browser.befehl("browsingContext.reload", context=browser.kontext, wait="complete")
        neu = warte(lambda: browser.werte("window.ersterFrame"), 60, f"the first frame of {url} reloaded")
        return kalt, neu
    finally:
        browser.ende()


def web_rows(web_build, runs, display):
    seiten = {"Kalkulon": os.path.join(web_build, "site"), "bare Qt window": os.path.join(web_build, "bench", "site")}
    groessen = {name: gzip_groesse(ordner) for name, ordner in seiten.items()}
    wasm = {name: os.path.getsize(os.path.join(ordner, f))
            for name, ordner in seiten.items() for f in os.listdir(ordner) if f.endswith(".wasm")}
    server = {name: Server(ordner) for name, ordner in seiten.items()}
    zeiten = {(engine, name, art): [] for engine in ("Chromium", "WebKit", "Firefox") for name in seiten
              for art in ("cold", "reload", "cold, run", "reload, run")}
    with tempfile.TemporaryDirectory() as ordner:
        browser = Chromium(ordner)
        try:
            browser.vor_dem_laden(ERSTES_BILD)
            for runde in range(runs + 1):  # the first round warms the disk cache and is not counted
                print(f"  browser round {runde} of {runs}", file=sys.stderr)
                for name in seiten:
                    kalt = erstes_bild(browser, server[name].url, True)
                    neu = erstes_bild(browser, server[name].url, False)
                    if runde > 0:
                        zeiten[("Chromium", name, "cold")].append(kalt)
                        zeiten[("Chromium", name, "reload")].append(neu)
        finally:
            browser.ende()
        # WebDriver runs no script before the page's own in WebKit: the
        # server puts the frame's watch into the page, for Firefox as well.
        os.environ["DISPLAY"] = display
        for s in server.values():
            s.vorlauf = ERSTES_BILD
        try:
            for runde in range(runs + 1):
                print(f"  WebKit round {runde} of {runs}", file=sys.stderr)
                for name in seiten:
                    kalt, neu, kalt_lauf, neu_lauf = webkit_erstes_bild(ordner, server[name].url)
                    if runde > 0:
                        zeiten[("WebKit", name, "cold")].append(kalt)
                        zeiten[("WebKit", name, "reload")].append(neu)
                        zeiten[("WebKit", name, "cold, run")].append(kalt_lauf)
                        zeiten[("WebKit", name, "reload, run")].append(neu_lauf)
            for runde in range(runs + 1):
                print(f"  Firefox round {runde} of {runs}", file=sys.stderr)
                for name in seiten:
                    kalt, neu = firefox_erstes_bild(ordner, server[name].url)
                    if runde > 0:
                        zeiten[("Firefox", name, "cold")].append(kalt)
                        zeiten[("Firefox", name, "reload")].append(neu)
        finally:
            for s in server.values():
                s.ende()
    mib = lambda n: f"{n / 2**20:.2f} MiB"  # noqa: E731
    ratio = groessen["Kalkulon"] / groessen["bare Qt window"]
    # What thirty tablets load over one school Wi-Fi: at most 3.0 MiB, and
    # at most 10 % above the bare window of the same Qt.
    rows = [("Web: download with gzip vs bare Qt window", mib(groessen["Kalkulon"]), mib(groessen["bare Qt window"]),
             ratio, "<= 3.0 MiB, ratio <= 1.10", groessen["Kalkulon"] <= 3.0 * 2**20 and ratio <= 1.10),
            ("Web: .wasm raw", mib(wasm["Kalkulon"]), mib(wasm["bare Qt window"]), wasm["Kalkulon"] / wasm["bare Qt window"],
             "(tracked)", None)]
    for engine in ("Chromium", "WebKit", "Firefox"):
        for art in ("cold", "reload"):
            ours, bare = zeiten[(engine, "Kalkulon", art)], zeiten[(engine, "bare Qt window", art)]
            paare = [a / b for a, b in zip(ours, bare)]
            median = statistics.median(paare)
            rows.append((f"Web: first frame in {engine}, {art}, vs bare Qt window", f"{statistics.median(ours):.0f} ms",
                         f"{statistics.median(bare):.0f} ms", f"{median:.2f} (pairs {min(paare):.2f}-{max(paare):.2f})",
                         "ratio <= 1.15", median <= 1.15))
    # Where WebKit's first frame goes: the program's own run, from the
    # instantiated module on, without the download and the compile.
    for art in ("cold, run", "reload, run"):
        ours, bare = zeiten[("WebKit", "Kalkulon", art)], zeiten[("WebKit", "bare Qt window", art)]
        paare = [a / b for a, b in zip(ours, bare)]
        rows.append((f"Web: WebKit, {art} (instantiated to first frame) vs bare Qt window",
                     f"{statistics.median(ours):.0f} ms", f"{statistics.median(bare):.0f} ms",
                     f"{statistics.median(paare):.2f} (pairs {min(paare):.2f}-{max(paare):.2f})", "(tracked)", None))
    notes = [f"Web: Qt's part of the download: the bare window's {mib(groessen['bare Qt window'])} of "
             f"{mib(groessen['Kalkulon'])}, {100 / ratio:.0f} %"]
    return rows, notes
