// SPDX-License-Identifier: MIT
#include "about.h"
#include "application.h"
#include "eingabesl.h"
#include "quorb.h"
#include "worksheetcommand.h"

#include <QApplication>
#include <QList>

#include <cstdio>
#include <cstdlib>

namespace {

const char noDisplay[] = "quorb: no display to show the window on; start it in a desktop session (X11 or Wayland), "
                         "or run 'bash scripts/run.sh' in its source tree for a virtual one\n";

// Qt cannot start on X11 or Wayland without a display, and then aborts with
// the advice to reinstall the program; a user is better told what is missing.
bool displayMissing()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool needsDisplay = platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
    return needsDisplay && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

// A display that is named but not there shows only when Qt tries it, and Qt
// then ends with a fatal message. While the application starts, its messages
// wait here: a fatal one gives way to the program's own line, the others
// are passed on once it has started.
struct StartMessage
{
    QtMsgType type;
    const char *file; // Qt's context points to static text
    int line;
    const char *function;
    const char *category;
    QString text;
};
QtMessageHandler qtHandler = nullptr;
QList<StartMessage> startMessages;

void holdStartMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs(noDisplay, stderr);
        std::_Exit(1);
    }
    startMessages.append({type, context.file, context.line, context.function, context.category, text});
}

void passOnStartMessages()
{
    qInstallMessageHandler(qtHandler);
    for (const StartMessage &message : std::as_const(startMessages))
        qtHandler(message.type, QMessageLogContext(message.file, message.line, message.function, message.category),
                  message.text);
    startMessages.clear();
}

} // namespace

int main(int argc, char *argv[])
{
    if (isWorksheetCommand(argc, argv))
        return runWorksheetCommand(argc, argv);
    if (displayMissing()) {
        std::fputs(noDisplay, stderr);
        return 1;
    }
    qtHandler = qInstallMessageHandler(holdStartMessage);
    QApplication application(argc, argv);
    passOnStartMessages();
    prepareApplication();

    // Created in this order; the info and order windows stay hidden until asked for.
    TQuorb quorb;
    TAboutBox aboutBox(&quorb); // the main window is the others' transient parent
    TOptions options(&quorb);
    quorb.setOtherWindows(&options, &aboutBox);

    quorb.show();
    return application.exec();
}
