/*
 * Tests the solution frame of EqTextControl. It checks the frame's layout, Save... through a save
 * handler, Print through a printer handler that writes a PDF file, Copy, paste, Tab and a write
 * that fails at a file-size limit. PDFs are read back with pdfinfo, pdftotext and pdftoppm.
 * initTestCase installs the handlers once. They record each message and offered name and return
 * nextSaveName and saveAccepted, which the tests set before each click. init builds a new host and
 * control for every test, and all files go into one temporary folder.
 */
#include "TestRegistry.h"

#include "platform/CommonDialog.h"
#include "platform/Events.h"
#include "platform/MessageBox.h"
#include "platform/ProcessSignals.h"
#include "shared/EqTextControl.h"
#include "shared/General.h"
#include "shared/Print.h"
#include "shared/Typer.h"
#include "shell/Forms.h"
#include "shell/MainMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives a marker rather than empty bytes, so it cannot match an
// expected empty content.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

// PDF text extraction changes line breaks and spacing, so printed and typed text are compared only
// by their other characters.
QString withoutBlanks(QString s)
{
    return s.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The text of a PDF file, as a reader takes it out.
QString pdfText(const QString &file)
{
    // If pdftotext cannot run, no output is read and the caller's comparison fails.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput());
}

// A solution typed the way the typewriter does it: yellow, in the box's font.
void fillYellow(QTextEdit *box, const QString &text)
{
    // Clearing first makes the text replace whatever an earlier step typed. The yellow (255, 255,
    // 0) is what the paste and print tests later check against.
    box->clear();
    QTextCharFormat yellow;
    yellow.setForeground(QColor(255, 255, 0));
    QTextCursor c(box->document());
    c.insertText(text, yellow);
}

} // namespace

class EqTextControlTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> host;
    EqTextControl *eq = nullptr;
    // One folder serves the whole class, so each test uses its own file names.
    QTemporaryDir dir;
    QStringList messages;
    QStringList offeredNames;
    // The name the save handler hands back as if the user had typed it.
    QString nextSaveName;
    // Whether the save handler reports the dialog as accepted. init resets it to true.
    bool saveAccepted = true;

    // Full path of a file inside the temporary folder.
    QString path(const QString &name) const { return dir.filePath(name); }

    // Prints through the Print command into a PDF and returns its text.
    QString printToPdf(const QString &file, int *pages)
    {
        // The handler stands in for the printer dialog. It points the printer at a PDF file and
        // returns true, as if the user pressed OK.
        CommonDialogBox::SetPrinterHandler([file](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return true;
        });
        eq->printCommand->click();
        CommonDialogBox::SetPrinterHandler(nullptr);
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {file});
        info.waitForFinished();
        const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
        // pdfinfo prints a line such as "Pages: 3". Without one the page count is -1, which no
        // test expects.
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(infoText);
        *pages = m.hasMatch() ? m.captured(1).toInt() : -1;
        return pdfText(file);
    }

    // The pages of a PDF file as a reader draws them, at dpi dots per inch.
    QList<QImage> renderPages(const QString &pdf, int dpi) const
    {
        // pdftoppm names its images after the prefix plus a page number, so only this PDF's pages
        // match the pattern below.
        const QString prefix = QFileInfo(pdf).completeBaseName();
        QProcess pdftoppm;
        pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi),
                                                    QStringLiteral("-png"), pdf, path(prefix)});
        pdftoppm.waitForFinished();
        QList<QImage> pages;
        // The images are sorted by name, which puts the pages in order.
        for (const QString &png :
             QDir(dir.path())
                 .entryList({prefix + QStringLiteral("-*.png")}, QDir::Files, QDir::Name))
            pages << QImage(path(png));
        return pages;
    }

private slots:
    // Runs once before all the tests, so the handlers hold for every test in the class.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Each message box only records its text and answers Ok.
        MessageBox::SetHandler([this](const QString &text, MessageBox::Buttons, const QString &) {
            messages << text;
            return MessageBox::Ok;
        });
        // The handler records the name the dialog offers, swaps in nextSaveName and returns
        // saveAccepted.
        CommonDialogBox::SetSaveHandler([this](QString &fileName) {
            offeredNames << fileName;
            fileName = nextSaveName;
            return saveAccepted;
        });
    }

    void cleanupTestCase()
    {
        CommonDialogBox::SetSaveHandler(nullptr);
        CommonDialogBox::SetPrinterHandler(nullptr);
        MessageBox::SetHandler(nullptr);
        // The Save command reaches Forms::mainMenu, as the save test shows, so the forms it
        // creates are destroyed once all tests are done.
        Forms::DestroyAll();
    }

    void init()
    {
        host = std::make_unique<QWidget>();
        eq = new EqTextControl(host.get());
        // The control's size at design time, on which the child geometries checked below depend.
        eq->setGeometry(344, 184, 265, 209);
        messages.clear();
        offeredNames.clear();
        saveAccepted = true;
    }

    void cleanup() { host.reset(); }

    void layoutFollowsTheDesign()
    {
        host->show();
        QCOMPARE(eq->Frame1->title(), QStringLiteral("Solution"));
        QCOMPARE(eq->printCommand->geometry(), QRect(80, 8, 33, 17));
        QCOMPARE(eq->copyCommand->geometry(), QRect(120, 8, 33, 17));
        QCOMPARE(eq->Command1->geometry(), QRect(160, 8, 41, 17));
        QCOMPARE(eq->TextBox()->geometry(), QRect(8, 32, 249, 169));
        QCOMPARE(eq->TextBox(), eq->Text);
        // A larger control makes only the frame larger.
        eq->resize(400, 300);
        QCOMPARE(eq->Frame1->geometry(), QRect(0, 0, 400, 300));
        QCOMPARE(eq->TextBox()->geometry(), QRect(8, 32, 249, 169));
    }

    // Command1 is the Save... command.
    void saveWritesPlainText()
    {
        fillYellow(eq->TextBox(), QStringLiteral("Mean = 2.5\nσ = 1.2\nDONE.\n"));
        nextSaveName = path(QStringLiteral("solution"));
        // The name was typed without an extension, so the file is expected at solution.txt.
        eq->Command1->click();
        // The default extension is added to a name typed without one.
        QCOMPARE(readAll(path(QStringLiteral("solution.txt"))),
                 QStringLiteral("Mean = 2.5\nσ = 1.2\nDONE.\n").toUtf8());
        QVERIFY(messages.isEmpty());
        // The save dialog's default extension lives on the main menu's CommonDialog.
        QCOMPARE(Forms::mainMenu().CommonDialog.DefaultExt, QStringLiteral("txt"));

        // The dialog offers the name used last.
        nextSaveName = path(QStringLiteral("second.txt"));
        // The second save must offer the full path of the first, with the added extension.
        eq->Command1->click();
        QCOMPARE(offeredNames.last(), path(QStringLiteral("solution.txt")));
        QVERIFY(QFile::exists(path(QStringLiteral("second.txt"))));
    }

    // A cancelled dialog must create no file and show no message.
    void cancelledSaveWritesNothingAndSaysNothing()
    {
        fillYellow(eq->TextBox(), QStringLiteral("text"));
        nextSaveName = path(QStringLiteral("cancelled.txt"));
        // The handler still sets a name, so a file at that path would show that the save ran
        // despite the cancel.
        saveAccepted = false;
        eq->Command1->click();
        QVERIFY(!QFile::exists(path(QStringLiteral("cancelled.txt"))));
        QVERIFY(messages.isEmpty());
    }

    // The folder does not exist, so the write fails. Exactly one message must name the path.
    void failedSaveIsReported()
    {
        fillYellow(eq->TextBox(), QStringLiteral("text"));
        nextSaveName = path(QStringLiteral("no such folder/solution.txt"));
        eq->Command1->click();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(nextSaveName), qPrintable(messages.first()));
        QVERIFY(!QFile::exists(nextSaveName));
    }

    // Save and print are tried under the limit, and print also without it to show that a whole PDF
    // does get written.
    void writePastTheFileSizeLimitFailsAndTheProgramLives_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("limited");
        QTest::newRow("Save...") << "save" << true;
        QTest::newRow("Print to a PDF file") << "print" << true;
        QTest::newRow("Print to a PDF file, no limit") << "print" << false;
    }

    // Under a file-size limit (ulimit -f 1) the write fails part way; the
    // command reports it, the file that was there stays, no half-written
    // file is left, and the program lives on. Without the limit the same
    // print replaces the file with a whole PDF. The command runs in a child
    // that has set up the signal as the program does at start-up, so that a
    // death by the limit's signal shows here as a failure rather than ending
    // the tests.
    void writePastTheFileSizeLimitFailsAndTheProgramLives()
    {
        // Each row states which command runs and whether the child sets the limit.
        QFETCH(QString, command);
        QFETCH(bool, limited);
        // The target already exists with other content, so the test can show that a failed write
        // leaves it intact.
        const QString target =
            path(command == QLatin1String("save") ? QStringLiteral("existing.txt")
                                                  : QStringLiteral("existing.pdf"));
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("the earlier solution\n");
        }
        QString solution;
        // 27 lines of 41 ASCII characters, 1107 bytes, is past the 1024-byte limit set in the
        // child.
        while (solution.size() < 1100)
            solution += QStringLiteral("P(y = 3) = C(n, y)p^(y).q^(n-y) = 0.2508\n");
        fillYellow(eq->TextBox(), solution);
        nextSaveName = target;
        CommonDialogBox::SetPrinterHandler([target](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(target);
            return true;
        });

        // After fork the child's messages list is its own copy, so the child sends its count and
        // text back through this pipe.
        int report[2];
        QCOMPARE(pipe(report), 0);
        // The click runs in the child, so a death by SIGXFSZ ends only the child.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(report[0]);
            // SIGXFSZ is put back to its default action, which ends the process. The child then
            // survives only if FailWritesPastFileSizeLimit changes that.
            std::signal(SIGXFSZ, SIG_DFL);
            ProcessSignals::FailWritesPastFileSizeLimit();
            if (limited) {
                rlimit small{};
                getrlimit(RLIMIT_FSIZE, &small);
                // RLIMIT_FSIZE is counted in bytes. Only the soft limit is lowered, and the hard
                // limit keeps its value.
                small.rlim_cur = 1024;
                setrlimit(RLIMIT_FSIZE, &small);
            }
            (command == QLatin1String("save") ? eq->Command1 : eq->printCommand)->click();
            // The report is the message count, a newline, then all messages joined by spaces.
            const QByteArray said =
                QString::number(messages.size()).toUtf8() + '\n' + messages.join(' ').toUtf8();
            const ssize_t written = ::write(report[1], said.constData(), said.size());
            // _exit ends the child without running the destructors and exit handlers of the Qt
            // state it copied. The exit status is 0 only if the whole report went into the pipe.
            _exit(written == said.size() ? 0 : 1);
        }
        ::close(report[1]);
        QByteArray said;
        char buffer[512];
        // The loop reads until end of file. That comes once the child exits, because the parent
        // closed its own write end first.
        for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
            said.append(buffer, n);
        ::close(report[0]);
        int status = 0;
        // waitpid collects the child, so its status shows whether it ended normally.
        QCOMPARE(waitpid(child, &status, 0), child);
        CommonDialogBox::SetPrinterHandler(nullptr);
        // A signal ending the child means the failed write killed the process instead of returning
        // an error.
        QVERIFY2(!WIFSIGNALED(status),
                 qPrintable(QStringLiteral("ended by signal %1").arg(WTERMSIG(status))));
        QCOMPARE(WEXITSTATUS(status), 0);

        // The report is read as UTF-8, the encoding the child wrote it in.
        const QString message = QString::fromUtf8(said);
        // QSaveFile's half-written file would be named after the target.
        const QString name = QFileInfo(target).fileName();
        // The folder's file names are filtered to those containing the target's name. Only the
        // target itself must be left.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).filter(name), QStringList{name});
        // Without the limit there are no messages, and the file is a complete PDF that holds the
        // typed text.
        if (!limited) {
            QCOMPARE(message, QStringLiteral("0\n"));
            const QByteArray pdf = readAll(target);
            QVERIFY(pdf.startsWith("%PDF-"));
            QVERIFY(pdf.trimmed().endsWith("%%EOF"));
            QCOMPARE(withoutBlanks(pdfText(target)), withoutBlanks(solution));
            return;
        }
        // Under the limit there is one message. It names the target in double quotes and gives the
        // system's text for a file that is too large.
        QVERIFY2(message.startsWith(QLatin1String("1\n")), qPrintable(message));
        QVERIFY2(message.contains(QLatin1Char('"') + target + QLatin1Char('"')),
                 qPrintable(message));
        QVERIFY2(message.contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
                 qPrintable(message));
        // The earlier content survives byte for byte, so the failed write did not replace or
        // shorten it.
        QCOMPARE(readAll(target), QByteArray("the earlier solution\n"));
    }

    // Copy must replace whatever was on the clipboard, even when the solution is empty.
    void copyReplacesTheClipboard_data()
    {
        QTest::addColumn<QString>("solution");
        QTest::newRow("solution") << QStringLiteral("x = 1\nDONE.\n");
        QTest::newRow("empty") << QString();
    }

    // The clipboard first gets other text, so a Copy that did nothing would leave that text and
    // fail.
    void copyReplacesTheClipboard()
    {
        QFETCH(QString, solution);
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
        fillYellow(eq->TextBox(), solution);
        eq->copyCommand->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), solution);
    }

    void pasteTakesPlainTextOnly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        // The first four rows expect the box unchanged: they offer nothing insertable, and
        // canInsertFromMimeData must say so.
        QTest::newRow("nothing offered") << "empty"
                                         << "x = 1\n";
        QTest::newRow("picture only") << "image"
                                      << "x = 1\n";
        QTest::newRow("other data only") << "binary"
                                         << "x = 1\n";
        QTest::newRow("empty text") << "empty text"
                                    << "x = 1\n";
        QTest::newRow("text") << "text"
                              << "x = 1\ny = 2\nz";
        QTest::newRow("text beside rich text") << "rich"
                                               << "x = 1\nbold";
    }

    // The box's own paste path, handed what a desktop clipboard can offer.
    void pasteTakesPlainTextOnly()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        PasteSafeTextEdit *box = eq->Text;
        fillYellow(box, QStringLiteral("x = 1\n"));
        box->moveCursor(QTextCursor::End);
        QMimeData data;
        if (kind == QLatin1String("image")) {
            data.setImageData(QImage(4, 4, QImage::Format_RGB32));
        } else if (kind == QLatin1String("binary")) {
            data.setData(QStringLiteral("application/octet-stream"), QByteArray("\0\1\2", 3));
        } else if (kind == QLatin1String("empty text")) {
            data.setText(QString());
        } else if (kind == QLatin1String("text")) {
            // The CRLF pair becomes a single paragraph break, so "y = 2\r\nz" is appended as "y =
            // 2\nz".
            data.setText(QStringLiteral("y = 2\r\nz"));
        } else if (kind == QLatin1String("rich")) {
            // With HTML and plain text both offered, only the plain "bold" is inserted. It is
            // neither bold nor red.
            data.setHtml(QStringLiteral("<b style=\"color:red\">bold</b>"));
            data.setText(QStringLiteral("bold"));
        }
        // Only the rows that change the text may report that they can insert.
        QCOMPARE(box->canInsertFromMimeData(&data), expected != QLatin1String("x = 1\n"));
        // The paste comes after "x = 1\n", where the cursor was moved.
        box->insertFromMimeData(&data);
        QCOMPARE(box->toPlainText(), expected);
        // Pasted text takes the box's own look, not the clipboard's.
        QTextCursor last(box->document());
        // The last character is the pasted one, or the typed one when nothing was pasted. Either
        // way it must be yellow.
        last.movePosition(QTextCursor::End);
        QCOMPARE(last.charFormat().foreground().color(), QColor(255, 255, 0));
        QVERIFY(last.charFormat().fontWeight() != QFont::Bold);
    }

    // Ctrl+V through the box's key handling, with a clipboard that holds
    // nothing and then one that holds text.
    void ctrlVPastesTheClipboardOrNothing()
    {
        host->show();
        PasteSafeTextEdit *box = eq->Text;
        fillYellow(box, QStringLiteral("a"));
        box->moveCursor(QTextCursor::End);
        box->setFocus();
        // An empty QMimeData offers no format at all. The clipboard takes ownership of it.
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), QStringLiteral("a"));
        // A cleared clipboard is the second empty case.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), QStringLiteral("a"));
        // Only real text gets pasted, at the end after "a".
        QGuiApplication::clipboard()->setText(QStringLiteral("bc"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), QStringLiteral("abc"));
    }

    // Tab and Shift+Tab must move the focus out of the box rather than put a tab into it.
    void tabLeavesTheBox_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("lands");
        // The widgets are told apart by objectName.
        QTest::newRow("Tab goes on to Print") << int(Qt::NoModifier) << "printCommand";
        // Nothing stands before the box in this host: the focus wraps round.
        QTest::newRow("Shift+Tab goes back") << int(Qt::ShiftModifier) << "Command1";
    }

    // Tab moves the focus out of the box, and the box still takes what is typed.
    void tabLeavesTheBox()
    {
        // Each row gives the modifier and the objectName of the widget that should get the focus.
        QFETCH(int, modifiers);
        QFETCH(QString, lands);
        host->show();
        host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host.get()));
        PasteSafeTextEdit *box = eq->Text;
        fillYellow(box, QStringLiteral("x = 1"));
        box->moveCursor(QTextCursor::End);
        box->setFocus();
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Tab, Qt::KeyboardModifiers(modifiers));
        // The key must not have added a tab to the text.
        QCOMPARE(QApplication::focusWidget()->objectName(), lands);
        QCOMPARE(box->toPlainText(), QStringLiteral("x = 1"));
        // Focus is given back to the box to show that typing still reaches it after Tab.
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("2"));
        QCOMPARE(box->toPlainText(), QStringLiteral("x = 12"));
    }

    // Copy and Save... are each run in the middle of typing.
    void longLineReadWhileTyped_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Copy") << "copy";
        QTest::newRow("Save...") << "save";
    }

    // Copy and Save... in the middle of a long line give the line as typed
    // so far, as the box shows it.
    void longLineReadWhileTyped()
    {
        QFETCH(QString, command);
        host->show();
        // With no delay the typing runs quickly, while the yield hook still runs between
        // characters.
        General::TypingDelay = 0;
        Typer::TypingTarget = eq->TextBox();
        Typer::StopTyping = false;
        QString line;
        // The line grows until it is at least 2500 characters, longer than the 2000 typed before
        // the command runs.
        for (int y = 0; line.size() < 2500; ++y)
            line += QStringLiteral("P(y = %1) + ").arg(y);
        // The test counts on one yield per typed character, so at the 2000th the box holds exactly
        // line.left(2000).
        const QString expected = line.left(2000);
        nextSaveName = path(QStringLiteral("while typing.txt"));
        QString read;
        int typed = 0;
        // The hook counts yields. On the 2000th it runs the command and reads the clipboard or the
        // saved file.
        Events::SetYieldHook([&]() {
            if (++typed != 2000)
                return;
            if (command == QLatin1String("copy")) {
                eq->copyCommand->click();
                read = QGuiApplication::clipboard()->text();
            } else {
                eq->Command1->click();
                read = QString::fromUtf8(readAll(nextSaveName));
            }
        });
        // TypeText types into Typer::TypingTarget, which is the box.
        Typer::TypeText(line, false);
        Events::SetYieldHook(nullptr);
        Typer::TypingTarget = nullptr;
        Typer::StopTyping = true;
        QCOMPARE(read, expected);
    }

    // A print must put every character on paper, once each and in order, over several pages, and
    // leave the box as it was.
    void printPutsEveryCharacterOnPaperOnceInOrder()
    {
        QString solution;
        for (int i = 1; i <= 100; ++i)
            solution += QStringLiteral("Line %1: P(y = %2) = 0.%3\n")
                            .arg(i, 3, 10, QLatin1Char('0'))
                            .arg(i)
                            .arg(i * 37 % 1000);
        fillYellow(eq->TextBox(), solution);
        // The box's HTML, colours included, is kept so the test can check that printing leaves the
        // screen as it was.
        const QString before = eq->TextBox()->toHtml();
        int pages = 0;
        const QString printed = printToPdf(path(QStringLiteral("three.pdf")), &pages);
        // A hundred lines at the printed size fill three pages.
        QCOMPARE(pages, 3);
        QCOMPARE(withoutBlanks(printed), withoutBlanks(solution));
        QVERIFY(messages.isEmpty());
        // The box on screen is as it was: yellow text, same content.
        QCOMPARE(eq->TextBox()->toHtml(), before);
    }

    // The page as it comes out: black 14 pt text one inch in from the top
    // and left edges, whatever colour the box shows on screen.
    void printedPageLooksAsDesigned()
    {
        // Two lines of four capitals give simple ink edges, from which margin, size and face are
        // measured.
        fillYellow(eq->TextBox(), QStringLiteral("HHHH\nHHHH\n"));
        int pages = 0;
        const QString pdf = path(QStringLiteral("look.pdf"));
        printToPdf(pdf, &pages);
        QCOMPARE(pages, 1);
        // 144 dots per inch: two dots to the point.
        const QList<QImage> rendered = renderPages(pdf, 144);
        QCOMPARE(rendered.size(), 1);
        const QImage page = rendered.first();
        QVERIFY(!page.isNull());

        // The scan records the leftmost, rightmost and top ink, the darkest red value and every
        // row that has ink.
        int left = page.width(), right = -1, top = page.height(), darkest = 255;
        QList<int> inkRows;
        for (int y = 0; y < page.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                // Pixels with all channels above 200 count as paper, and anything darker as ink.
                if (c.red() > 200 && c.green() > 200 && c.blue() > 200)
                    continue;
                ink = true;
                // Ink must be grey, with no channel more than 11 from blue, so yellow on screen
                // has not reached the paper.
                QVERIFY2(qAbs(c.red() - c.blue()) < 12 && qAbs(c.green() - c.blue()) < 12,
                         "printed ink is not black");
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                darkest = qMin(darkest, c.red());
            }
            if (ink)
                inkRows << y;
        }
        // The darkest ink must be near black, with red below 60.
        QVERIFY(darkest < 60);
        // At 144 dots per inch, 144 dots is the one-inch margin. The top may sit up to 18 dots
        // lower, for the gap above the capitals.
        QVERIFY2(left >= 144 && left <= 150, qPrintable(QString::number(left)));
        QVERIFY2(top >= 144 && top <= 162, qPrintable(QString::number(top)));
        // Two lines of capitals: their height and spacing give the size.
        QList<int> starts{inkRows.first()};
        // Ink rows fall into runs, one per line of text. Each gap starts a new run and gives
        // capHeight from the run before it. With rows 150–169 and 182–201, capHeight is 20 and the
        // spacing 32.
        int capHeight = 0;
        // Only the first line's height is taken, because it is set only at a gap.
        for (int i = 1; i < inkRows.size(); ++i)
            if (inkRows[i] != inkRows[i - 1] + 1) {
                capHeight = inkRows[i - 1] - starts.last() + 1;
                starts << inkRows[i];
            }
        QCOMPARE(starts.size(), 2);
        // Spacing is measured from the first row of one line to the first row of the next.
        const int spacing = starts[1] - starts[0];
        // 14 pt: capitals about 10 pt high, lines about 16 pt apart.
        QVERIFY2(capHeight >= 18 && capHeight <= 22, qPrintable(QString::number(capHeight)));
        QVERIFY2(spacing >= 30 && spacing <= 37, qPrintable(QString::number(spacing)));
        // In the full-width face, not the narrower one the box shows on
        // screen: four capitals about 40 pt wide.
        const int width = right - left + 1;
        // 40 pt is about 80 dots, so the range allows a few dots either way.
        QVERIFY2(width >= 75 && width <= 83, qPrintable(QString::number(width)));
    }

    // A print to a file is made in memory before it is written; its pages
    // are those that printing straight into the file draws.
    void printToAFileGivesThePagesOfADirectPrint()
    {
        QString solution;
        // Each row holds tabs, brackets and a percent sign, and 60 rows fill two pages.
        for (int i = 1; i <= 60; ++i)
            solution += QStringLiteral("%1\t[%2, %3)\t%4\t16.667%\n")
                            .arg(i)
                            .arg(i * 7)
                            .arg(i * 7 + 7)
                            .arg(i % 9);
        fillYellow(eq->TextBox(), solution);
        int pages = 0;
        printToPdf(path(QStringLiteral("command.pdf")), &pages);
        // The print through the command must come to two pages as well.
        QCOMPARE(pages, 2);
        QVERIFY(messages.isEmpty());
        // This printer writes straight into a file, with the same margins on all four sides.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path(QStringLiteral("direct.pdf")));
        // PrintRichText returns true when it has printed.
        QVERIFY(PrintRichText(eq->TextBox(), printer, 1440, 1440, 1440, 1440));

        const QList<QImage> direct = renderPages(path(QStringLiteral("direct.pdf")), 72);
        QCOMPARE(direct.size(), 2);
        // Rendered at 72 dpi, the two PDFs must give identical images page for page.
        QVERIFY(renderPages(path(QStringLiteral("command.pdf")), 72) == direct);
    }

    // An empty box still gives one page, with no text on it.
    void emptySolutionPrintsOnePage()
    {
        eq->TextBox()->clear();
        int pages = 0;
        const QString printed = printToPdf(path(QStringLiteral("empty.pdf")), &pages);
        QCOMPARE(pages, 1);
        QVERIFY(withoutBlanks(printed).isEmpty());
    }

    // A printer dialog that is cancelled must write no file and show no message.
    void cancelledPrinterDialogPrintsNothing()
    {
        fillYellow(eq->TextBox(), QStringLiteral("x"));
        const QString file = path(QStringLiteral("cancelled.pdf"));
        // Returning false stands for the user pressing Cancel.
        CommonDialogBox::SetPrinterHandler([file](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return false;
        });
        // The handler is reset right after the click, so later tests get the normal dialog.
        eq->printCommand->click();
        CommonDialogBox::SetPrinterHandler(nullptr);
        QVERIFY(!QFile::exists(file));
        QVERIFY(messages.isEmpty());
    }

    // With margins that leave no room, PrintRichText returns false and creates no file.
    void marginsThatLeaveNoRoomPrintNothing()
    {
        fillYellow(eq->TextBox(), QStringLiteral("x"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString file = path(QStringLiteral("nomargin.pdf"));
        printer.setOutputFileName(file);
        // Two of the four margins are 9000, which leaves no room on the page.
        QVERIFY(!PrintRichText(eq->TextBox(), printer, 9000, 1440, 9000, 1440));
        QVERIFY(!QFile::exists(file));
    }
};

// Adds the class to the list that TestMain runs.
QF_REGISTER_TEST(EqTextControlTest)
#include "EqTextControlTest.moc"
