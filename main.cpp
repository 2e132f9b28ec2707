#include "about.h"
#include "eingabesl.h"
#include "fonts.h"
#include "quorb.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorb.xpm")));
    installFontSubstitutions();

    // Created in this order; the info and order windows stay hidden until asked for.
    TQuorb quorb;
    Quorb = &quorb;
    TAboutBox aboutBox;
    AboutBox = &aboutBox;
    TOptions options;
    Options = &options;

    quorb.show();
    return application.exec();
}
