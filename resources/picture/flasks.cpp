// SPDX-License-Identifier: MIT
// Paints the info window's picture: a still life of laboratory flasks with
// coloured liquids on a wooden bench. Writes a 240 × 180 true-colour image,
// or SCALE times as large (make-flasks OUT [SCALE]);
// make-picture.sh reduces it to the 256-colour bitmap the program shows.

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

QPainterPath erlenmeyer(QPointF base, qreal width, qreal height, qreal neckWidth, qreal neckHeight)
{
    QPainterPath path;
    const qreal bodyTop = base.y() - height + neckHeight;
    path.moveTo(base.x() - neckWidth / 2, base.y() - height);
    path.lineTo(base.x() - neckWidth / 2, bodyTop);
    path.lineTo(base.x() - width / 2 + 4, base.y() - 4);
    path.quadTo(base.x() - width / 2, base.y(), base.x() - width / 2 + 6, base.y());
    path.lineTo(base.x() + width / 2 - 6, base.y());
    path.quadTo(base.x() + width / 2, base.y(), base.x() + width / 2 - 4, base.y() - 4);
    path.lineTo(base.x() + neckWidth / 2, bodyTop);
    path.lineTo(base.x() + neckWidth / 2, base.y() - height);
    path.closeSubpath();
    return path;
}

QPainterPath roundFlask(QPointF centre, qreal radius, qreal neckWidth, qreal neckHeight)
{
    QPainterPath bulb;
    bulb.addEllipse(centre, radius, radius);
    QPainterPath neck;
    neck.addRect(QRectF(centre.x() - neckWidth / 2, centre.y() - radius - neckHeight, neckWidth, neckHeight + radius));
    return bulb.united(neck);
}

QPainterPath testTube(QPointF top, qreal width, qreal height)
{
    QPainterPath path;
    path.moveTo(top);
    path.lineTo(top.x(), top.y() + height - width / 2);
    path.arcTo(QRectF(top.x(), top.y() + height - width, width, width), 180, 180);
    path.lineTo(top.x() + width, top.y());
    path.closeSubpath();
    return path;
}

// Glass, liquid below the given level, a reflection and the rim.
void paintVessel(QPainter &painter, const QPainterPath &glass, qreal liquidLevel, QColor liquid)
{
    const QRectF bounds = glass.boundingRect();

    QLinearGradient glassShade(bounds.topLeft(), bounds.topRight());
    glassShade.setColorAt(0, QColor(255, 255, 255, 70));
    glassShade.setColorAt(0.5, QColor(220, 235, 245, 25));
    glassShade.setColorAt(1, QColor(255, 255, 255, 60));
    painter.fillPath(glass, glassShade);

    QPainterPath below;
    below.addRect(QRectF(bounds.left() - 1, liquidLevel, bounds.width() + 2, bounds.bottom() - liquidLevel + 1));
    const QPainterPath fill = glass.intersected(below);
    QLinearGradient liquidShade(bounds.topLeft(), bounds.topRight());
    liquidShade.setColorAt(0, liquid.darker(160));
    liquidShade.setColorAt(0.35, liquid.lighter(125));
    liquidShade.setColorAt(1, liquid.darker(190));
    painter.fillPath(fill, liquidShade);
    painter.save();
    painter.setClipPath(glass);
    painter.setPen(QPen(liquid.lighter(150), 1));
    painter.drawLine(QPointF(bounds.left(), liquidLevel + 0.5), QPointF(bounds.right(), liquidLevel + 0.5));
    painter.restore();

    painter.setPen(QPen(QColor(235, 245, 255, 200), 1.2));
    painter.drawPath(glass);
    painter.setPen(QPen(QColor(255, 255, 255, 170), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(bounds.left() + bounds.width() * 0.22, bounds.top() + bounds.height() * 0.35),
                     QPointF(bounds.left() + bounds.width() * 0.22, bounds.bottom() - bounds.height() * 0.2));
}

void paintBubbles(QPainter &painter, QPointF from, int count, QColor colour)
{
    painter.setPen(QPen(colour.lighter(170), 0.8));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i)
        painter.drawEllipse(QPointF(from.x() + ((i * 7) % 9) - 4, from.y() - i * 6), 1.2 + (i % 3) * 0.5, 1.2 + (i % 3) * 0.5);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2 && argc != 3)
        return 2;
    // The same picture at twice the size for screens of twice the density.
    const int scale = argc == 3 ? QString::fromLocal8Bit(argv[2]).toInt() : 1;
    if (scale < 1)
        return 2;

    QImage image(240 * scale, 180 * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    QLinearGradient wall(0, 0, 0, 130);
    wall.setColorAt(0, QColor(22, 30, 62));
    wall.setColorAt(1, QColor(58, 70, 110));
    painter.fillRect(0, 0, 240, 130, wall);
    QRadialGradient lamp(QPointF(70, 30), 120);
    lamp.setColorAt(0, QColor(255, 240, 200, 90));
    lamp.setColorAt(1, QColor(255, 240, 200, 0));
    painter.fillRect(0, 0, 240, 130, lamp);

    QLinearGradient bench(0, 122, 0, 180);
    bench.setColorAt(0, QColor(140, 88, 48));
    bench.setColorAt(1, QColor(70, 40, 22));
    painter.fillRect(0, 122, 240, 58, bench);
    painter.setPen(QPen(QColor(180, 120, 70), 1));
    painter.drawLine(0, 122, 240, 122);
    painter.setPen(QPen(QColor(95, 58, 30, 120), 1));
    for (int y = 132; y < 180; y += 9)
        painter.drawLine(0, y, 240, y + 3);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawEllipse(QRectF(14, 124, 76, 10));
    painter.drawEllipse(QRectF(96, 126, 64, 9));
    painter.drawEllipse(QRectF(150, 125, 44, 8));
    painter.drawEllipse(QRectF(192, 125, 40, 7));

    paintVessel(painter, erlenmeyer(QPointF(52, 128), 72, 100, 16, 38), 82, QColor(40, 200, 90));
    paintBubbles(painter, QPointF(52, 110), 5, QColor(40, 200, 90));
    paintVessel(painter, roundFlask(QPointF(128, 104), 27, 12, 46), 98, QColor(220, 40, 60));
    paintVessel(painter, testTube(QPointF(160, 60), 16, 68), 92, QColor(40, 110, 230));
    paintVessel(painter, erlenmeyer(QPointF(211, 129), 38, 62, 10, 24), 106, QColor(250, 190, 30));
    paintVessel(painter, testTube(QPointF(180, 86), 11, 42), 104, QColor(170, 60, 210));

    painter.end();
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
