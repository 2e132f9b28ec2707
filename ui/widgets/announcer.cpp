// SPDX-License-Identifier: MIT
#include "announcer.h"

#include <QTimer>

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::announce(const QString &part)
{
    if (m_parts.isEmpty())
        QTimer::singleShot(0, this, &Announcer::speak);
    m_parts.append(part);
}

void Announcer::speak()
{
    const QString line = m_parts.join(u' ');
    m_parts.clear();
    setAccessibleName(line);
    // Only a notification that appears is spoken; and only a shown window's.
    hide();
    if (window()->isVisible())
        show();
}
