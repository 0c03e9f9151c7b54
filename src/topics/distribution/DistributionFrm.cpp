/*
 * Builds and drives the input panel of the distributions window. buildControls creates the check
 * boxes, text boxes, option buttons and labels in design units, and resetControls returns them to
 * design state with m_resetting set, so that the click and change handlers return at once.
 * Form_Load hides the panel before the base class starts its reveal, and ShowRevealGroup then
 * shows the panel one group at a time. Ticking a datum enables its box and clears the data it
 * excludes (n and p against the rate, the table against p and the rate). updateQuestionBlock then
 * offers the questions only when the data suffice, and edits and mouse moves over Picture1 redraw
 * the example statement.
 */
#include "DistributionFrm.h"

#include "platform/CheckBox.h"
#include "platform/ClickLabel.h"
#include "platform/Colors.h"
#include "platform/FlexGrid.h"
#include "platform/Fonts.h"
#include "platform/OptionButton.h"
#include "platform/PictureBox.h"
#include "shared/EqTextControl.h"
#include "shared/FormGeometry.h"
#include "shared/InputPanel.h"

#include <QButtonGroup>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// revealEnd 16 matches the sixteen groups, steps 0 to 15, that ShowRevealGroup handles.
TopicFrm::Design design()
{
    TopicFrm::Design d;
    d.name = QStringLiteral("DistributionFrm");
    d.title = QStringLiteral("DISTRIBUTIONS");
    d.hasGrid = true;
    d.reveal = TopicFrm::Reveal::Reversible;
    d.revealInterval = 100;
    d.revealEnd = 16;
    d.revealOnLoad = true;
    return d;
}

// Our sans face runs wider than the designed one; a caption that would be cut
// off gets the room it needs (there is nothing to its right).
void fitWidth(QLabel *label)
{
    // The 4 pixels are slack beyond the text's measured advance; a label is only ever widened,
    // never narrowed.
    const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text()) + 4;
    if (label->width() < needed)
        label->resize(needed, label->height());
}

} // namespace

DistributionFrm::DistributionFrm(QWidget *parent) : TopicFrm(design(), parent)
{
    // The controls must exist before resetControls can put them into design state.
    buildControls();
    resetControls();
}

void DistributionFrm::buildControls()
{
    // The frame's panel font is too wide for the stories: five lines of some
    // fifty-five characters have to fit the panel.
    QFont storyFont(QStringLiteral("Liberation Sans Narrow"));
    storyFont.setPixelSize(12);
    Picture1->SetFont(storyFont);
    Text3->setFont(InputPanel::Font());

    static const char *const checkNames[6] = {
        "Number of attempts",
        "Probability of success",
        "Calculate probability of having Y successfull attempts",
        "Probability table:",
        "[Historical] Rate of success",
        ""};
    // Each row is left, top, width, height for FormGeometry::Place, in the order of checkNames.
    // Check1(2) and Check1(5) are only 255 wide because CalLabel and CalMeanLabel carry their
    // captions, which is also why checkNames[5] is empty.
    static const int checkPlace[6][4] = {{360, 1560, 2415, 375}, {360, 1920, 2415, 375},
                                         {360, 2640, 255, 375},  {360, 4320, 1815, 375},
                                         {360, 2280, 2415, 375}, {360, 4005, 255, 375}};
    for (int i = 0; i < 6; ++i) {
        auto *box = new CheckBox(QString::fromLatin1(checkNames[i]), this);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        InputPanel::StyleCaption(box, Colors::LightRed());
        const int *g = checkPlace[i];
        FormGeometry::Place(box, g[0], g[1], g[2], g[3]);
        // Capturing i lets the one handler know which box of the array was clicked.
        box->SetClickHandler([this, i]() { Check1_Click(i); });
        m_check1.at(i) = box;
    }

    // The tops of Text1(2), (3) and (4), which are 3000, 3720 and 3360, equal optionTop, so each y
    // box sits on the row of its option. Text1(5) shares row 2280 with the rate check box.
    static const int textPlace[6][2] = {{2880, 1560}, {2880, 1920}, {2880, 3000},
                                        {2880, 3720}, {2880, 3360}, {2880, 2280}};
    for (int i = 0; i < 6; ++i) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setFont(InputPanel::Font());
        box->setTextMargins(0, 0, 0, 0);
        FormGeometry::Place(box, textPlace[i][0], textPlace[i][1], 615, 285);
        // textChanged also fires when resetControls clears a box, which is why Text1_Change checks
        // m_resetting.
        connect(box, &QLineEdit::textChanged, this, [this, i]() { Text1_Change(i); });
        m_text1.at(i) = box;
    }

    static const char *const unitNames[3] = {"times", "%", "times/hour"};
    // The rows 1560, 1920 and 2280 put the units beside n, p and the rate.
    static const int unitPlace[3][2] = {{1560, 495}, {1920, 495}, {2280, 855}};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(QString::fromLatin1(unitNames[i]), this);
        label->setObjectName(QStringLiteral("unit_%1").arg(i));
        InputPanel::StyleCaption(label, Colors::LightRed());
        FormGeometry::Place(label, 3600, unitPlace[i][0], unitPlace[i][1], 255);
        m_unit.at(i) = label;
    }

    CalLabel = new ClickLabel(
        QStringLiteral("Calculate probability of having Y successfull attempts"), this);
    CalLabel->setObjectName(QStringLiteral("CalLabel"));
    CalLabel->SetForeColor(Colors::LightRed());
    CalLabel->setFont(InputPanel::Font());
    FormGeometry::Place(CalLabel, 600, 2730, 3735, 255);
    fitWidth(CalLabel);
    connect(CalLabel, &ClickLabel::clicked, this, &DistributionFrm::CalLabel_Click);

    WhereLabel = new QLabel(QStringLiteral("where:"), this);
    WhereLabel->setObjectName(QStringLiteral("WhereLabel"));
    InputPanel::StyleCaption(WhereLabel, Colors::LightRed());
    FormGeometry::Place(WhereLabel, 630, 3000, 975, 255);

    // The group is given ids 0 to 2, the same as the Option1 indexes, and it makes the three
    // options exclusive.
    OptionGroup = new QButtonGroup(this);
    OptionGroup->setObjectName(QStringLiteral("Option1Group"));
    static const char *const optionNames[3] = {"Y =", "Y <", "Y >"};
    static const int optionTop[3] = {3000, 3720, 3360};
    for (int i = 0; i < 3; ++i) {
        auto *option = new OptionButton(QString::fromLatin1(optionNames[i]), this);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        InputPanel::StyleCaption(option, Colors::LightRed());
        FormGeometry::Place(option, 2160, optionTop[i], 615, 255);
        OptionGroup->addButton(option, i);
        option->SetClickHandler([this, i]() { Option1_Click(i); });
        m_option1.at(i) = option;
    }

    CalMeanLabel = new ClickLabel(
        QStringLiteral("Calculate the mean (    ) and standard deviation (    )"), this);
    CalMeanLabel->setObjectName(QStringLiteral("CalMeanLabel"));
    CalMeanLabel->SetForeColor(Colors::LightRed());
    CalMeanLabel->setFont(InputPanel::Font());
    FormGeometry::Place(CalMeanLabel, 600, 4080, 3735, 255);
    fitWidth(CalMeanLabel);
    connect(CalMeanLabel, &ClickLabel::clicked, this, &DistributionFrm::CalMeanLabel_Click);

    static const char16_t *const greekLetters[2] = {u"\u03bc", u"\u03c3"};
    static const int greekPlace[2][4] = {{2085, 4035, 495, 375}, {4050, 4035, 375, 375}};
    for (int i = 0; i < 2; ++i) {
        auto *label = new QLabel(QString::fromUtf16(greekLetters[i]), this);
        label->setObjectName(QStringLiteral("greek_%1").arg(i));
        InputPanel::StyleCaption(label, Colors::LightRed());
        // The designed 12-point Symbol letters are small for their size; our face
        // is not, and at 12 points would crowd the parentheses around it.
        label->setFont(Fonts::Design(QStringLiteral("Symbol"), 10));
        const int *g = greekPlace[i];
        FormGeometry::Place(label, g[0], g[1], g[2], g[3]);
        m_greek.at(i) = label;
    }
    // This runs after fitWidth has sized CalMeanLabel, because placing the letters measures its
    // caption.
    placeGreekLetters();

    Label3 = new QLabel(QStringLiteral("Data"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    InputPanel::StyleCaption(Label3, Colors::LightRed());
    Label3->setFont(Fonts::Design(QStringLiteral("MS Sans Serif"), 12, true));
    FormGeometry::Place(Label3, 360, 1200, 1095, 255);

    Label1 = new QLabel(QStringLiteral("Enter cell value here:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    InputPanel::StyleCaption(Label1, Colors::LightRed());
    FormGeometry::Place(Label1, 360, 5640, 1575, 255);

    connect(Picture1, &PictureBox::mouseMoved, this, &DistributionFrm::Picture1_MouseMove);
}

// The Greek letters stand in the blanks of the caption "(    )"; our fonts
// are not the designed ones, so each letter is centred on its blank as drawn.
void DistributionFrm::placeGreekLetters()
{
    const QString caption = CalMeanLabel->text();
    // The second search starts past the first match, so it finds the other blank. For example, "(
    // )" first starts at index 19, so the first letter goes over the four spaces from index 20.
    const int first = caption.indexOf(QStringLiteral("(    )"));
    const int second = caption.indexOf(QStringLiteral("(    )"), first + 1);
    InputPanel::PlaceInBlanks(greek(0), CalMeanLabel, first + 1, 4);
    InputPanel::PlaceInBlanks(greek(1), CalMeanLabel, second + 1, 4);
}

void DistributionFrm::setBoxEnabled(QLineEdit *box, bool enabled)
{
    InputPanel::SetBoxEnabled(box, enabled);
}

void DistributionFrm::ResetToDesign()
{
    TopicFrm::ResetToDesign();
    resetControls();
}

void DistributionFrm::resetControls()
{
    // Every SetValue, clear and DeselectAll below would otherwise run the handlers, which act only
    // when m_resetting is false.
    m_resetting = true;
    for (int i = 0; i < 6; ++i) {
        Check1(i)->SetValue(0);
        Check1(i)->setVisible(true);
        Text1(i)->clear();
        Text1(i)->setVisible(true);
        setBoxEnabled(Text1(i), false);
    }
    // n, p and the rate are offered; the questions wait for their data, and
    // the probability table is never offered.
    Check1(0)->setEnabled(true);
    Check1(1)->setEnabled(true);
    Check1(4)->setEnabled(true);
    Check1(2)->setEnabled(false);
    Check1(3)->setEnabled(false);
    Check1(5)->setEnabled(false);
    // The options start unselected and disabled until the Y question is ticked.
    OptionButton::DeselectAll(OptionGroup);
    for (int i = 0; i < 3; ++i) {
        Option1(i)->setEnabled(false);
        Option1(i)->setVisible(true);
        unit(i)->setVisible(true);
    }
    // The question captions stay disabled until updateQuestionBlock finds enough data.
    for (QWidget *w : {static_cast<QWidget *>(CalLabel), static_cast<QWidget *>(CalMeanLabel),
                       static_cast<QWidget *>(WhereLabel), static_cast<QWidget *>(greek(0)),
                       static_cast<QWidget *>(greek(1))}) {
        w->setEnabled(false);
        w->setVisible(true);
    }
    Label1->setVisible(true);
    Label3->setVisible(true);
    setBoxEnabled(Text3, false);
    m_resetting = false;
}

void DistributionFrm::Form_Load()
{
    for (int i = 0; i <= 5; ++i) {
        Check1(i)->setVisible(false);
        Text1(i)->setVisible(false);
    }
    for (int i = 0; i <= 2; ++i)
        Option1(i)->setVisible(false);
    Label1->setVisible(false);
    Label3->setVisible(false);
    WhereLabel->setVisible(false);
    Text3->setVisible(false);
    EqText->setVisible(false);
    MSFlexGrid1->setVisible(false);
    Command3->setVisible(false);
    Command4->setVisible(false);

    // Closing False, the title black, the fade and the reveal started.
    TopicFrm::Form_Load();

    // The grid's two columns are headed Y and P(Y).
    SetUpGrid({QStringLiteral("  Y"), QStringLiteral("  P(Y)")});
}

void DistributionFrm::ShowRevealGroup(int step, bool visible)
{
    // Steps 0 to 5 each show a check box together with the text box of the same index. The later
    // steps show the options in the order 1, 0, 2, not in index order. The units, the click labels
    // and the Greek letters are hidden by no step.
    switch (step) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        Check1(step)->setVisible(visible);
        Text1(step)->setVisible(visible);
        break;
    case 6:
        Label3->setVisible(visible);
        WhereLabel->setVisible(visible);
        break;
    case 7:
        Option1(1)->setVisible(visible);
        break;
    case 8:
        Label1->setVisible(visible);
        break;
    case 9:
        Text3->setVisible(visible);
        break;
    case 10:
        Option1(0)->setVisible(visible);
        break;
    case 11:
        EqText->setVisible(visible);
        break;
    case 12:
        Option1(2)->setVisible(visible);
        break;
    case 13:
        MSFlexGrid1->setVisible(visible);
        break;
    case 14:
        Command3->setVisible(visible);
        break;
    case 15:
        Command4->setVisible(visible);
        break;
    default:
        break;
    }
}

void DistributionFrm::Check1_Click(int Index)
{
    if (m_resetting)
        return;
    // A value of 1 counts as ticked, and anything else as unticked.
    const bool ticked = Check1(Index)->Value() == 1;
    switch (Index) {
    case 0:
        // n excludes only the rate, so ticking it clears Check1(4).
        setBoxEnabled(Text1(0), ticked);
        if (ticked)
            Check1(4)->SetValue(0);
        break;
    case 1:
        // p excludes both the rate and the probability table.
        setBoxEnabled(Text1(1), ticked);
        if (ticked) {
            Check1(4)->SetValue(0);
            Check1(3)->SetValue(0);
        }
        break;
    case 4:
        // The rate belongs to Text1(5), not Text1(4), which is the "Y >" box. Ticking it clears n,
        // p and the table.
        setBoxEnabled(Text1(5), ticked);
        if (ticked) {
            Check1(0)->SetValue(0);
            Check1(1)->SetValue(0);
            Check1(3)->SetValue(0);
        }
        break;
    case 3:
        setBoxEnabled(Text3, ticked);
        if (ticked) {
            Check1(1)->SetValue(0);
            Check1(4)->SetValue(0);
        }
        break;
    case 2:
        // Unticking the Y question disables and deselects all three options and disables their y
        // boxes, Text1(2) to Text1(4).
        if (ticked) {
            for (int i = 0; i <= 2; ++i)
                Option1(i)->setEnabled(true);
        } else {
            for (int i = 0; i <= 2; ++i) {
                Option1(i)->setEnabled(false);
                Option1(i)->SetValue(false);
            }
            for (int i = 2; i <= 4; ++i)
                setBoxEnabled(Text1(i), false);
        }
        break;
    case 5:
        // The mean question changes only the question part of the example.
        ShowExampleProblem(true);
        break;
    default:
        break;
    }
    // Every tick or untick recomputes which questions are offered.
    updateQuestionBlock();
}

// The questions need their data: n and p, or a rate (or the table).
void DistributionFrm::updateQuestionBlock()
{
    const auto on = [this](int i) { return Check1(i)->Value() == 1; };
    // For example, n ticked alone gives false, so both questions are unticked and the y boxes
    // disabled. Ticking p as well makes the questions available. The rate alone, or the table
    // alone, is also enough.
    const bool available = (on(0) && on(1)) || on(4) || on(3);
    if (!available) {
        Check1(5)->SetValue(0);
        Check1(2)->SetValue(0);
        for (int i = 2; i <= 4; ++i)
            setBoxEnabled(Text1(i), false);
    }
    Check1(5)->setEnabled(available);
    Check1(2)->setEnabled(available);
    CalMeanLabel->setEnabled(available);
    greek(0)->setEnabled(available);
    greek(1)->setEnabled(available);
    CalLabel->setEnabled(available);
    WhereLabel->setEnabled(available);
}

void DistributionFrm::CalLabel_Click()
{
    // The captions act as the labels of Check1(2) and Check1(5): a click flips the tick, whether
    // it was ticked or not.
    Check1(2)->SetValue(Check1(2)->Value() != 0 ? 0 : 1);
}

void DistributionFrm::CalMeanLabel_Click()
{
    Check1(5)->SetValue(Check1(5)->Value() != 0 ? 0 : 1);
}

void DistributionFrm::Option1_Click(int Index)
{
    if (m_resetting)
        return;
    // The chosen option's y box is at Index + 2, and the y boxes of the other two options are
    // disabled.
    setBoxEnabled(Text1(Index + 2), true);
    for (int i = 0; i <= 2; ++i)
        if (i != Index)
            setBoxEnabled(Text1(i + 2), false);
}

void DistributionFrm::Text1_Change(int Index)
{
    if (m_resetting)
        return;
    // An edit in a y box (2 to 4) redraws only the questions, and an edit in any data box redraws
    // the whole statement.
    ShowExampleProblem(Index >= 2 && Index <= 4);
}

void DistributionFrm::Picture1_MouseMove()
{
    ShowExampleProblem(false);
}
