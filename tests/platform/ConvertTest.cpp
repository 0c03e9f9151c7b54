/*
 * Checks Convert's text-to-number readers, its number-to-text writer and its RuntimeError numbers,
 * mostly through QTest data tables. In each table a row is fetched by the slot of the same name
 * without the _data suffix. The Try functions report success and fill an out value, while CSng and
 * CInt throw. One test switches the C numeric locale to one with a decimal comma, and builds that
 * locale when none is installed. It then checks that reading and writing still use a point.
 */
#include "TestRegistry.h"

#include "platform/Convert.h"
#include "platform/RuntimeError.h"

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>

class ConvertTest : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the text, whether it must be accepted and the float it must yield. The value
    // column is not looked at for rejected rows.
    void toSingle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<float>("value");
        QTest::newRow("decimal with trailing zero") << "2.50" << true << 2.5f;
        QTest::newRow("blanks around") << " 7 " << true << 7.0f;
        QTest::newRow("exponent") << "1.5e3" << true << 1500.0f;
        QTest::newRow("leading point") << ".25" << true << 0.25f;
        QTest::newRow("negative") << "-3" << true << -3.0f;
        QTest::newRow("empty") << "" << false << 0.0f;
        QTest::newRow("blank") << "   " << false << 0.0f;
        QTest::newRow("letters") << "abc" << false << 0.0f;
        QTest::newRow("trailing letters") << "12abc" << false << 0.0f;
        // 1e39 is past the largest float, about 3.4e38, so it is refused. By contrast 1e-400 below
        // is accepted as 0.
        QTest::newRow("beyond single range") << "1e39" << false << 0.0f;
        QTest::newRow("infinity word") << "inf" << false << 0.0f;
        QTest::newRow("not a number word") << "nan" << false << 0.0f;
        QTest::newRow("hexadecimal") << "0x10" << false << 0.0f;
        QTest::newRow("comma decimal") << "2,5" << false << 0.0f;
        QTest::newRow("trailing point") << "5." << true << 5.0f;
        QTest::newRow("signed leading point") << "+.5" << true << 0.5f;
        QTest::newRow("tab and line ends around") << "\t2\r\n" << true << 2.0f;
        QTest::newRow("signed exponent") << "25E-1" << true << 2.5f;
        QTest::newRow("below the smallest double") << "1e-400" << true << 0.0f;
        QTest::newRow("point alone") << "." << false << 0.0f;
        QTest::newRow("sign alone") << "-" << false << 0.0f;
        QTest::newRow("blank after sign") << "- 5" << false << 0.0f;
        QTest::newRow("two signs") << "--5" << false << 0.0f;
        QTest::newRow("two points") << "1.2.3" << false << 0.0f;
        QTest::newRow("exponent without digits") << "1e" << false << 0.0f;
        QTest::newRow("exponent sign without digits") << "1e+" << false << 0.0f;
        QTest::newRow("exponent alone") << "e5" << false << 0.0f;
        QTest::newRow("fractional exponent") << "1e5.5" << false << 0.0f;
        QTest::newRow("two numbers") << "1 2" << false << 0.0f;
        // The Arabic-Indic digit three and a leading no-break space are refused, even though
        // space, tab, CR and LF around the number are accepted.
        QTest::newRow("other script digit") << QStringLiteral("\u0663") << false << 0.0f;
        QTest::newRow("no-break space around") << QStringLiteral("\u00a07") << false << 0.0f;
        // A hundred thousand fives after "1." still read, and round to the float nearest 1.5555…,
        // which is 1.5555556f.
        QTest::newRow("long number")
            << QStringLiteral("1.") + QString(100000, QLatin1Char('5')) << true << 1.5555556f;
        QTest::newRow("long digits then a letter")
            << QString(100000, QLatin1Char('1')) + QLatin1Char('x') << false << 0.0f;
    }
    void toSingle()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(float, value);
        // out starts at -1, which no accepted row expects, so a reader that returns true without
        // writing out fails the comparison.
        float out = -1;
        QCOMPARE(Convert::TryCSng(text, out), ok);
        if (ok)
            QCOMPARE(out, value);
    }

    // Each failure throws a RuntimeError whose number tells the kind: "abc" is a type mismatch and
    // 40000 an overflow of the 16-bit integer.
    void failuresCarryTheirNumber()
    {
        try {
            Convert::CSng(QStringLiteral("abc"));
            QFAIL("no error");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), int(RuntimeError::TypeMismatch));
        }
        try {
            Convert::CInt(QStringLiteral("40000"));
            QFAIL("no error");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), int(RuntimeError::Overflow));
        }
    }

    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The result
    // must fit in int16_t, from -32768 to 32767.
    void toInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("half to even, down") << "2.5" << true << 2;
        QTest::newRow("half to even, up") << "3.5" << true << 4;
        QTest::newRow("negative half") << "-2.5" << true << -2;
        QTest::newRow("fraction") << "2.6" << true << 3;
        QTest::newRow("leading zero") << "05" << true << 5;
        QTest::newRow("largest") << "32767" << true << 32767;
        QTest::newRow("smallest") << "-32768" << true << -32768;
        QTest::newRow("too large") << "40000" << false << 0;
        // 32767.5 rounds to the even 32768, one past the largest int16_t, so it is refused even
        // though the text is below the limit.
        QTest::newRow("rounds out of range") << "32767.5" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
    }
    void toInteger()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        // TryCInt writes a 16-bit value, so out has that type and is widened to int only for the
        // comparison.
        int16_t out = 0;
        QCOMPARE(Convert::TryCInt(text, out), ok);
        if (ok)
            QCOMPARE(int(out), value);
    }

    // The 32-bit reader takes 40000, but refuses 3e9 because it is past 2147483647.
    void toLong()
    {
        int32_t out = 0;
        QVERIFY(Convert::TryCLng(QStringLiteral("40000"), out));
        QCOMPARE(out, 40000);
        QVERIFY(!Convert::TryCLng(QStringLiteral("3e9"), out));
    }

    // Floats are written with at most seven significant digits. 12345678 has eight, so it becomes
    // 1.234568E+07. Small values switch to the exponent form below 0.0001, and the exponent always
    // has a sign and at least two digits.
    void singleText_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.3 as a single") << 0.3f << "0.3";
        QTest::newRow("small") << 0.00001f << "1E-05";
        QTest::newRow("ten thousandth") << 0.0001f << "0.0001";
        QTest::newRow("eight digits") << 12345678.0f << "1.234568E+07";
        QTest::newRow("seven digits") << 1234567.0f << "1234567";
        QTest::newRow("zero") << 0.0f << "0";
        QTest::newRow("negative") << -2.5f << "-2.5";
        QTest::newRow("variance") << 2.1f << "2.1";
        QTest::newRow("whole") << 120.0f << "120";
        QTest::newRow("rounded probability") << 0.267f << "0.267";
        QTest::newRow("exponent mantissa zeros") << 1.5e-7f << "1.5E-07";
    }
    void singleText()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(Convert::Str(value), text);
    }

    // The program runs in the user's locale; where that writes 2,5 the boxes
    // still read and show 2.5.
    void pointWhateverTheLocale()
    {
        // The locale and LOCPATH are saved now and restored before any check. A failed QVERIFY or
        // a QSKIP returns at once and would otherwise leave the whole process in a comma locale.
        const QByteArray previous = std::setlocale(LC_NUMERIC, nullptr);
        const QByteArray previousPath = qgetenv("LOCPATH");
        QTemporaryDir made;
        bool comma = false;
        // setlocale returns null for a locale that is not installed, and the || stops trying names
        // after the first that works.
        for (const char *name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8"})
            comma = comma || std::setlocale(LC_NUMERIC, name);
        // The locale is built with localedef only when no named locale took.
        if (!comma && made.isValid()) {
            // A machine without such a locale installed: build one for the test.
            const int built = QProcess::execute(QStringLiteral("localedef"),
                                                {QStringLiteral("-i"), QStringLiteral("de_DE"),
                                                 QStringLiteral("-f"), QStringLiteral("UTF-8"),
                                                 made.filePath(QStringLiteral("de_DE.UTF-8"))});
            // LOCPATH makes the C library look for locales in the temporary folder, where
            // localedef wrote de_DE.UTF-8.
            qputenv("LOCPATH", made.path().toLocal8Bit());
            comma = built == 0 && std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        }
        // A locale that loaded but still writes a point cannot show anything, so it counts as not
        // found.
        comma = comma && std::localeconv()->decimal_point == QByteArray(",");
        float read = 0;
        // All conversions run while the comma locale is active. Their results are only checked
        // after it is restored.
        const bool pointRead = Convert::TryCSng(QStringLiteral("2.5"), read);
        const bool commaRead = Convert::TryCSng(QStringLiteral("2,5"), read) && read == 2.5f;
        const QString shown = Convert::Str(2.5f);
        const QString shownSmall = Convert::Str(1.5e-7f);
        // Restore first, so that the skip or a failed check below never leaves the changed locale
        // behind.
        std::setlocale(LC_NUMERIC, previous.constData());
        if (previousPath.isNull())
            qunsetenv("LOCPATH");
        else
            qputenv("LOCPATH", previousPath);
        // Without a comma locale the test cannot show anything, so it is skipped rather than
        // passed.
        if (!comma)
            QSKIP("no locale with a decimal comma here, and none could be built");
        QVERIFY(pointRead);
        QCOMPARE(read, 2.5f);
        QVERIFY(!commaRead);
        QCOMPARE(shown, QStringLiteral("2.5"));
        QCOMPARE(shownSmall, QStringLiteral("1.5E-07"));
    }

    // Doubles are written with up to fifteen significant digits. At 1e15 the writer switches to
    // the exponent form, and one third shows fifteen threes.
    void doubleText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("factorial 6") << 6.0 << "6";
        QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
        // 1e15 has sixteen digits written out, one more than fits, so it takes the exponent form.
        QTest::newRow("from 1E15 on") << 1e15 << "1E+15";
        QTest::newRow("20 factorial") << 2432902008176640000.0 << "2.43290200817664E+18";
        QTest::newRow("one third") << 1.0 / 3.0 << "0.333333333333333";
    }
    void doubleText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(Convert::Str(value), text);
    }
};

// Adds the class to the list that TestMain runs.
QF_REGISTER_TEST(ConvertTest)
#include "ConvertTest.moc"
