/*
 * Shows the real QMessageBox through MessageBox::Show, then presses a key in it from a zero-delay
 * timer. The timer fires inside the dialog's modal loop. The test checks that Yes is the default
 * button and that each key gives its answer.
 */
#include "TestRegistry.h"

#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The real dialog, answered from the keyboard as a user would.
class MessageBoxTest : public QObject
{
    Q_OBJECT
private slots:
    void yesNoAnswersFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        QTest::newRow("Enter takes the default, Yes")
            << int(Qt::Key_Return) << int(MessageBox::Yes);
        QTest::newRow("Escape answers No") << int(Qt::Key_Escape) << int(MessageBox::No);
    }

    void yesNoAnswersFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, answer);
        // With no handler set, Show opens the real dialog instead of a handler that only records
        // text.
        MessageBox::SetHandler(nullptr);
        QString defaultCaption;
        // Show blocks in the dialog's modal loop. This timer runs in that loop, once the box is
        // the active modal widget.
        QTimer::singleShot(0, this, [&]() {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            if (box->defaultButton())
                defaultCaption = box->defaultButton()->text().remove(QLatin1Char('&'));
            QTest::keyClick(box, Qt::Key(key));
        });
        const int result = MessageBox::Show(QStringLiteral("Exit?"), MessageBox::YesNo);
        QCOMPARE(defaultCaption, QStringLiteral("Yes"));
        QCOMPARE(result, answer);
    }
};

QF_REGISTER_TEST(MessageBoxTest)
#include "MessageBoxTest.moc"
