// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QKeyEvent;
class QLineEdit;
class QToolButton;

// An edit field with up and down buttons that steps a whole number between
// a minimum and a maximum. Unlike QSpinBox it never validates or reverts its
// text: with the editor disabled, typing is refused, but the Delete key may
// still shorten or empty the text, and every actual change of the text is
// reported through changed().
class SpinEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue NOTIFY rangeChanged)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue NOTIFY rangeChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(int increment READ increment WRITE setIncrement NOTIFY rangeChanged)
    Q_PROPERTY(bool editorEnabled READ editorEnabled WRITE setEditorEnabled NOTIFY editorChanged)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength NOTIFY editorChanged)

public:
    explicit SpinEdit(QWidget *parent = nullptr);

    int minValue() const { return m_minValue; }
    int maxValue() const { return m_maxValue; }
    int increment() const { return m_increment; }
    bool editorEnabled() const { return m_editorEnabled; }
    int maxLength() const;
    void setMinValue(int value);
    void setMaxValue(int value);
    void setIncrement(int increment);
    void setEditorEnabled(bool enabled);
    void setMaxLength(int length);

    // The text read as a number; a text that does not convert counts as the minimum.
    int value() const;
    void setValue(int value); // clamped to the range

    QString text() const;
    void setText(const QString &text);

    QLineEdit *editor() const { return m_edit; }
    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

signals:
    void changed(); // the text, and with it the value
    void rangeChanged();
    void editorChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void step(int delta);
    void announceValue();
    static bool isTyping(const QKeyEvent *key);

    QLineEdit *m_edit;
    QToolButton *m_up;
    QToolButton *m_down;
    int m_minValue = 0;
    int m_maxValue = 100;
    int m_increment = 1;
    bool m_editorEnabled = true;
};
