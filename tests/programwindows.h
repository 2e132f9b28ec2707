// SPDX-License-Identifier: MIT
#pragma once

#include "platformnotices.h"

#include <about.h>
#include <application.h>
#include <eingabesl.h>
#include <quorb.h>
#include <spinedit.h>
#include <stringgrid.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QObject>
#include <QTest>
#include <QTimer>

#include <functional>

#include <memory>

// The application prepared as main() prepares it, before any window exists.
struct PreparedApplication
{
    PreparedApplication() { prepareApplication(); }
};

// The program's three windows, created and wired as at start-up.
struct ProgramWindows : PreparedApplication
{
    ProgramWindows()
    {
        quorb.setOtherWindows(&options, &about);
        quorb.show();
        // Settle as a started program has: shown, framed and placed.
        if (!QTest::qWaitForWindowExposed(&quorb))
            qFatal("the main window was never shown");
        QCoreApplication::processEvents();
    }
    StringGrid *grid() const { return quorb.findChild<StringGrid *>(QStringLiteral("Matrix")); }
    QAction *menuItem(const char *name) const { return quorb.findChild<QAction *>(QString::fromLatin1(name)); }

    // One Fill of the order, the way a user starts it: a new order in the
    // order window fills through its handler; the same order again, "Füllen".
    void fill(int order) const
    {
        const QString text = QString::number(order);
        if (options.Ordnung()->text() == text)
            menuItem("Fuellen")->trigger();
        else
            options.Ordnung()->setText(text);
    }

    TQuorb quorb;
    TAboutBox about{&quorb};
    TOptions options{&quorb};
};

// The fixture of the window tests: the program's windows, new for each test.
class ProgramWindowsTest : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<ProgramWindows> windows;

    StringGrid *grid() const { return windows->grid(); }
    SpinEdit *ordnung() const { return windows->options.Ordnung(); }
    QAction *menuItem(const char *name) const { return windows->menuItem(name); }
    void fill(int order) { windows->fill(order); }

    // Runs `action`, which opens a modal error box, and returns the box's text.
    QString errorBoxTextAfter(const std::function<void()> &action)
    {
        QString text;
        QTimer::singleShot(0, this, [&text] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->icon(), QMessageBox::Critical);
            QCOMPARE(box->standardButtons(), QMessageBox::Ok);
            QCOMPARE(box->windowTitle(), QStringLiteral("Magische Quadrate"));
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        action();
        return text;
    }

private slots:
    void initTestCase() { dropOffscreenPlatformNotices(); }
    void init() { windows = std::make_unique<ProgramWindows>(); }
    void cleanup() { windows.reset(); }
};
