// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// The tests' one picture of the form: its pages in order, each with every
// control on it (kind, position, size, text, font, look) and its focus
// chain, and for a solid page what makes it one (inputs, results, buttons,
// sketch); then the panel below the pages and the form's own frame.
// test_form holds the form against it, control by control, and checks that
// it names every widget there is; the other GUI tests take their pages and
// controls from it.
#pragma once

#include <QSize>
#include <QString>

#include <optional>
#include <utility>
#include <stdexcept>
#include <vector>

struct TBildElement {
    const char* name;
    const char* art; // edit, label, memo, button, radio, image
    int x, y, w, h;  // a label's size is its text's: w and h are not checked (0 where not given)
    const char* text;
    int px;          // the font's pixel size
    const char* stil; // bold, italic, checked, navy, green, red
};

struct TKoerperBild {
    std::vector<const char*> eingaben;   // in the order they are converted
    std::vector<const char*> ergebnisse; // in the order they are computed
    const char* berechnung;
    const char* neu;
    const char* skizze;    // the TImage
    const char* zeichnung; // resources/<zeichnung>.svg
    QSize natuerlich;      // the sketch's natural size
};

struct TSeitenBild {
    const char* titel;
    std::vector<TBildElement> elemente;
    // The page's focusable controls in the order of the focus chain; Tab
    // stops at the checked one of a radio group only.
    std::vector<const char*> fokuskette;
    std::optional<TKoerperBild> koerper; // a solid page
};

// A solid page as the form lays out each of them, in 16 px type: the
// inputs in a column on the left under "Eingaben:", the results on the
// right under "Ergebnisse:", each a caption with its field below it, 88 px
// apart; the sketch under its italic "Skizze:" between them; "Berechnung"
// and "Neu" at the bottom. The focus chain runs through the inputs, the
// results and the two buttons unless another is given.
struct TZeile {
    const char* beschriftung;
    const char* text;
    const char* feld;
};
inline TSeitenBild Koerperseite(const char* titel, std::pair<const char*, const char*> koepfe,
                                const std::vector<TZeile>& eingaben, const std::vector<TZeile>& ergebnisse,
                                std::pair<const char*, int> skizzenkopf, const TBildElement& skizze,
                                const char* zeichnung, QSize natuerlich,
                                std::pair<const char*, const char*> knoepfe,
                                std::vector<const char*> fokuskette = {})
{
    TKoerperBild koerper{{}, {}, knoepfe.first, knoepfe.second, skizze.name, zeichnung, natuerlich};
    std::vector<TBildElement> e;
    const auto spalte = [&](const char* kopf, const char* kopftext, int x, int breite,
                            const std::vector<TZeile>& zeilen, std::vector<const char*>& felder) {
        e.push_back({kopf, "label", x - 16, 48, 0, 0, kopftext, 16, "bold"});
        for (int i = 0; i < int(zeilen.size()); ++i) {
            e.push_back({zeilen[i].beschriftung, "label", x, 104 + 88 * i, 0, 0, zeilen[i].text, 16, ""});
            e.push_back({zeilen[i].feld, "edit", x, 136 + 88 * i, breite, 28, "", 16, ""});
            felder.push_back(zeilen[i].feld);
        }
    };
    spalte(koepfe.first, "Eingaben:", 56, 113, eingaben, koerper.eingaben);
    spalte(koepfe.second, "Ergebnisse:", 464, 129, ergebnisse, koerper.ergebnisse);
    e.push_back({skizzenkopf.first, "label", skizzenkopf.second, 104, 0, 0, "Skizze:", 16, "italic"});
    e.push_back(skizze);
    e.push_back({knoepfe.first, "button", 232, 368, 185, 41, "Berechnung", 16, ""});
    e.push_back({knoepfe.second, "button", 552, 368, 81, 41, "Neu", 16, ""});
    if (fokuskette.empty()) {
        fokuskette = koerper.eingaben;
        fokuskette.insert(fokuskette.end(), koerper.ergebnisse.begin(), koerper.ergebnisse.end());
        fokuskette.insert(fokuskette.end(), {knoepfe.first, knoepfe.second});
    }
    return {titel, e, fokuskette, koerper};
}

inline const std::vector<TSeitenBild>& Seitenbilder()
{
    static const std::vector<TSeitenBild> seiten = {
        {"Rechentrainer",
         {
             {"Edit1", "edit", 40, 24, 49, 21, "", 11, ""},
             {"Label1", "label", 104, 24, 5, 24, "", 19, ""},
             {"Edit2", "edit", 128, 24, 49, 21, "", 11, ""},
             {"Label2", "label", 192, 24, 11, 24, "=", 19, ""},
             {"Edit3", "edit", 224, 24, 73, 21, "", 11, ""},
             {"Memo1", "memo", 40, 72, 257, 185, "", 11, ""},
             {"Label3", "label", 48, 296, 61, 20, "Gesamt:", 16, ""},
             {"Label4", "label", 48, 320, 53, 20, "Richtig:", 16, ""},
             {"Label5", "label", 48, 344, 51, 20, "Falsch:", 16, ""},
             {"Label6", "label", 128, 296, 4, 20, "", 16, "navy"},
             {"Label7", "label", 128, 320, 4, 20, "", 16, "green"},
             {"Label8", "label", 128, 344, 4, 20, "", 16, "red"},
             {"Label13", "label", 416, 24, 129, 20, "Verbleibende Zeit:", 16, ""},
             {"Label14", "label", 416, 56, 5, 24, "", 19, ""},
             {"Label9", "label", 408, 152, 184, 16, "Schwierigkeitsgrad auswählen:", 13, ""},
             {"RadioButton1", "radio", 416, 184, 17, 17, "RadioButton1", 11, ""},
             {"Label10", "label", 456, 184, 29, 13, "Leicht", 11, ""},
             {"RadioButton2", "radio", 416, 208, 17, 17, "RadioButton2", 11, "checked"},
             {"Label11", "label", 456, 208, 25, 13, "Mittel", 11, ""},
             {"RadioButton3", "radio", 416, 232, 17, 17, "RadioButton3", 11, ""},
             {"Label12", "label", 456, 232, 36, 13, "Schwer", 11, ""},
             {"Button1", "button", 224, 368, 97, 41, "Start", 16, ""},
             {"Button11", "button", 352, 368, 97, 41, "Stop", 16, ""},
         },
         {"Memo1", "Edit1", "Edit2", "Edit3", "Button1", "RadioButton1", "RadioButton2", "RadioButton3", "Button11"},
         std::nullopt},
        Koerperseite("Quader", {"Label15", "Label19"},
                     {{"Label16", "Länge l", "Edit4"}, {"Label17", "Breite b", "Edit5"}, {"Label18", "Höhe h", "Edit6"}},
                     {{"Label20", "Volumen V", "Edit7"}, {"Label21", "Oberfläche O", "Edit8"},
                      {"Label22", "Raumdiagonale e", "Edit9"}},
                     {"Label23", 200}, {"Image1", "image", 208, 136, 225, 137, "", 16, ""}, "quader", {228, 144},
                     {"Button3", "Button7"},
                     {"Button3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Button7"}),
        Koerperseite("Pyramide", {"Label24", "Label29"},
                     {{"Label25", "Länge l", "Edit10"}, {"Label26", "Breite b", "Edit11"}, {"Label27", "Höhe h", "Edit12"}},
                     {{"Label30", "Volumen V", "Edit13"}, {"Label31", "Oberfläche O", "Edit14"}},
                     {"Label28", 192}, {"Image2", "image", 192, 136, 249, 169, "", 16, ""}, "pyramide", {253, 173},
                     {"Button4", "Button8"}),
        Koerperseite("Kegel", {"Label32", "Label36"},
                     {{"Label33", "Radius r", "Edit15"}, {"Label34", "Höhe h", "Edit16"}},
                     {{"Label37", "Volumen V", "Edit18"}, {"Label38", "Oberfläche O", "Edit19"}},
                     {"Label39", 256}, {"Image3", "image", 256, 136, 137, 161, "", 16, ""}, "kegel", {140, 160},
                     {"Button5", "Button9"}),
        Koerperseite("Zylinder", {"Label40", "Label45"},
                     {{"Label41", "Radius r", "Edit20"}, {"Label42", "Höhe h", "Edit21"}},
                     {{"Label46", "Volumen V", "Edit23"}, {"Label47", "Oberfläche O", "Edit24"}},
                     {"Label44", 240}, {"Image4", "image", 240, 136, 153, 161, "", 16, ""}, "zylinder", {161, 165},
                     {"Button6", "Button10"}),
    };
    return seiten;
}

// The panel below the pages.
inline const std::vector<TBildElement>& Panelbild()
{
    static const std::vector<TBildElement> panel = {
        {"Button2", "button", 160, 16, 345, 33, "Beenden", 16, ""},
        {"Label35", "label", 600, 24, 70, 13, "Kalkulon " KALKULON_VERSION, 11, ""}, // the changelog's newest release
    };
    return panel;
}

// The form's own widgets: the area that scrolls where the window is smaller
// than designed, and the label through which screen readers hear
// notifications.
inline const std::vector<const char*>& Rahmenbild()
{
    static const std::vector<const char*> rahmen = {"Rollbereich", "Ansage"};
    return rahmen;
}

// What that area holds: the notebook and the panel.
inline const std::vector<const char*>& Inhaltsbild()
{
    static const std::vector<const char*> inhalt = {"TabbedNotebook1", "Panel1"};
    return inhalt;
}

inline int Seitennummer(const QString& titel)
{
    const auto& seiten = Seitenbilder();
    for (int i = 0; i < int(seiten.size()); ++i)
        if (titel == QString::fromUtf8(seiten[i].titel)) return i;
    throw std::out_of_range("no page " + titel.toStdString());
}

inline const TKoerperBild& Koerperbild(const QString& titel) { return *Seitenbilder().at(Seitennummer(titel)).koerper; }

// The Tab stops of a page in order: its focus chain without the radio
// buttons that are not checked.
inline std::vector<const char*> Tabstopps(const TSeitenBild& seite)
{
    std::vector<const char*> stopps;
    for (const char* name : seite.fokuskette)
        for (const TBildElement& e : seite.elemente)
            if (QString(e.name) == name && (QString(e.art) != "radio" || QString(e.stil) == "checked"))
                stopps.push_back(name);
    return stopps;
}
