// SPDX-License-Identifier: MIT
#include "directionletters.h"

#include <QPainter>

#include <algorithm>

DirectionLetters::DirectionLetters(QWidget *parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void DirectionLetters::setLetters(const QString &letters)
{
    m_letters = letters;
    updateGeometry();
    update();
}

void DirectionLetters::setCurrent(int place, const QColor &colour)
{
    m_current = place;
    m_currentColour = colour;
    update();
}

void DirectionLetters::setMarked(const QList<int> &places, const QColor &colour)
{
    m_marked = places;
    m_markedColour = colour;
    update();
}

// Room for the current letter, drawn half as large again, and its place.
QSize DirectionLetters::boxSize() const
{
    const QFontMetrics metrics(font());
    const int width = std::max(metrics.horizontalAdvance(QStringLiteral("W")) * 3 / 2,
                               metrics.horizontalAdvance(QString::number(m_letters.size())))
        + 6;
    return {width, metrics.height() * 5 / 2 + 4};
}

int DirectionLetters::perRow(int width) const
{
    return std::max(1, width / boxSize().width());
}

int DirectionLetters::heightForWidth(int width) const
{
    const int rows = (int(m_letters.size()) + perRow(width) - 1) / perRow(width);
    return std::max(1, rows) * boxSize().height();
}

QSize DirectionLetters::sizeHint() const
{
    return {boxSize().width() * int(m_letters.size()), boxSize().height()};
}

void DirectionLetters::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QSize box = boxSize();
    const int columns = perRow(width());
    const QFontMetrics metrics(font());
    // The size asked for, as a style sheet gives it, or else the size matched.
    const int pixels = font().pixelSize() > 0 ? font().pixelSize() : QFontInfo(font()).pixelSize();
    QFont large = font();
    large.setPixelSize(pixels * 3 / 2);
    large.setBold(true);
    QFont small = font();
    small.setPixelSize(std::max(8, pixels * 3 / 4));
    for (int i = 0; i < int(m_letters.size()); ++i) {
        const int place = i + 1;
        const QRect cell(QPoint((i % columns) * box.width(), (i / columns) * box.height()), box);
        const QRect letterBox(cell.left() + 1, cell.top() + 1, cell.width() - 2, metrics.height() * 3 / 2 + 2);
        if (place == m_current)
            painter.fillRect(letterBox, m_currentColour);
        else if (m_marked.contains(place))
            painter.fillRect(letterBox, m_markedColour);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(place == m_current ? large : font());
        painter.drawText(letterBox, Qt::AlignCenter, m_letters.mid(i, 1));
        painter.setFont(small);
        painter.drawText(QRect(cell.left(), letterBox.bottom(), cell.width(), cell.bottom() - letterBox.bottom()),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(place));
    }
}
