// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Starts Kalkulon in the page's canvas and is the program's voice in the
// page: Qt's wasm platform gives the browser no accessibility, so the
// program (src/Plattform_web.cpp) tells this page what its announcements
// are, and what the focused control is called, is and holds.
"use strict";
(() => {
    const leinwand = document.getElementById("kalkulon-leinwand");
    const feld = document.getElementById("kalkulon-feld");
    const fokus = document.getElementById("kalkulon-fokus");
    const meldungstext = document.getElementById("kalkulon-meldungstext");
    const neustart = document.getElementById("kalkulon-neustart");
    const ansage = document.getElementById("kalkulon-ansage");
    const zuAlt = "Dieser Browser kann Kalkulon nicht ausführen. Bitte einen aktuellen Browser verwenden " +
        "(Chrome, Edge, Firefox oder Safari, nicht älter als zwei Jahre) oder die Schul-IT fragen.";
    let programm = null;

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
        // other control is an element with the control's role.
        fokus(rolle, name, wert, beschreibung, an, nurLesen) {
            const flaeche = leinwand.querySelector("canvas");
            if (flaeche && feld.parentElement !== flaeche) flaeche.append(feld, fokus);
            const ziel = rolle === "textbox" ? feld : fokus;
            const anderes = ziel === feld ? fokus : feld;
            if (ziel === fokus) setze(fokus, "role", rolle);
            setze(ziel, "aria-label", name);
            setze(ziel, "aria-description", beschreibung || null);
            setze(ziel, "aria-checked", rolle === "radio" || rolle === "checkbox" ? String(an) : null);
            setze(ziel, "aria-selected", rolle === "tab" ? String(an) : null);
            if (ziel === feld) {
                if (feld.value !== wert) feld.value = wert;
                feld.readOnly = nurLesen;
            }
            anderes.tabIndex = -1;
            ziel.tabIndex = 0;
            if (document.activeElement !== ziel) ziel.focus({ preventScroll: true });
        },
        beendet() {
            leinwand.hidden = true;
            ansage.replaceChildren();
            melde("Kalkulon ist beendet. Zum Neustart die Seite neu laden oder hier klicken:", true);
            neustart.focus();
        },
    };

    neustart.addEventListener("click", () => location.reload());

    // What an on-screen keyboard (or a pasting tool) puts into the field
    // goes to the program as typed text; the program then shows the
    // control's own text there again.
    feld.addEventListener("input", (ereignis) => {
        if (!programm) return;
        if (ereignis.inputType === "deleteContentBackward") programm.kalkulonLoescheZurueck();
        else if (ereignis.data) programm.kalkulonTippe(ereignis.data);
    });

    if (typeof WebAssembly !== "object" || typeof createQtAppInstance !== "function") {
        melde(zuAlt, false);
        return;
    }
    createQtAppInstance({
        qtContainerElements: [leinwand],
        locateFile: (datei) => datei,
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
        onAbort: () => {
            leinwand.hidden = true;
            melde("Kalkulon ist mit einem Fehler stehen geblieben. Bitte die Seite neu laden.", true);
        },
    }).then((instanz) => {
        programm = instanz;
        melde("", false);
    }, (fehler) => {
        console.warn(fehler);
        melde(zuAlt, false);
    });
})();
