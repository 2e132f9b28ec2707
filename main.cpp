// SPDX-License-Identifier: MIT
#include "about.h"
#include "application.h"
#include "eingabesl.h"
#include "quorb.h"
#include "worksheetcommand.h"

#include <QApplication>

#include <cstdio>

namespace {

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

} // namespace

int main(int argc, char *argv[])
{
    if (isWorksheetCommand(argc, argv))
        return runWorksheetCommand(argc, argv);
    if (displayMissing()) {
        std::fputs("quorb: no display to show the window on; start it in a desktop session (X11 or Wayland), "
                   "or run 'bash scripts/run.sh' in its source tree for a virtual one\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    prepareApplication();

    // Created in this order; the info and order windows stay hidden until asked for.
    TQuorb quorb;
    Quorb = &quorb;
    TAboutBox aboutBox(&quorb); // the main window is the others' transient parent
    AboutBox = &aboutBox;
    TOptions options(&quorb);
    Options = &options;

    quorb.show();
    return application.exec();
}
