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
#include <stdexcept>
#include <vector>

struct TBildElement {
    const char* name;
    const char* art; // edit, label, memo, button, radio, image
    int x, y, w, h;  // a label's size is its text's: w and h are not binding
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
        {"Quader",
         {
             {"Label15", "label", 40, 48, 82, 20, "Eingaben:", 16, "bold"},
             {"Label16", "label", 56, 104, 52, 20, "Länge l", 16, ""},
             {"Label17", "label", 56, 192, 55, 20, "Breite b", 16, ""},
             {"Label18", "label", 56, 280, 52, 20, "Höhe h", 16, ""},
             {"Edit4", "edit", 56, 136, 113, 28, "", 16, ""},
             {"Edit5", "edit", 56, 224, 113, 28, "", 16, ""},
             {"Edit6", "edit", 56, 312, 113, 28, "", 16, ""},
             {"Label19", "label", 448, 48, 96, 20, "Ergebnisse:", 16, "bold"},
             {"Label20", "label", 464, 104, 78, 20, "Volumen V", 16, ""},
             {"Label21", "label", 464, 192, 94, 20, "Oberfläche O", 16, ""},
             {"Label22", "label", 464, 280, 125, 20, "Raumdiagonale e", 16, ""},
             {"Edit7", "edit", 464, 136, 129, 28, "", 16, ""},
             {"Edit8", "edit", 464, 224, 129, 28, "", 16, ""},
             {"Edit9", "edit", 464, 312, 129, 28, "", 16, ""},
             {"Label23", "label", 200, 104, 60, 20, "Skizze:", 16, "italic"},
             {"Image1", "image", 208, 136, 225, 137, "", 16, ""},
             {"Button3", "button", 232, 368, 185, 41, "Berechnung", 16, ""},
             {"Button7", "button", 552, 368, 81, 41, "Neu", 16, ""},
         },
         {"Button3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Button7"},
         TKoerperBild{{"Edit4", "Edit5", "Edit6"}, {"Edit7", "Edit8", "Edit9"}, "Button3", "Button7",
                      "Image1", "quader", {228, 144}}},
        {"Pyramide",
         {
             {"Label24", "label", 40, 48, 82, 20, "Eingaben:", 16, "bold"},
             {"Label25", "label", 56, 104, 52, 20, "Länge l", 16, ""},
             {"Label26", "label", 56, 192, 55, 20, "Breite b", 16, ""},
             {"Label27", "label", 56, 280, 52, 20, "Höhe h", 16, ""},
             {"Edit10", "edit", 56, 136, 113, 28, "", 16, ""},
             {"Edit11", "edit", 56, 224, 113, 28, "", 16, ""},
             {"Edit12", "edit", 56, 312, 113, 28, "", 16, ""},
             {"Label29", "label", 448, 48, 96, 20, "Ergebnisse:", 16, "bold"},
             {"Label30", "label", 464, 104, 78, 20, "Volumen V", 16, ""},
             {"Label31", "label", 464, 192, 94, 20, "Oberfläche O", 16, ""},
             {"Edit13", "edit", 464, 136, 129, 28, "", 16, ""},
             {"Edit14", "edit", 464, 224, 129, 28, "", 16, ""},
             {"Label28", "label", 192, 104, 60, 20, "Skizze:", 16, "italic"},
             {"Image2", "image", 192, 136, 249, 169, "", 16, ""},
             {"Button4", "button", 232, 368, 185, 41, "Berechnung", 16, ""},
             {"Button8", "button", 552, 368, 81, 41, "Neu", 16, ""},
         },
         {"Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Button4", "Button8"},
         TKoerperBild{{"Edit10", "Edit11", "Edit12"}, {"Edit13", "Edit14"}, "Button4", "Button8",
                      "Image2", "pyramide", {253, 173}}},
        {"Kegel",
         {
             {"Label32", "label", 40, 48, 82, 20, "Eingaben:", 16, "bold"},
             {"Label33", "label", 56, 104, 59, 20, "Radius r", 16, ""},
             {"Label34", "label", 56, 192, 52, 20, "Höhe h", 16, ""},
             {"Edit15", "edit", 56, 136, 113, 28, "", 16, ""},
             {"Edit16", "edit", 56, 224, 113, 28, "", 16, ""},
             {"Label36", "label", 448, 48, 96, 20, "Ergebnisse:", 16, "bold"},
             {"Label37", "label", 464, 104, 78, 20, "Volumen V", 16, ""},
             {"Label38", "label", 464, 192, 94, 20, "Oberfläche O", 16, ""},
             {"Edit18", "edit", 464, 136, 129, 28, "", 16, ""},
             {"Edit19", "edit", 464, 224, 129, 28, "", 16, ""},
             {"Label39", "label", 256, 104, 60, 20, "Skizze:", 16, "italic"},
             {"Image3", "image", 256, 136, 137, 161, "", 16, ""},
             {"Button5", "button", 232, 368, 185, 41, "Berechnung", 16, ""},
             {"Button9", "button", 552, 368, 81, 41, "Neu", 16, ""},
         },
         {"Edit15", "Edit16", "Edit18", "Edit19", "Button5", "Button9"},
         TKoerperBild{{"Edit15", "Edit16"}, {"Edit18", "Edit19"}, "Button5", "Button9",
                      "Image3", "kegel", {140, 160}}},
        {"Zylinder",
         {
             {"Label40", "label", 40, 48, 82, 20, "Eingaben:", 16, "bold"},
             {"Label41", "label", 56, 104, 59, 20, "Radius r", 16, ""},
             {"Label42", "label", 56, 192, 52, 20, "Höhe h", 16, ""},
             {"Edit20", "edit", 56, 136, 113, 28, "", 16, ""},
             {"Edit21", "edit", 56, 224, 113, 28, "", 16, ""},
             {"Label45", "label", 448, 48, 96, 20, "Ergebnisse:", 16, "bold"},
             {"Label46", "label", 464, 104, 78, 20, "Volumen V", 16, ""},
             {"Label47", "label", 464, 192, 94, 20, "Oberfläche O", 16, ""},
             {"Edit23", "edit", 464, 136, 129, 28, "", 16, ""},
             {"Edit24", "edit", 464, 224, 129, 28, "", 16, ""},
             {"Label44", "label", 240, 104, 60, 20, "Skizze:", 16, "italic"},
             {"Image4", "image", 240, 136, 153, 161, "", 16, ""},
             {"Button6", "button", 232, 368, 185, 41, "Berechnung", 16, ""},
             {"Button10", "button", 552, 368, 81, 41, "Neu", 16, ""},
         },
         {"Edit20", "Edit21", "Edit23", "Edit24", "Button6", "Button10"},
         TKoerperBild{{"Edit20", "Edit21"}, {"Edit23", "Edit24"}, "Button6", "Button10",
                      "Image4", "zylinder", {161, 165}}},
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

// The form's own widgets: the notebook, the panel, and the label through
// which screen readers hear notifications.
inline const std::vector<const char*>& Rahmenbild()
{
    static const std::vector<const char*> rahmen = {"TabbedNotebook1", "Panel1", "Ansage"};
    return rahmen;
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
