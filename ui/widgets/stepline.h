// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// The line that says what a step of a construction did. While it has the
// keyboard a screen reader speaks each new line: it is reported as a status
// bar whose value is the step (accessibility.cpp), since Orca speaks the
// focused object anew when its value changes, but passes over a label's
// new name, and Qt 6.4 sends a new name without its text.
class StepLine : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    void showStep(const QString &text, int step, int steps);
    int step() const { return m_step; }
    int steps() const { return m_steps; }

private:
    int m_step = 0;
    int m_steps = 0;
};
