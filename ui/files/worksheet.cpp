// SPDX-License-Identifier: MIT
#include "worksheet.h"

#include <levelnames.h>
#include <order.h>

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

constexpr qreal pointsPerInch = 72;
constexpr qreal largestCell = 64; // in points: an order 3 square stays a hand's width

// Draws the cells and the numbers in `cellOf(column, row)`, centred in the
// width; those `bold(column, row)` names in bold.
template<typename CellOf, typename Bold>
void drawSquare(QPainter &painter, qreal top, qreal width, int N, CellOf cellOf, Bold bold)
{
    const qreal cell = std::min(largestCell, width / N);
    const qreal left = (width - cell * N) / 2;
    QFont font = painter.font();
    font.setPixelSize(int(cell * 0.4)); // in points, as the painter is scaled
    QFont boldFont = font;
    boldFont.setBold(true);
    painter.setPen(QPen(Qt::black, 0.8));
    for (int row = 1; row <= N; ++row) {
        for (int column = 1; column <= N; ++column) {
            const QRectF box(left + (column - 1) * cell, top + (row - 1) * cell, cell, cell);
            painter.drawRect(box);
            painter.setFont(bold(column, row) ? boldFont : font);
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
    // Printers cannot print to the paper's edge.
    device->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);

    QPainter painter(device);
    // Drawn in points, whatever the device's resolution.
    const qreal scale = device->logicalDpiX() / pointsPerInch;
    painter.scale(scale, scale);
    const qreal width = device->width() / scale;

    // What ties a key to its sheet; it begins with "Blatt", so that a reader
    // can tell its numbers from the squares'.
    QString sheet;
    if (square.making) {
        sheet = QStringLiteral("Blatt: Ordnung %1, Stufe %2, Startwert %3")
                    .arg(N)
                    .arg(QString::fromUtf8(levelName(square.making->level)))
                    .arg(square.making->seed);
    }
    QStringList lines;
    if (hasBlanks) {
        lines << QStringLiteral("Name: ") + QString(40, u'_');
        lines << QStringLiteral("Ergänze die leeren Felder so, dass jede Zeile, jede Spalte und beide Diagonalen %1 ergeben.")
                     .arg(constant);
        lines << QStringLiteral("Jede Zahl von 1 bis %1 kommt genau einmal vor.").arg(N * N);
        if (!sheet.isEmpty())
            lines << sheet;
    } else {
        lines << QStringLiteral("Jede Zeile, jede Spalte und beide Diagonalen sollen %1 ergeben.").arg(constant);
    }
    qreal top = drawHeading(painter, width, QStringLiteral("Magisches Quadrat"), lines);
    const auto plain = [](int, int) { return false; };
    drawSquare(painter, top, width, N, [&](int column, int row) { return square.at(column, row); }, plain);

    if (!hasBlanks || square.solution.empty())
        return;
    device->newPage();
    lines = {QStringLiteral("Jede Zeile, jede Spalte und beide Diagonalen ergeben %1.").arg(constant),
             QStringLiteral("Fett: die Zahlen, die zu finden waren.")};
    if (!sheet.isEmpty())
        lines << sheet;
    top = drawHeading(painter, width, QStringLiteral("Lösung"), lines);
    drawSquare(
        painter, top, width, N,
        [&](int column, int row) {
            return std::optional(square.solution[std::size_t(row - 1) * N + std::size_t(column - 1)]);
        },
        [&](int column, int row) { return !square.at(column, row); });
}
