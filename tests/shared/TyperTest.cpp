#include "TestRegistry.h"

#include "platform/Events.h"
#include "platform/FormTimer.h"
#include "platform/RuntimeError.h"
#include "shared/General.h"
#include "shared/Typer.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <functional>
#include <memory>

class TyperTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTextEdit> box;
    int yields = 0;
    std::function<void()> onYield;

private slots:
    void init()
    {
        General::TypingDelay = 0;
        FormTimer::SetManualMode(true);
        box = std::make_unique<QTextEdit>();
        Typer::TypingTarget = box.get();
        Typer::StopTyping = false;
        yields = 0;
        onYield = nullptr;
        Events::SetYieldHook([this]() {
            ++yields;
            if (onYield)
                onYield();
        });
    }

    void cleanup()
    {
        Events::SetYieldHook(nullptr);
        Typer::TypingTarget = nullptr;
        Typer::StopTyping = true;
        box.reset();
    }

    void emptyLineTypesOneBreakAtTheCostOfTwo()
    {
        QString text;
        Typer::TypeText(text, true);
        QCOMPARE(box->toPlainText(), QStringLiteral("\n"));
        QCOMPARE(box->document()->blockCount(), 2);
        QVERIFY(text.isEmpty());
        // Carriage return and line feed each take their turn.
        QCOMPARE(yields, 2);
    }

    void linesAreTypedInYellowAndTheVariableEmptied()
    {
        QString first = QStringLiteral("Mean = 4");
        QString second = QStringLiteral("DONE.");
        Typer::TypeText(first, true);
        Typer::TypeText(second, true);
        QCOMPARE(box->toPlainText(), QStringLiteral("Mean = 4\nDONE.\n"));
        QVERIFY(first.isEmpty());
        QVERIFY(second.isEmpty());
        QCOMPARE(yields, 8 + 2 + 5 + 2);
        QTextCursor c(box->document());
        c.setPosition(3);
        QCOMPARE(c.charFormat().foreground().color(), QColor(255, 255, 0));
    }

    void stopAlreadySetRaisesBeforeTheFirstCharacter()
    {
        QString done = QStringLiteral("earlier");
        Typer::TypeText(done, true);
        Typer::StopTyping = true;
        QString text = QStringLiteral("not typed");
        try {
            Typer::TypeText(text, true);
            QFAIL("expected the STOP error");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), 101);
        }
        QCOMPARE(text, QStringLiteral("not typed"));
        QCOMPARE(box->toPlainText(), QStringLiteral("earlier\n"));
    }

    void stopDuringALineKeepsWhatWasTyped()
    {
        onYield = [this]() {
            if (yields == 3)
                Typer::StopTyping = true;
        };
        QString text = QStringLiteral("abcdef");
        QVERIFY_THROWS_EXCEPTION(RuntimeError, Typer::TypeText(text, true));
        QCOMPARE(box->toPlainText(), QStringLiteral("abc"));
        QCOMPARE(text, QStringLiteral("abcdef"));
    }

    void clickIntoTheBoxMovesTheNextCharacter()
    {
        QString first = QStringLiteral("first line");
        Typer::TypeText(first, true);
        // After "AB" the user clicks before the first character.
        onYield = [this]() {
            if (yields == 2) {
                QTextCursor c = box->textCursor();
                c.setPosition(0);
                box->setTextCursor(c);
            }
        };
        yields = 0;
        QString text = QStringLiteral("ABCD");
        Typer::TypeText(text, true);
        QCOMPARE(box->toPlainText(), QStringLiteral("Cfirst line\nABD\n"));
    }

    void lineBreaksAfterAClickStayAtTheCaret()
    {
        QString first = QStringLiteral("first");
        Typer::TypeText(first, true);
        QTextCursor c = box->textCursor();
        c.setPosition(2);
        box->setTextCursor(c);
        // The break goes in at the click, and the caret stays behind it
        // until the next other character sends it back to the end.
        QString empty;
        Typer::TypeText(empty, true);
        QString z = QStringLiteral("Z");
        Typer::TypeText(z, true);
        QString tail = QStringLiteral("T");
        Typer::TypeText(tail, false);
        QCOMPARE(box->toPlainText(), QStringLiteral("fi\nZrst\n\nT"));
    }

    void noTargetIsAnError()
    {
        Typer::TypingTarget = nullptr;
        QString text = QStringLiteral("x");
        QVERIFY_THROWS_EXCEPTION(RuntimeError, Typer::TypeText(text, true));
        QCOMPARE(text, QStringLiteral("x"));
    }
};

QF_REGISTER_TEST(TyperTest)
#include "TyperTest.moc"
