// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>

class QWidget;

// Sizes a fixed-size window by its outer size, frame included, and centres
// the frame on the screen (neither coordinate below 0). The frame's extent
// is only known once the window manager has framed the window, so a
// placement is made again whenever the frame turns out different.
class WindowPlacement : public QObject
{
    Q_OBJECT

public:
    explicit WindowPlacement(QWidget *window);

    // The client area never shrinks below minimumClientSize, whatever the frame takes.
    // Called before the window is shown, the window opens in place.
    void centre(QSize outerSize, QSize minimumClientSize);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();
    QMargins frameMargins() const;

    QWidget *m_window;
    QSize m_outerSize;
    QSize m_minimumClientSize;
    QMargins m_frame;
    bool m_placed = false;
    bool m_waitingForFrame = false;
};
