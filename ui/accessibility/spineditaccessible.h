// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class QLineEdit;
class SpinEdit;

// The spin edit's value, minimum, maximum and step, for the spin edit and
// for its field. Setting the value builds the target at once: the value is
// clamped to the range, as an arrow button's steps would end.
class SpinValue : public QAccessibleValueInterface
{
public:
    explicit SpinValue(SpinEdit *spin) : m_spin(spin) {}

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

protected:
    SpinEdit *spin() const { return m_spin; }

private:
    SpinEdit *m_spin;
};

// The spin edit as a spin button.
class SpinEditAccessible : public QAccessibleWidget, public SpinValue
{
public:
    explicit SpinEditAccessible(SpinEdit *spin);

    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;
};

// The spin edit's text field, which has the keyboard: it is a spin button
// too, with the spin edit's name and value, so that a screen reader says what
// has the focus and follows the value as it steps, as it does with a spin
// button that is one text field. While the spin edit refuses typing, the
// field is read-only to assistive technology too: its text cannot be set
// around the disabled editor.
class SpinEditorAccessible : public QAccessibleWidget,
                             public SpinValue,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface
{
public:
    explicit SpinEditorAccessible(QLineEdit *editor, SpinEdit *spin);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface, only while typing is allowed
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QLineEdit *editor() const;
    bool editable() const;
    void setTextIfEditable(const QString &text);
};
