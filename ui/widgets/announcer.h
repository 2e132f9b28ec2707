// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// Speaks a line to a screen reader without taking the keyboard from where
// the user works: a widget too small to be seen, reported as a notification
// (accessibility.cpp) and shown anew for each line, since Orca speaks a
// notification when it appears. Qt 6.4 has no announcement event of its own.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent = nullptr);

    // The parts said during one pass of the event loop (a typed number and
    // the move to the next cell, say) are spoken as one line, in their order.
    void announce(const QString &part);
    QString lastLine() const { return accessibleName(); }

private:
    void speak();

    QStringList m_parts;
};
