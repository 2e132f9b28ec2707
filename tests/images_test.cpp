// SPDX-License-Identifier: MIT
#include <QImage>
#include <QTest>

using namespace Qt::StringLiterals;

class ImagesTest : public QObject
{
    Q_OBJECT

private slots:
    void loadWithTheirSizesAndColours_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("colours");
        QTest::newRow("main window icon") << u":/quorb.xpm"_s << QSize(32, 32) << 16;
        QTest::newRow("order window icon") << u":/options.xpm"_s << QSize(32, 32) << 16;
        QTest::newRow("info window picture") << u":/flasks.bmp"_s << QSize(240, 180) << 256;
    }

    void loadWithTheirSizesAndColours()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(int, colours);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QCOMPARE(image.colorCount(), colours);
    }

    // Yellow digits on black: the icon's pixels are black or yellow, with
    // enough yellow for nine digits.
    void mainIconShowsYellowDigitsOnBlack()
    {
        const QImage icon(u":/quorb.xpm"_s);
        int yellow = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QColor colour = icon.pixelColor(x, y);
                QVERIFY(colour == Qt::black || colour == Qt::yellow);
                yellow += colour == Qt::yellow;
            }
        }
        QVERIFY2(yellow > 9 * 8, qPrintable(QString::number(yellow)));
    }

    void orderIconIsNineWhiteSquares()
    {
        const QImage icon(u":/options.xpm"_s);
        int white = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                white += icon.pixelColor(x, y) == Qt::white;
        QCOMPARE(white, 9 * 8 * 8);
        QCOMPARE(icon.pixelColor(0, 0), QColor(Qt::black));
    }
};

QTEST_MAIN(ImagesTest)
#include "images_test.moc"
