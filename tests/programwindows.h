// SPDX-License-Identifier: MIT
#pragma once

#include <about.h>
#include <application.h>
#include <eingabesl.h>
#include <quorb.h>
#include <spinedit.h>
#include <stringgrid.h>

#include <QCoreApplication>
#include <QTest>

// The program's three windows, created as at start-up and reachable through
// the globals the windows use to find each other.
struct ProgramWindows
{
    ProgramWindows()
    {
        prepareApplication();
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

    StringGrid *grid() const { return quorb.findChild<StringGrid *>(QStringLiteral("Matrix")); }

    // A Fill of the order, as a step in the order window starts it.
    void fill(int order)
    {
        options.Ordnung()->setText(QString::number(order));
        quorb.FuellenClick();
    }

    TQuorb quorb;
    TAboutBox about{&quorb};
    TOptions options{&quorb};
};
