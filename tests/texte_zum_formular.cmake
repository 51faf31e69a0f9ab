# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# The texts that describe the program say what the form shows: they name the
# solids, the titles of its pages after the drill, in their order, as
# "Quader, Pyramide, Kegel und Zylinder", and where they count the
# calculators ("Vier Rechner"), their number; those that give the time
# limits give each difficulty with its seconds.
# Usage: cmake -DQUELLE=<source folder> -P texte_zum_formular.cmake
set(texte
    README.md
    docs/Lehrkraefte.md
    debian/control # the Debian package's description
    packaging/de.kalkulon.Kalkulon.desktop
    packaging/de.kalkulon.Kalkulon.metainfo.xml.in
    packaging/kalkulon.1
    packaging/LIESMICH.txt)

set(texte_mit_zeiten README.md docs/Lehrkraefte.md packaging/kalkulon.1)

# The other documents need not name the solids, but where one lists or counts
# them, it does so as the form shows them.
file(GLOB dokumente RELATIVE ${QUELLE} ${QUELLE}/docs/*.md)
list(REMOVE_ITEM dokumente ${texte})

# The window's description, which holds the pages' titles in order, and
# then each page's own (the difficulties are on the drill's).
file(READ ${QUELLE}/resources/UKalkulon.ui form)
file(GLOB seiten ${QUELLE}/resources/Seite*.ui)
foreach(seite ${seiten})
    file(READ ${seite} inhalt)
    string(APPEND form "${inhalt}")
endforeach()
string(REGEX MATCHALL "<attribute name=\"title\"><string>[^<]*</string>" titel "${form}")
list(TRANSFORM titel REPLACE "^.*<string>([^<]*)</string>$" "\\1")
list(POP_FRONT titel) # the drill
list(LENGTH titel anzahl)
if(anzahl LESS 2)
    message(FATAL_ERROR "the form description shows ${anzahl} solid pages")
endif()
list(JOIN titel ", " aufzaehlung) # as a heading or a list item does
list(GET titel 0 erster)
list(GET titel 1 zweiter)
list(POP_BACK titel letzter)
list(JOIN titel ", " liste)
set(liste "${liste} und ${letzter}")
set(zahlwoerter Null Ein Zwei Drei Vier Fünf Sechs Sieben Acht Neun)
list(GET zahlwoerter ${anzahl} zahlwort)

# The difficulties: the names of the radio buttons, in order, and their
# seconds.
string(REPLACE "<widget " "@" widgets "${form}")
string(REGEX MATCHALL "@class=\"QRadioButton\"[^@]*" schwierigkeiten "${widgets}")
list(TRANSFORM schwierigkeiten REPLACE "^.*\"accessibleName\"><string>([^<]*)<.*$" "\\1")
file(READ ${QUELLE}/src/UKalkulon.h kopf)
string(REGEX MATCH "SchwierigkeitsSekunden{([0-9, ]+)}" _ "${kopf}")
string(REPLACE ", " ";" sekunden "${CMAKE_MATCH_1}")
list(LENGTH schwierigkeiten n)
list(LENGTH sekunden m)
if(n EQUAL 0 OR NOT n EQUAL m)
    message(FATAL_ERROR "difficulties '${schwierigkeiten}' with seconds '${sekunden}'")
endif()

set(fehler "")
foreach(datei ${texte_mit_zeiten})
    file(READ ${QUELLE}/${datei} text)
    string(REGEX REPLACE "\\\\\\([A-Za-z][A-Za-z]" "" text "${text}") # the man page's quotes
    foreach(schwierigkeit sekunde IN ZIP_LISTS schwierigkeiten sekunden)
        if(NOT text MATCHES "${schwierigkeit}[^0-9A-Za-z]*${sekunde}[^0-9]")
            string(APPEND fehler "\n  ${datei} does not give \"${schwierigkeit}\" ${sekunde} seconds")
        endif()
    endforeach()
endforeach()
foreach(datei ${texte} ${dokumente})
    file(READ ${QUELLE}/${datei} text)
    # As read: without the man page's markup and the line breaks.
    string(REGEX REPLACE "\n\\.B[RI]? " " " text "${text}")
    string(REPLACE "\"" "" text "${text}")
    string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
    string(REPLACE " ," "," text "${text}")
    string(FIND "${text}" "${liste}" stelle)
    list(FIND texte ${datei} muss_nennen)
    if(stelle LESS 0 AND muss_nennen GREATER -1)
        string(APPEND fehler "\n  ${datei} does not say \"${liste}\"")
    endif()
    # Wherever a list of the solids begins, it names them all.
    string(REGEX MATCHALL "${erster}, ${zweiter}[^.:*]*" listen "${text}")
    foreach(gefunden ${listen})
        string(FIND "${gefunden}" "${liste}" als_satz)
        string(FIND "${gefunden}" "${aufzaehlung}" als_aufzaehlung)
        if(NOT als_satz EQUAL 0 AND NOT als_aufzaehlung EQUAL 0)
            string(APPEND fehler "\n  ${datei} says \"${gefunden}\"")
        endif()
    endforeach()
    string(REGEX MATCHALL "(Ein|Zwei|Drei|Vier|Fünf|Sechs|Sieben|Acht|Neun) Rechner" zaehlungen "${text}")
    foreach(zaehlung ${zaehlungen})
        if(NOT zaehlung STREQUAL "${zahlwort} Rechner")
            string(APPEND fehler "\n  ${datei} says \"${zaehlung}\" for ${anzahl} solids")
        endif()
    endforeach()
endforeach()
if(fehler)
    message(FATAL_ERROR "The solids as the form shows them: ${liste}; the difficulties: ${schwierigkeiten} "
                        "(${sekunden} seconds).${fehler}")
endif()
message(STATUS "${liste}: named in ${texte}; ${schwierigkeiten} with ${sekunden} seconds in ${texte_mit_zeiten}")
