// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

// Qt's offscreen platform says on every resize of a fixed-size window that it
// cannot pass size hints on, and on every raise that it cannot raise. Those
// lines are dropped, so that real warnings stand out; everything else goes on
// to the test's own message handler.
inline void dropOffscreenPlatformNotices()
{
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (type == QtWarningMsg
            && (message == u"This plugin does not support propagateSizeHints()"
                || message == u"This plugin does not support raise()"))
            return;
        next(type, context, message);
    });
}
