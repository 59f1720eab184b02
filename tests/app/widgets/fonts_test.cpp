#include "app/widgets/fonts.h"

#include <QFontInfo>
#include <QtTest>

using namespace hourvane;

Q_DECLARE_METATYPE(hourvane::FontSpec)

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void givesTheFaceSizeAndStyleAsked_data();
    void givesTheFaceSizeAndStyleAsked();
};

void FontsTest::givesTheFaceSizeAndStyleAsked_data() {
    QTest::addColumn<FontSpec>("wanted");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels"); // at 96 dpi
    QTest::newRow("sans 8.25 bold") << FontSpec{Face::Sans, 8.25, true} << "Liberation Sans" << 11;
    QTest::newRow("sans 9.75 bold underlined")
        << FontSpec{Face::Sans, 9.75, true, false, true} << "Liberation Sans" << 13;
    QTest::newRow("sans 13.5") << FontSpec{Face::Sans, 13.5} << "Liberation Sans" << 18;
    QTest::newRow("sans 24 bold") << FontSpec{Face::Sans, 24, true} << "Liberation Sans" << 32;
    QTest::newRow("serif 12 bold") << FontSpec{Face::Serif, 12, true} << "Liberation Serif" << 16;
    QTest::newRow("serif 15.75 bold italic")
        << FontSpec{Face::Serif, 15.75, true, true} << "Liberation Serif" << 21;
}

// The face the system finds for the font is the one the layout was made for,
// at the size and in the style asked.
void FontsTest::givesTheFaceSizeAndStyleAsked() {
    QFETCH(FontSpec, wanted);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    const QFont font = MakeFont(wanted);
    // One family: with fallback families Qt would sort every face of the
    // system for each font before the first paint.
    QCOMPARE(font.families(), QStringList{family});
    const QFontInfo found(font);
    QCOMPARE(found.family(), family);
    QCOMPARE(found.pixelSize(), pixels);
    QCOMPARE(found.bold(), wanted.bold);
    QCOMPARE(found.italic(), wanted.italic);
    QCOMPARE(font.underline(), wanted.underline);
}

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
