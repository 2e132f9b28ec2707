// SPDX-License-Identifier: MIT
#include "windowplacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// A window not framed yet is expected to get the frame the last framed window got.
QMargins lastFrameSeen;

// Asked for the frame of a window that is shown but not yet mapped, Qt's X11
// platform keeps an empty frame until the window is next configured, which
// may never happen: so the frame is asked for only once the window is on screen.
bool isOnScreen(const QWidget *window)
{
    return window->windowHandle() && window->windowHandle()->isExposed();
}

bool isBetweenShowAndScreen(const QWidget *window)
{
    return window->isVisible() && !isOnScreen(window);
}

} // namespace

WindowPlacement::WindowPlacement(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

QMargins WindowPlacement::frameMargins() const
{
    if (!isOnScreen(m_window))
        return lastFrameSeen;
    const QRect frame = m_window->frameGeometry();
    const QRect client = m_window->geometry();
    lastFrameSeen = {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                     frame.bottom() - client.bottom()};
    return lastFrameSeen;
}

void WindowPlacement::centre(QSize outerSize, QSize minimumClientSize)
{
    m_outerSize = outerSize;
    m_minimumClientSize = minimumClientSize;
    m_placed = true;
    apply();
}

void WindowPlacement::apply()
{
    // Moving a window reads its frame too; this one is placed once it is on screen.
    m_waitingForFrame = isBetweenShowAndScreen(m_window);
    if (m_waitingForFrame)
        return;

    m_frame = frameMargins();
    const QSize frame(m_frame.left() + m_frame.right(), m_frame.top() + m_frame.bottom());
    const QSize client = (m_outerSize - frame).expandedTo(m_minimumClientSize);
    m_window->setFixedSize(client);

    const QSize outer = client + frame;
    const QRect screen = m_window->screen()->geometry();
    const int left = qMax(0, (screen.width() - outer.width()) / 2);
    const int top = qMax(0, (screen.height() - outer.height()) / 2);
    m_window->move(screen.topLeft() + QPoint(left, top));
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    // A placement holds until the window is hidden, so that a window shown
    // again opens where the user left it.
    if (event->type() == QEvent::Hide)
        m_placed = false;
    // A window framed in place gets no move event, but it is painted once framed.
    const bool framingEvent = event->type() == QEvent::Move || event->type() == QEvent::Resize
        || event->type() == QEvent::Show || event->type() == QEvent::Paint;
    if (framingEvent && m_placed && isOnScreen(m_window) && (m_waitingForFrame || frameMargins() != m_frame))
        QMetaObject::invokeMethod(
            this, [this] { if (m_placed) apply(); }, Qt::QueuedConnection);
    return false;
}
