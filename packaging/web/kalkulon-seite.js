// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Starts Kalkulon in the page's canvas and is the program's voice in the
// page: Qt's wasm platform gives the browser no accessibility, so the
// program (src/Plattform_web.cpp) tells this page what its announcements
// are, and what the focused control is called, is, holds and where it is.
// The page shows that control as an element of its own over the canvas,
// which holds the keyboard focus: the keys it gets go on to Qt's canvas,
// and what an on-screen keyboard types into it goes to the program. Each
// move of the program's focus moves the page's focus to another element:
// WebKit (every browser on an iPad) tells a screen reader of nothing else,
// not of an element that is only relabelled. Two elements of each kind,
// taken in turn, do that and keep a tablet's keyboard open, which blur()
// would close.
"use strict";
(() => {
    const programmFlaeche = document.getElementById("kalkulon-programm");
    const leinwand = document.getElementById("kalkulon-leinwand");
    const felder = [...document.querySelectorAll(".kalkulon-feld")];
    const fokusse = [...document.querySelectorAll(".kalkulon-fokus")];
    const beschreibung = document.getElementById("kalkulon-beschreibung");
    const meldungstext = document.getElementById("kalkulon-meldungstext");
    const neustart = document.getElementById("kalkulon-neustart");
    const ansage = document.getElementById("kalkulon-ansage");
    const zuAlt = "Dieser Browser kann Kalkulon nicht ausführen. Bitte einen aktuellen Browser verwenden " +
        "(Chrome, Edge, Firefox oder Safari, nicht älter als zwei Jahre) oder die Schul-IT fragen.";
    let programm = null;
    let aktuell = null; // the element that stands for Qt's focused control
    const zuletzt = new Map(); // of each kind, the element it had last

    // Qt's canvas: Qt 6.4 puts it into the container, Qt 6.5 and later
    // (Debian 13) into the shadow root of a container of its own inside.
    function qtFlaeche() {
        const schatten = leinwand.querySelector("#qt-shadow-container")?.shadowRoot;
        return (schatten ?? leinwand).querySelector("canvas");
    }

    function melde(text, mitNeustart) {
        meldungstext.textContent = text;
        neustart.hidden = !mitNeustart;
    }

    function setze(element, attribut, wert) {
        if (wert === null) element.removeAttribute(attribut);
        else if (element.getAttribute(attribut) !== wert) element.setAttribute(attribut, wert);
    }

    globalThis.KalkulonSeite = {
        // A new paragraph each time, so the same words twice are heard twice.
        sage(text) {
            const absatz = document.createElement("p");
            absatz.textContent = text;
            ansage.replaceChildren(absatz);
        },
        // A text field is a real one, where an on-screen keyboard opens; any
        // other control is an element with the control's role. `neu` says
        // that the program's focus went to another control (or tab): then
        // the other element of the kind takes it.
        fokus(rolle, name, wert, text, an, nurLesen, x, y, breite, hoehe, neu) {
            const paar = rolle === "textbox" ? felder : fokusse;
            // Never back to the element of the kind that had the focus last:
            // a field, a box's button, the field again is three elements.
            const ziel = paar.includes(aktuell) && !neu ? aktuell : zuletzt.get(paar) === paar[0] ? paar[1] : paar[0];
            zuletzt.set(paar, ziel);
            if (paar === fokusse) setze(ziel, "role", rolle);
            setze(ziel, "aria-label", name);
            if (beschreibung.textContent !== text) beschreibung.textContent = text;
            setze(ziel, "aria-describedby", text ? beschreibung.id : null);
            setze(ziel, "aria-checked", rolle === "radio" || rolle === "checkbox" ? String(an) : null);
            setze(ziel, "aria-selected", rolle === "tab" ? String(an) : null);
            if (paar === felder) {
                if (ziel.value !== wert) ziel.value = wert;
                ziel.readOnly = nurLesen;
            }
            Object.assign(ziel.style, { left: `${x}px`, top: `${y}px`, width: `${breite}px`, height: `${hoehe}px` });
            if (aktuell && aktuell !== ziel) {
                aktuell.tabIndex = -1;
                aktuell.removeAttribute("aria-describedby");
            }
            ziel.tabIndex = 0;
            aktuell = ziel;
            if (document.activeElement !== ziel) ziel.focus({ preventScroll: true });
        },
        beendet() {
            programmFlaeche.hidden = true;
            ansage.replaceChildren();
            melde("Kalkulon ist beendet. Zum Neustart die Seite neu laden oder hier klicken:", true);
            neustart.focus();
        },
    };

    neustart.addEventListener("click", () => location.reload());

    // Keys go on to Qt, which listens on its canvas; what Qt takes, the
    // element does not take as well. Tab stays in the program, as in its
    // desktop window, also where Qt has nowhere to go (a box with one
    // button); F6 and the browser's own keys still leave it. An on-screen
    // keyboard's keys that only announce its input are left to it.
    for (const art of ["keydown", "keyup"]) {
        for (const element of [...felder, ...fokusse]) {
            element.addEventListener(art, (ereignis) => {
                const flaeche = qtFlaeche();
                if (!flaeche || ereignis.key === "Unidentified" || ereignis.key === "Process") return;
                const kopie = new KeyboardEvent(art, {
                    key: ereignis.key, code: ereignis.code, location: ereignis.location, repeat: ereignis.repeat,
                    ctrlKey: ereignis.ctrlKey, shiftKey: ereignis.shiftKey, altKey: ereignis.altKey,
                    metaKey: ereignis.metaKey, bubbles: true, cancelable: true,
                });
                if (!flaeche.dispatchEvent(kopie) || ereignis.key === "Tab") ereignis.preventDefault();
            });
        }
    }

    // A click or tap lands on Qt's canvas, which the browser focuses: the
    // focus goes back to the control's element, within the same tap, so an
    // on-screen keyboard can open for a field.
    leinwand.addEventListener("focusin", (ereignis) => {
        if (ereignis.composedPath()[0].tagName === "CANVAS" && aktuell) aktuell.focus({ preventScroll: true });
    });

    // The browser's own ways into the page (F6 from the address bar, a
    // click beside the program) focus the document itself: the focus goes
    // on to the program's control, as a desktop window gives it back when
    // activated, so the keys reach the program and a screen reader names
    // the control at once.
    window.addEventListener("focus", () => {
        const frei = [null, document.body, document.documentElement].includes(document.activeElement);
        if (aktuell && frei && !programmFlaeche.hidden) aktuell.focus({ preventScroll: true });
    });

    // What an on-screen keyboard (or a pasting tool) puts into the field
    // goes to the program as typed text; the program then shows the
    // control's own text there again.
    for (const feld of felder) {
        feld.addEventListener("input", (ereignis) => {
            if (!programm) return;
            if (ereignis.inputType === "deleteContentBackward") programm.kalkulonLoescheZurueck();
            else if (ereignis.data) programm.kalkulonTippe(ereignis.data);
        });
    }

    // Qt asks once, at start, what the browser allows with the clipboard and
    // leaves the answer unread; WebKit knows no such permission
    // and rejects the question, an error on every start. The question is
    // still asked, and its refusal taken as the answer.
    const fragen = navigator.permissions && navigator.permissions.query;
    if (typeof fragen === "function") {
        navigator.permissions.query = function (erlaubnis) {
            const antwort = fragen.call(this, erlaubnis);
            if (erlaubnis && /^clipboard-/.test(erlaubnis.name)) antwort.catch(() => {});
            return antwort;
        };
    }

    // The program's entry: Qt 6.4 calls it createQtAppInstance, Qt 6.5 and
    // later (Debian 13) name it after the program.
    const starte = globalThis.createQtAppInstance ?? globalThis.kalkulon_entry;
    if (typeof WebAssembly !== "object" || typeof starte !== "function") {
        melde(zuAlt, false);
        return;
    }
    starte({
        qtContainerElements: [leinwand],
        locateFile: (datei) => datei,
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
        onAbort: () => {
            programmFlaeche.hidden = true;
            melde("Kalkulon ist mit einem Fehler stehen geblieben. Bitte die Seite neu laden.", true);
        },
    }).then((instanz) => {
        programm = instanz;
        // Qt's canvas says nothing of its own to a screen reader: the
        // element over it speaks for the focused control.
        const flaeche = qtFlaeche();
        if (flaeche) flaeche.setAttribute("aria-hidden", "true");
        melde("", false);
    }, (fehler) => {
        console.warn(fehler);
        melde(zuAlt, false);
    });
})();
