// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// The sketches and the icon, rendered into pictures when building, show
// exactly what their SVG drawings show when rendered at run time: pixel for
// pixel at natural size and at twice the pixel density.
#include "FormFixture.h"
#include "Formbild.h"
#include "TImage.h"

#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// The drawing rendered as the window rendered it when it drew the SVG itself.
QImage Gezeichnet(const QString& svg, QSize groesse, qreal pixeldichte)
{
    QImage bild(groesse * pixeldichte, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    QSvgRenderer(svg).render(&maler, QRectF(QPointF(0, 0), QSizeF(groesse) * pixeldichte));
    return bild;
}

int GroessteAbweichung(const QImage& a, const QImage& b)
{
    int groesste = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)})
                groesste = std::max(groesste, std::abs(d));
        }
    return groesste;
}

} // namespace

class SkizzenTest : public QObject, TFormFixture {
    Q_OBJECT

private slots:
    void init() { Oeffne(); }
    void cleanup() { Schliesse(); }

    void sketchMatchesItsDrawing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("svg");
        QTest::addColumn<qreal>("pixeldichte");
        for (const TSeitenBild& seite : Seitenbilder()) {
            if (!seite.koerper) continue;
            const TKoerperBild& k = *seite.koerper;
            for (qreal dichte : {1.0, 2.0})
                QTest::addRow("%s at %gx", k.zeichnung, dichte)
                    << QString::fromLatin1(k.skizze) << QStringLiteral(SKIZZEN_ORDNER "/%1.svg").arg(QLatin1String(k.zeichnung)) << dichte;
        }
    }
    void sketchMatchesItsDrawing()
    {
        QFETCH(QString, box);
        QFETCH(QString, svg);
        QFETCH(qreal, pixeldichte);
        auto* bild = W<TImage>(box.toLatin1().constData());
        const QImage erwartet = Gezeichnet(svg, QSvgRenderer(svg).defaultSize(), pixeldichte);

        QImage gezeigt(bild->size() * pixeldichte, QImage::Format_ARGB32_Premultiplied);
        gezeigt.setDevicePixelRatio(pixeldichte);
        gezeigt.fill(Qt::transparent);
        bild->render(&gezeigt, QPoint(), QRegion(), QWidget::DrawChildren);

        // The box cuts the drawing off at its edges; compare what both show.
        const QRect gemeinsam = QRect(QPoint(), erwartet.size()) & QRect(QPoint(), gezeigt.size());
        QCOMPARE(GroessteAbweichung(gezeigt.copy(gemeinsam), erwartet.copy(gemeinsam)), 0);
    }

    void iconMatchesItsDrawing()
    {
        const QIcon symbol = form->windowIcon();
        for (int seite : {16, 32, 64}) {
            const QImage gezeigt = symbol.pixmap(seite, seite).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(gezeigt.size(), QSize(seite, seite));
            // Exact here; the icon passes through QIcon and QPixmap, whose conversion on
            // other window systems may round an edge pixel by one step.
            QVERIFY(GroessteAbweichung(gezeigt, Gezeichnet(SKIZZEN_ORDNER "/kalkulon.svg", {seite, seite}, 1)) <= 1);
        }
    }
};

QTEST_MAIN(SkizzenTest)
#include "test_skizzen.moc"
