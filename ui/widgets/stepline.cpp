// SPDX-License-Identifier: MIT
#include "stepline.h"

#include <QAccessible>

void StepLine::showStep(const QString &text, int step, int steps)
{
    setText(text);
    setAccessibleName(text); // first: the value's change has the reader read the name
    m_steps = steps;
    if (step == m_step)
        return;
    m_step = step;
    QAccessibleValueChangeEvent changed(this, step);
    QAccessible::updateAccessibility(&changed);
}
