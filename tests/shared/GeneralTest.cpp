/*
 * Tests General's number rounding, MaxValue, start-up defaults, and the T-table reader and lookup.
 * Most tests go through readTable, which writes bytes to a temporary file, points TTablePath at
 * it, and runs ReadTTable. It also returns the message texts shown during the read instead of
 * letting a dialog block. General's statics are shared by every test, so a test that changes
 * DecimalPlaces sets it back to 3.
 */
#include "TestRegistry.h"

#include "platform/MessageBox.h"
#include "platform/RuntimeError.h"
#include "shared/General.h"
#include "shell/Forms.h"
#include "shell/Setting.h"

#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>

namespace {
// Writes a table file and reads it; returns the messages shown.
QStringList readTable(const QByteArray &content)
{
    // The directory and the file are deleted when dir goes out of scope, which is only after
    // ReadTTable has finished with them.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Table_T.dat"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    f.close();
    QStringList shown;
    // The handler keeps a reference to the local list, so it is removed before returning;
    // otherwise a later message would write into a list that no longer exists.
    MessageBox::SetHandler([&](const QString &text, MessageBox::Buttons, const QString &) {
        shown << text;
        return int(MessageBox::Ok);
    });
    // ReadTTable takes its file from this static, so the path must be set before the call.
    General::TTablePath = path;
    General::ReadTTable();
    MessageBox::SetHandler({});
    return shown;
}
} // namespace

class GeneralTest : public QObject
{
    Q_OBJECT
private slots:
    // The rows expect ties to round to the even neighbour (2.5 to 2, 3.5 to 4). They also expect
    // values too small for DecimalPlaces to keep one significant digit (0.00012 to 0.0001, 1.5e-20
    // to 2e-20) rather than become 0, and 1e-30 to give 0.
    void roundNum_data()
    {
        QTest::addColumn<int>("places");
        QTest::addColumn<double>("value");
        QTest::addColumn<float>("expected");
        QTest::newRow("too small for 3 places") << 3 << 0.00012 << 0.0001f;
        QTest::newRow("negative small") << 3 << -0.0004 << -0.0004f;
        QTest::newRow("zero stays zero") << 3 << 0.0 << 0.0f;
        QTest::newRow("tie down to even") << 0 << 2.5 << 2.0f;
        QTest::newRow("tie up to even") << 0 << 3.5 << 4.0f;
        QTest::newRow("ordinary") << 3 << 0.266827932 << 0.267f;
        QTest::newRow("seven places") << 7 << 1.23456789 << 1.2345679f;
        QTest::newRow("tiny needs many places") << 3 << 1.5e-20 << 2e-20f;
        QTest::newRow("below 22 places gives 0") << 3 << 1e-30 << 0.0f;
    }
    void roundNum()
    {
        QFETCH(int, places);
        QFETCH(double, value);
        QFETCH(float, expected);
        // DecimalPlaces is an int16_t static, hence the cast; it is restored so other tests keep
        // three places.
        General::DecimalPlaces = static_cast<int16_t>(places);
        QCOMPARE(General::RoundNum(value), expected);
        General::DecimalPlaces = 3;
    }

    void roundNumBeyondSingleRangeThrows()
    {
        // 1e39 is beyond the largest float (about 3.4e38), and NaN has no float value to round to;
        // both must throw instead of yielding inf or NaN.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, General::RoundNum(1e39));
        QVERIFY_THROWS_EXCEPTION(RuntimeError,
                                 General::RoundNum(std::numeric_limits<double>::quiet_NaN()));
    }

    void roundNumNearTheTopOfTheSingleRange()
    {
        General::DecimalPlaces = 3;
        // 3e38 is just inside the float range, so it still converts.
        QCOMPARE(General::RoundNum(3e38), 3e38f);
    }

    void maxValue()
    {
        QCOMPARE(General::MaxValue(-8, 0), 0);
        // Equal values give the second argument: -0 and +0 compare equal but
        // show which one came back.
        QVERIFY(!std::signbit(General::MaxValue(-0.0, 0.0)));
        QVERIFY(std::signbit(General::MaxValue(0.0, -0.0)));
        QCOMPARE(General::MaxValue(9, 2), 9);
    }

    void startUpDefaults()
    {
        // Zeroing the three values first proves StartUp sets them rather than leaving earlier
        // values in place.
        General::DecimalPlaces = 0;
        General::TypingDelay = 0;
        General::StepDelay = 0;
        // Any message StartUp shows is answered Ok at once so the test does not wait on a dialog.
        MessageBox::SetHandler([](const QString &, MessageBox::Buttons, const QString &) {
            return int(MessageBox::Ok);
        });
        General::StartUp();
        MessageBox::SetHandler({});
        QCOMPARE(General::DecimalPlaces, int16_t(3));
        QCOMPARE(General::TypingDelay, int16_t(15));
        QCOMPARE(General::StepDelay, int16_t(3));
        QVERIFY(General::TTablePath.endsWith(QLatin1String("/Table_T.dat")));
    }

    void readsRecordsOnOneLineOrSpread()
    {
        // The content mixes comma and line-break separators, blank lines, CRLF, a quoted field
        // with a leading space, and trailing whitespace. It must still give three df, level, t
        // records with no error.
        const QStringList shown =
            readTable("1,0.05,6.314\n\n2,\" 0.05\",2.92\r\n3\n0.05\n2.353\r  ");
        QVERIFY(shown.isEmpty());
        QCOMPARE(General::TTableRows, 3);
        QCOMPARE(General::LookupT(2, 0.05f), 2.92f);
        QCOMPARE(General::LookupT(3, 0.05f), 2.353f);
    }

    void readsMoreThanTwoHundredOneRecords()
    {
        QByteArray content;
        for (int df = 1; df <= 500; ++df)
            content += QByteArray::number(df) + ",0.05," + QByteArray::number(df * 0.5) + "\n";
        QVERIFY(readTable(content).isEmpty());
        QCOMPARE(General::TTableRows, 500);
        QCOMPARE(General::LookupT(500, 0.05f), 250.0f);
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Each bad file must give exactly one error message, zero rows and a 0 lookup, so a failed
        // read leaves no partial table behind.
        QTest::newRow("not a number") << QByteArray("1,0.05,6.314\n2,abc,2.92\n");
        QTest::newRow("ends inside a record") << QByteArray("1,0.05,6.314\n2,0.05\n");
        QTest::newRow("ends after a separator") << QByteArray("1,0.05,6.314\n2,0.05,");
        QTest::newRow("comma inside quotes") << QByteArray("1,0.05,\"6,314\"\n");
        QTest::newRow("beyond single range") << QByteArray("1,0.05,1e39\n");
    }
    void badFiles()
    {
        QFETCH(QByteArray, content);
        const QStringList shown = readTable(content);
        QCOMPARE(shown, QStringList{QStringLiteral("Error reading T-Table file!")});
        QCOMPARE(General::TTableRows, 0);
        QCOMPARE(General::LookupT(1, 0.05f), 0.0f);
    }

    void missingFile()
    {
        QStringList shown;
        MessageBox::SetHandler([&](const QString &text, MessageBox::Buttons, const QString &) {
            shown << text;
            return int(MessageBox::Ok);
        });
        // An unopenable path must take the same error path as bad content.
        General::TTablePath = QStringLiteral("/nonexistent/Table_T.dat");
        General::ReadTTable();
        MessageBox::SetHandler({});
        QCOMPARE(shown, QStringList{QStringLiteral("Error reading T-Table file!")});
        QCOMPARE(General::TTableRows, 0);
    }

    void lookupTakesTheFirstExactMatch()
    {
        // Two rows share df 4 and level 0.05, and the first one, 1, must win. An unknown df (0 or
        // 5) gives 0.
        readTable("4,0.05,1\n4,0.05,2\n4,0.050000001,3\n");
        QCOMPARE(General::LookupT(4, 0.05f), 1.0f);
        QCOMPARE(General::LookupT(0, 0.0), 0.0f);
        QCOMPARE(General::LookupT(5, 0.05f), 0.0f);
    }

    // The shipped table: every df 1..1000 at each level, halved single-precision
    // levels match their rows, and a few values every textbook prints.
    void shippedTable()
    {
        // The shipped file is read from the source tree and passed through readTable, so it is
        // parsed from a temporary copy.
        const QStringList shown = readTable([] {
            QFile f(QStringLiteral(QUILLFEN_SOURCE_DIR "/data/Table_T.dat"));
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }());
        QVERIFY(shown.isEmpty());
        // 7000 rows is 1000 df values times the seven levels listed below.
        QCOMPARE(General::TTableRows, 7000);
        const float levels[] = {0.1f, 0.05f, 0.025f, 0.0125f, 0.01f, 0.005f, 0.0025f};
        for (int df = 1; df <= 1000; ++df) {
            // Starting at 0 also requires the first t of each df to be positive; every later level
            // must then give a strictly larger t.
            float previous = 0;
            for (float level : levels) {
                const float t = General::LookupT(df, level);
                QVERIFY2(t > previous, qPrintable(QStringLiteral("df %1").arg(df)));
                previous = t;
            }
        }
        // Halving a float is exact, so 0.05f / 2 is the same float as 0.025f and must find the
        // same row.
        QCOMPARE(General::LookupT(10, 0.05f / 2), General::LookupT(10, 0.025f));
        QCOMPARE(General::LookupT(1, 0.05f), 6.314f);
        QCOMPARE(General::LookupT(10, 0.025f), 2.228f);
        QCOMPARE(General::LookupT(20, 0.01f), 2.528f);
        QCOMPARE(General::LookupT(30, 0.005f), 2.75f);
        QCOMPARE(General::LookupT(120, 0.1f), 1.289f);
        QCOMPARE(General::LookupT(1000, 0.05f), 1.646f);
    }
};

QF_REGISTER_TEST(GeneralTest)
#include "GeneralTest.moc"
