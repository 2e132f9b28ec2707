#include "windowplacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

WindowPlacement::WindowPlacement(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

QMargins WindowPlacement::frameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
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
    m_frame = frameMargins(m_window);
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
    if (framingEvent && m_placed && frameMargins(m_window) != m_frame)
        QMetaObject::invokeMethod(
            this, [this] { if (m_placed) apply(); }, Qt::QueuedConnection);
    return false;
}
