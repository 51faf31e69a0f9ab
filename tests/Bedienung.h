// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Bedienung: drives the real form as a pupil does, with keys and the mouse.
// Used by the form tests, the screenshot tool and the long-drill benchmark.
#pragma once

#include <QLineEdit>
#include <QWidget>
#include <QtTest>

// The control called `name` on `form`; a missing one ends the run.
template <class T = QWidget> T* Finde(const QWidget* form, const char* name)
{
    T* w = form->findChild<T*>(QString::fromLatin1(name));
    if (!w) qFatal("no control %s", name);
    return w;
}

// Replaces the field's text by typing: focus, select all, delete, type.
inline void Tippe(QLineEdit* feld, const QString& text)
{
    feld->setFocus();
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Delete);
    QTest::keyClicks(feld, text);
}

inline void Klicke(QWidget* knopf) { QTest::mouseClick(knopf, Qt::LeftButton); }
