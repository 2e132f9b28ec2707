// SPDX-License-Identifier: MIT
// The baseline for start-up: a bare Qt Widgets main window with a menu bar
// and a table, nothing of quorb's own.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare window"));
    for (const char *item : {"&Option", "&Füllen", "&Info"})
        window.menuBar()->addAction(QString::fromUtf8(item));
    window.setCentralWidget(new QTableWidget(8, 8));
    window.resize(275, 242);
    window.show();
    return application.exec();
}
