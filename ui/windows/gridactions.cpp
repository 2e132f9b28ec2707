// SPDX-License-Identifier: MIT
#include "gridactions.h"

QList<QKeySequence> keysFor(QKeySequence::StandardKey standard, const QList<QKeySequence> &own)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence &key : own) {
        if (!keys.contains(key))
            keys.append(key);
    }
    return keys;
}

QAction *addGridAction(QWidget *grid, QAction *action, const QString &name, const QList<QKeySequence> &keys)
{
    action->setObjectName(name);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    grid->addAction(action);
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}
