// SPDX-License-Identifier: MIT
#pragma once

#include <about.h>
#include <accessibility.h>
#include <eingabesl.h>
#include <fonts.h>
#include <programinfo.h>
#include <quorb.h>

#include <QApplication>

#include <QCoreApplication>
#include <QTest>

// The program's three windows, created as at start-up and reachable through
// the globals the windows use to find each other.
struct ProgramWindows
{
    ProgramWindows()
    {
        installFontSubstitutions();
        installAccessibility();
        QApplication::setWindowIcon(programIcon());
        Quorb = &quorb;
        AboutBox = &about;
        Options = &options;
        quorb.show();
        // Settle as a started program has: shown, framed and placed.
        if (!QTest::qWaitForWindowExposed(&quorb))
            qFatal("the main window was never shown");
        QCoreApplication::processEvents();
    }
    ~ProgramWindows()
    {
        Quorb = nullptr;
        AboutBox = nullptr;
        Options = nullptr;
    }

    TQuorb quorb;
    TAboutBox about{&quorb};
    TOptions options{&quorb};
};
