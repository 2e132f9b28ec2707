// SPDX-License-Identifier: MIT
#include "windowcolours.h"

#include <QPalette>
#include <QWidget>

void useProgramColours(QWidget *window)
{
    QPalette colours = window->palette();
    colours.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
    colours.setColor(QPalette::WindowText, Qt::white);
    window->setPalette(colours);
    window->setAutoFillBackground(true);
}
