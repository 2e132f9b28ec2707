// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class StepLine;

// The step's line as a screen reader sees it: a status bar named by the
// line, whose value is the step, from 0 to the number of steps.
class StepLineAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit StepLineAccessible(StepLine *line);

    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleValueInterface
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &) override {} // the window's controls step
    QVariant maximumValue() const override;
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    StepLine *line() const;
};
