// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

// A direction string as a row of letters, each with its place beneath it,
// wrapped to the width it is given. The current letter is drawn large on a
// colour of its own; others may be marked in a colour too.
class DirectionLetters : public QWidget
{
    Q_OBJECT

public:
    explicit DirectionLetters(QWidget *parent = nullptr);

    void setLetters(const QString &letters);
    QString letters() const { return m_letters; }
    // The place of the current letter, from 1; 0 for none.
    void setCurrent(int place, const QColor &colour);
    int current() const { return m_current; }
    // Places, from 1, drawn on the colour.
    void setMarked(const QList<int> &places, const QColor &colour);
    QList<int> marked() const { return m_marked; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize boxSize() const;
    int perRow(int width) const;

    QString m_letters;
    int m_current = 0;
    QColor m_currentColour;
    QList<int> m_marked;
    QColor m_markedColour;
};
