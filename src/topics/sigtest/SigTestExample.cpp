// The example statement of the significance-test window: a textbook exercise
// about a chemical plant rebuilt from the student's own figures, and the
// question that asks for the test at the chosen level. The main menu's engine
// types them into Picture1.

#include "SigTestFrm.h"

#include "platform/CheckBox.h"
#include "platform/Convert.h"
#include "platform/PictureBox.h"
#include "shared/ExampleText.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <exception>

namespace {

const QString CR = QStringLiteral("\r");

} // namespace

void SigTestFrm::ShowExampleProblem(bool questionOnly)
{
    QString u0 = QStringLiteral("0");
    QString n = QStringLiteral("0");
    QString y = QStringLiteral("0");
    QString s = QStringLiteral("0");
    QString level = QStringLiteral("0");
    bool table = false;

    ExampleText::Guarded([&] { ExampleText::NumberInto(u0, Text1(2)->text()); });
    ExampleText::Guarded([&] { ExampleText::NumberInto(n, Text1(6)->text()); });
    ExampleText::Guarded([&] { table = Check1(3)->Value() == 1; });
    if (!table) {
        ExampleText::Guarded([&] { ExampleText::NumberInto(y, Text1(0)->text()); });
        ExampleText::Guarded([&] { ExampleText::NumberInto(s, Text1(1)->text()); });
    }

    QString statement =
        QStringLiteral("Ex 4.21: The product visosity in a chemical plant") + CR +
        QStringLiteral("has a target value of ~") + u0 + QStringLiteral("~. Production personal") +
        CR + QStringLiteral("use a viscosity measurement for each 12-hour") + CR +
        QStringLiteral("batch to monitor this process. These are the") + CR +
        QStringLiteral("viscosities for the past ~") + n + QStringLiteral("~ batches.");
    if (!table)
        statement +=
            QStringLiteral("[mean=~") + y + QStringLiteral("~,SD=~") + s + QStringLiteral("~]");

    ExampleText::Guarded([&] { ExampleText::NumberInto(level, AlphaCombo->currentText()); });
    const int questionCount = 0;
    const QString question = QString(QChar(u'a' + questionCount)) +
                             QStringLiteral(". Conduct the most appropriate hypothesis test ") +
                             CR + QStringLiteral("using a ~") + level +
                             QStringLiteral("~ significance level.") + CR;

    if (!questionOnly)
        fitStoryFont(statement);

    ExampleText::Guarded(
        [&] { ExampleText::HandOver(Picture1, statement, question, questionOnly); });
}

void SigTestFrm::fitStoryFont(const QString &statement)
{
    QString shown = statement;
    shown.remove(QLatin1Char('~'));
    const QStringList lines = shown.split(CR);
    const int room = Picture1->width() - 2;
    QFont font = StoryFont(StoryPixels);
    for (int pixels = StoryPixels; pixels >= 8; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString &line : lines)
            widest = qMax(widest, metrics.horizontalAdvance(line));
        if (widest <= room)
            break;
    }
    Picture1->SetFont(font);
}

QFont SigTestFrm::StoryFont(int pixels)
{
    // The frame's panel font is too wide for the story: five lines of some
    // fifty characters have to fit the panel.
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setPixelSize(pixels);
    return font;
}
