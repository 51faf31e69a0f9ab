// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// A fresh main window for each GUI test, with the program's static state reset
// and messages recorded instead of shown.
#pragma once

#include "Bedienung.h"
#include "FakeControls.h"
#include "SysUtils.h"
#include "UKalkulon.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTabWidget>
#include <QtTest>

#include <memory>

// The test platforms (offscreen; minimal under Wine) warn on every window
// they show; that says nothing about the program.
inline void StilleTestplattform()
{
    static const QtMessageHandler vorher = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.contains(QLatin1String("propagateSizeHints"))) vorher(type, context, text);
        });
}

struct TFormFixture {
    std::unique_ptr<TMessageRecorder> meldungen;
    std::unique_ptr<TKalkulon> form;

    // Everything before the form is created: the program set up, its state
    // as at start, messages recorded.
    void BereiteVor(const char* separator = ",")
    {
        StilleTestplattform();
        RichteProgrammEin();
        SetDecimalSeparator(separator);
        SetzeZustandZurueck();
        meldungen = std::make_unique<TMessageRecorder>();
    }
    // Ticks are delivered by calling Timer1Timer, so the real timer is held.
    void Oeffne(const char* separator = ",")
    {
        BereiteVor(separator);
        form = std::make_unique<TKalkulon>();
        form->Timer1->stop();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void Schliesse()
    {
        form.reset();
        meldungen.reset();
    }

    template <class T = QWidget> T* W(const char* name) const { return Finde<T>(form.get(), name); }
    QString Text(const char* name) const
    {
        if (auto* e = form->findChild<QLineEdit*>(name)) return e->text();
        return W<QLabel>(name)->text();
    }
    QStringList Zeilen() const
    {
        const QString text = W<QPlainTextEdit>("Memo1")->toPlainText();
        return text.isEmpty() ? QStringList() : text.split('\n');
    }
    void Zeige(int seite) { W<QTabWidget>("TabbedNotebook1")->setCurrentIndex(seite); }
    void Tippe(const char* feld, const QString& text) { ::Tippe(W<QLineEdit>(feld), text); }
    void Klicke(const char* knopf) { ::Klicke(W(knopf)); }
    // Types `text` into the answer field and presses Enter.
    void Antworte(const QString& text)
    {
        Tippe("Edit3", text);
        QTest::keyClick(W("Edit3"), Qt::Key_Return);
    }
    QString Loesung() const { return QString::number(Rechnen.Loesung); }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i) form->Timer1Timer();
    }
    std::size_t Meldungen() const { return meldungen->messages.size(); }
};
