#include "TImage.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setSource(const QString& source)
{
    FSource = source;
    FRenderer.load(source);
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    FRenderer.render(&painter, QRectF(QPointF(0, 0), naturalSize()));
}
