// SPDX-License-Identifier: MIT
#include "worksheet.h"

#include <order.h>

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

constexpr qreal pointsPerInch = 72;
constexpr qreal largestCell = 64; // in points: an order 3 square stays a hand's width

// Draws the cells and the numbers in `cellOf(column, row)`, centred in the width.
template<typename CellOf>
void drawSquare(QPainter &painter, qreal top, qreal width, int N, CellOf cellOf)
{
    const qreal cell = std::min(largestCell, width / N);
    const qreal left = (width - cell * N) / 2;
    QFont font = painter.font();
    font.setPixelSize(int(cell * 0.4)); // in points, as the painter is scaled
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 0.8));
    for (int row = 1; row <= N; ++row) {
        for (int column = 1; column <= N; ++column) {
            const QRectF box(left + (column - 1) * cell, top + (row - 1) * cell, cell, cell);
            painter.drawRect(box);
            if (const auto number = cellOf(column, row))
                painter.drawText(box, Qt::AlignCenter, QString::number(*number));
        }
    }
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(QRectF(left, top, cell * N, cell * N));
}

// Title and lines of text from the top; returns where the square may start.
qreal drawHeading(QPainter &painter, qreal width, const QString &title, const QStringList &lines)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(24); // in points, as the painter is scaled
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    qreal y = 0;
    const QRectF titleBox = painter.boundingRect(QRectF(0, y, width, 200), Qt::AlignLeft | Qt::TextWordWrap, title);
    painter.drawText(titleBox, Qt::AlignLeft | Qt::TextWordWrap, title);
    y = titleBox.bottom() + 16;
    font.setPixelSize(14);
    font.setBold(false);
    painter.setFont(font);
    for (const QString &line : lines) {
        const QRectF box = painter.boundingRect(QRectF(0, y, width, 400), Qt::AlignLeft | Qt::TextWordWrap, line);
        painter.drawText(box, Qt::AlignLeft | Qt::TextWordWrap, line);
        y = box.bottom() + 10;
    }
    return y + 14;
}

} // namespace

void printWorksheet(QPagedPaintDevice *device, const LaidSquare &square)
{
    const int N = square.order;
    const QString constant = QString::number(square::magicConstant(N));
    const bool hasBlanks = !square.isComplete();

    QPainter painter(device);
    // Drawn in points, whatever the device's resolution.
    const qreal scale = device->logicalDpiX() / pointsPerInch;
    painter.scale(scale, scale);
    const qreal width = device->width() / scale;

    QStringList lines;
    if (hasBlanks) {
        lines << QStringLiteral("Name: ") + QString(40, u'_');
        lines << QStringLiteral("Ergänze die leeren Felder so, dass jede Zeile, jede Spalte und beide Diagonalen %1 ergeben.")
                     .arg(constant);
    } else {
        lines << QStringLiteral("Jede Zeile, jede Spalte und beide Diagonalen sollen %1 ergeben.").arg(constant);
    }
    qreal top = drawHeading(painter, width, QStringLiteral("Magisches Quadrat"), lines);
    drawSquare(painter, top, width, N, [&](int column, int row) { return square.at(column, row); });

    if (!hasBlanks || square.solution.empty())
        return;
    device->newPage();
    top = drawHeading(painter, width, QStringLiteral("Lösung"),
                      {QStringLiteral("Jede Zeile, jede Spalte und beide Diagonalen ergeben %1.").arg(constant)});
    drawSquare(painter, top, width, N, [&](int column, int row) {
        return std::optional(square.solution[std::size_t(row - 1) * N + std::size_t(column - 1)]);
    });
}
