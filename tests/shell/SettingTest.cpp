/*
 * Checks the settings dialog: its three slider rows with their ranges and linked text boxes, how
 * typed text is parsed into a slider value, and how OK writes the sliders into General's
 * DecimalPlaces, TypingDelay and StepDelay. Each test edits one widget of a row directly and
 * compares the other. The last test opens the dialog from the main menu's settings button and
 * drives its modal loop with zero-delay single-shot timers.
 */
#include "ShellFixture.h"
#include "TestRegistry.h"

#include "shell/Setting.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

class SettingTest : public QObject
{
    Q_OBJECT
    ShellFixture fx;

private slots:
    void init() { fx.setUp(); }
    void cleanup() { fx.tearDown(); }

    void designValuesAndRanges()
    {
        Setting &s = Forms::setting();
        // Row 0 holds the decimal places, row 1 the typing speed and row 2 the step delay, judged
        // by the General values that OK writes in okApplies.
        const int mins[3] = {0, -10, 0};
        const int maxs[3] = {7, 10, 10};
        const int values[3] = {3, 2, 3};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(s.Slider1(i)->minimum(), mins[i]);
            QCOMPARE(s.Slider1(i)->maximum(), maxs[i]);
            QCOMPARE(s.Slider1(i)->value(), values[i]);
            QCOMPARE(s.Text1(i)->text(), QString::number(values[i]));
            QCOMPARE(s.Slider1(i)->objectName(), QStringLiteral("Slider1_%1").arg(i));
            // Captions and boxes are readable in full.
            QVERIFY(QFontMetrics(s.Label2(i)->font()).horizontalAdvance(s.Label2(i)->text()) <=
                    s.Label2(i)->width());
            // The box must show the widest value "-10" with 4 pixels to spare.
            QVERIFY(QFontMetrics(s.Text1(i)->font()).horizontalAdvance(QStringLiteral("-10")) <
                    s.Text1(i)->width() - 4);
        }
        QCOMPARE(s.Label1->text(), QStringLiteral("SETTINGS"));
        QCOMPARE(s.Frame1->title(), QStringLiteral("Calculation Settings"));
        QCOMPARE(s.Label3->text(), QStringLiteral("sec"));
        QCOMPARE(s.Command1->text(), QStringLiteral("OK"));
    }

    void boxFollowsSlider()
    {
        Setting &s = Forms::setting();
        s.Slider1(1)->setValue(-7);
        QCOMPARE(s.Text1(1)->text(), QStringLiteral("-7"));
        // A single step moves the slider from 3 to 4, and the box follows it just as it does after
        // setValue.
        s.Slider1(0)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(s.Text1(0)->text(), QStringLiteral("4"));
    }

    void typedText_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("shown");
        // Valid text is rounded half to even and rewritten in the box ("05" shows as "5"); text
        // that is empty, not a number or out of range leaves the slider alone and the typed text
        // in place.
        QTest::newRow("leading zero") << 2 << "05" << 5 << "5";
        QTest::newRow("fraction up") << 2 << "2.6" << 3 << "3";
        QTest::newRow("tie to even") << 2 << "2.5" << 2 << "2";
        QTest::newRow("blanks") << 0 << " 6 " << 6 << "6";
        QTest::newRow("negative") << 1 << "-3" << -3 << "-3";
        QTest::newRow("lone minus ignored") << 1 << "-" << 2 << "-";
        QTest::newRow("empty ignored") << 0 << "" << 3 << "";
        QTest::newRow("letters ignored") << 0 << "x5" << 3 << "x5";
        QTest::newRow("above range refused") << 2 << "15" << 3 << "15";
        QTest::newRow("below range refused") << 0 << "-1" << 3 << "-1";
        QTest::newRow("huge refused") << 1 << "99999999999" << 2 << "99999999999";
    }
    void typedText()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(int, slider);
        QFETCH(QString, shown);
        Setting &s = Forms::setting();
        s.Text1(row)->setText(typed);
        QCOMPARE(s.Slider1(row)->value(), slider);
        QCOMPARE(s.Text1(row)->text(), shown);
    }

    void typingMinusThreeKeystrokeByKeystroke()
    {
        Setting &s = Forms::setting();
        s.Text1(1)->clear();
        // Typing "-" first must not reset the box, or the "3" could never follow it.
        QTest::keyClicks(s.Text1(1), QStringLiteral("-3"));
        QCOMPARE(s.Slider1(1)->value(), -3);
        QCOMPARE(s.Text1(1)->text(), QStringLiteral("-3"));
        // A negative typing slider leaves TypingDelay unchanged on OK, so the 25 set just before
        // survives.
        General::TypingDelay = 25;
        s.Command1_Click();
        QCOMPARE(General::TypingDelay, int16_t(25));
    }

    void okApplies_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("typing");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("typingDelay");
        // The delay follows 5 + 5 × slider: 0 gives 5, 2 gives 15 and 10 gives 55, while the -1
        // row keeps the 40 set below.
        QTest::newRow("slowest") << 7 << 10 << 10 << 55;
        QTest::newRow("fastest") << 0 << 0 << 0 << 5;
        QTest::newRow("negative keeps delay") << 2 << -1 << 1 << 40;
        QTest::newRow("design") << 3 << 2 << 3 << 15;
    }
    void okApplies()
    {
        QFETCH(int, decimals);
        QFETCH(int, typing);
        QFETCH(int, step);
        QFETCH(int, typingDelay);
        Setting &s = Forms::setting();
        General::TypingDelay = 40;
        s.show();
        s.Slider1(0)->setValue(decimals);
        s.Slider1(1)->setValue(typing);
        s.Slider1(2)->setValue(step);
        s.Command1_Click();
        QCOMPARE(General::DecimalPlaces, int16_t(decimals));
        QCOMPARE(General::TypingDelay, int16_t(typingDelay));
        QCOMPARE(General::StepDelay, int16_t(step));
        QVERIFY(s.isHidden());
    }

    void okTakesSlidersNotRefusedText()
    {
        Setting &s = Forms::setting();
        // Nine is above row 0's maximum of 7, so the slider stays at 3 and OK applies 3, not the
        // text.
        s.Text1(0)->setText(QStringLiteral("9"));
        s.Command1_Click();
        QCOMPARE(General::DecimalPlaces, int16_t(3));
    }

    void settingButtonShowsWindowModallyAndKeepsChoices()
    {
        MainMenu &m = Forms::mainMenu();
        m.Load();
        Setting &s = Forms::setting();
        bool wasModal = false;
        // Runs inside the modal loop that Command3_Click enters, checks the dialog is visible and
        // modal, then changes the step delay and presses OK.
        QTimer::singleShot(0, &s, [&]() {
            wasModal = s.isVisible() && s.isModal();
            s.Slider1(2)->setValue(7);
            s.Command1->click();
        });
        QTimer::singleShot(5000, &s, [&]() { s.hide(); }); // never hang the run
        m.Command3_Click();
        QVERIFY(wasModal);
        QCOMPARE(General::StepDelay, int16_t(7));
        // The second opening is closed at once, without OK, to show that the slider and box still
        // hold the 7 chosen before.
        QTimer::singleShot(0, &s, [&]() { s.hide(); });
        m.Command3_Click();
        QCOMPARE(s.Slider1(2)->value(), 7);
        QCOMPARE(s.Text1(2)->text(), QStringLiteral("7"));
    }
};

QF_REGISTER_TEST(SettingTest)
#include "SettingTest.moc"
