/*
 * Tests the splash form that also serves as the About box: its version text, the five-second
 * start-up timer that hands over to the main menu, reopening as a modal window owned by the menu,
 * and the website button. Modal calls are driven by zero-delay single-shot timers that run inside
 * the dialog's event loop, with a five-second timer that hides the form so a failed click cannot
 * hang the run.
 */
#include "ShellFixture.h"
#include "TestRegistry.h"

#include "shell/frmSplash.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

// Catches what the About box asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Each URL passed to open, in order, so the test can count and inspect them.
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

class SplashTest : public QObject
{
    Q_OBJECT
    ShellFixture fx;

private slots:
    void init() { fx.setUp(); }
    void cleanup() { fx.tearDown(); }

    void versionText_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("text");
        QTest::newRow("this build") << 1 << 0 << 0 << "1.00";
        QTest::newRow("two two zero") << 2 << 2 << 0 << "2.20";
        // The parts are concatenated after the dot: 2, 2 and 12 give "2.212", not "2.2.12".
        QTest::newRow("revision twelve") << 2 << 2 << 12 << "2.212";
    }
    void versionText()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, text);
        QCOMPARE(frmSplash::MakeVersionString(major, minor, revision), text);
    }

    void startUpShowsVersionAndWaits()
    {
        frmSplash &s = Forms::splash();
        QCOMPARE(s.versionLabel->text(), QStringLiteral("Version 1.00"));
        QCOMPARE(General::VersionString, QStringLiteral("1.00"));
        // The version label must be wide enough for its whole text.
        QVERIFY(s.versionLabel->sizeHint().width() <= s.versionLabel->width());
        QVERIFY(s.Command2->isHidden());
        QVERIFY(s.Command3->isHidden());
        QVERIFY(s.Timer1->Enabled());
        QCOMPARE(s.Timer1->Interval(), 5000);
    }

    void timerShowsMenuAndHidesSplash()
    {
        frmSplash &s = Forms::splash();
        s.show();
        // A single tick of the start-up timer loads and shows the menu, hides the splash and turns
        // itself off; the menu's Load sets TypingDelay to 15.
        s.Timer1->Tick();
        MainMenu &m = Forms::mainMenu();
        QVERIFY(!s.Timer1->Enabled());
        QVERIFY(m.Loaded());
        QVERIFY(m.isVisible());
        QVERIFY(!s.isVisible());
        QCOMPARE(General::TypingDelay, int16_t(15));
    }

    void aboutShowsSameBoxEachTimeAndCloses()
    {
        frmSplash &s = Forms::splash();
        s.Timer1->Tick();
        MainMenu &m = Forms::mainMenu();
        // Two rounds show the About box opens again with its buttons and version text after being
        // closed, and that the start-up timer stays off.
        for (int round = 0; round < 2; ++round) {
            bool seen = false;
            QTimer::singleShot(0, &s, [&]() {
                seen = s.isVisible() && s.isModal() && s.Command2->isVisible() &&
                       s.Command3->isVisible() &&
                       s.versionLabel->text() == QStringLiteral("Version 1.00");
                s.Command2->click();
            });
            QTimer::singleShot(5000, &s, [&]() { s.hide(); });
            m.Command2_Click();
            QVERIFY(seen);
            QVERIFY(!s.isVisible());
            QVERIFY(!s.Timer1->Enabled());
            QVERIFY(m.isVisible());
        }
    }

    void aboutBoxIsAWindowOfTheMenu()
    {
        // Made at start-up, before the menu: it must still open above it.
        frmSplash &s = Forms::splash();
        s.show();
        s.Timer1->Tick();
        MainMenu &m = Forms::mainMenu();
        QWindow *owner = nullptr;
        bool ownWindow = false;
        QTimer::singleShot(0, &s, [&]() {
            // The About box must be a separate top-level window whose transient parent is the
            // menu's window, even though it was made before the menu.
            ownWindow = s.isWindow() && s.windowHandle() != m.windowHandle();
            owner = s.windowHandle() ? s.windowHandle()->transientParent() : nullptr;
            s.Command2->click();
        });
        QTimer::singleShot(5000, &s, [&]() { s.hide(); });
        m.Command2_Click();
        QVERIFY(ownWindow);
        QVERIFY(owner);
        QCOMPARE(owner, m.windowHandle());
    }

    void closeBoxHidesLikeClose()
    {
        frmSplash &s = Forms::splash();
        s.show();
        // Closing the splash window only hides it, so its start-up timer still runs.
        QVERIFY(s.close());
        QVERIFY(!s.isVisible());
        // The start-up still hands over to the menu.
        s.Timer1->Tick();
        QVERIFY(Forms::mainMenu().isVisible());
    }

    void websiteOpensPageBesideProgram()
    {
        UrlCatcher catcher;
        // Sends file URLs to the catcher's open slot instead of the desktop, so the test sees
        // exactly which page the button asks to open.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        General::AppPath = QStringLiteral("/opt/quillfen");
        Forms::splash().Command3_Click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.urls.size(), 1);
        QVERIFY(catcher.urls[0].isLocalFile());
        // The page is about.html inside AppPath, passed as a local file URL.
        QCOMPARE(catcher.urls[0].toLocalFile(), QStringLiteral("/opt/quillfen/about.html"));
    }
};

QF_REGISTER_TEST(SplashTest)
#include "SplashTest.moc"
