/*
 * Builds and drives the topic window for exponential and normal distribution exercises on top of
 * TopicFrm. The constructor builds the type frame, the data frame and the curve box once, and
 * resetControls puts them in their design state. Form_Load hides the data and question controls. A
 * type choice in Option2_Click then runs Timer4_Timer twice: once counting RevealStep down with
 * Closing set to hide the panel, then counting up to reveal the rows of the chosen type. The flags
 * m_resetting, m_closingWindow and m_hidingForType are shared by the handlers, so that resets and
 * closing never run handler work and a second choice made during a hide only updates the first
 * one. Caption clicks toggle the question check boxes, and edits and mouse moves refresh the
 * example statement through ShowExampleProblem.
 */
#include "ContinuousFrm.h"

#include "platform/CheckBox.h"
#include "platform/ClickLabel.h"
#include "platform/Colors.h"
#include "platform/Events.h"
#include "platform/Fonts.h"
#include "platform/FormTimer.h"
#include "platform/OptionButton.h"
#include "platform/PictureBox.h"
#include "shared/EqTextControl.h"
#include "shared/FormGeometry.h"
#include "shared/InputPanel.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using FormGeometry::Px;

namespace {

// The reveal is reversible and ends at step 10, matching the bound at which Timer4_Timer stops
// counting up. It does not start on load, so the panel stays hidden until a type is chosen.
TopicFrm::Design design()
{
    TopicFrm::Design d;
    d.name = QStringLiteral("ContinuousFrm");
    d.title = QStringLiteral("CONTINUOUS");
    d.hasGrid = false;
    d.reveal = TopicFrm::Reveal::Reversible;
    d.revealInterval = 10;
    d.revealEnd = 10;
    d.revealOnLoad = false;
    return d;
}

// The curve box works in centimetres; this is the one place where they meet
// the window's pixels.
constexpr double TwipsPerCm = 567.0;
// SetScale takes 15 / 567 ≈ 0.0265, the number of centimetres per window pixel.
constexpr double TwipsPerPixel = 15.0;

// &HFFFF00 captions on the black frames.
void styleFrame(QGroupBox *frame)
{
    QPalette pal = frame->palette();
    pal.setColor(QPalette::WindowText, Colors::FromBgr(0xFFFF00));
    pal.setColor(QPalette::Window, Qt::black);
    frame->setPalette(pal);
    frame->setFont(Fonts::Design(QStringLiteral("MS Sans Serif"), 8.25, true));
}

// The data frame holds long captions in a narrow space; the condensed cut of
// the panel face keeps them whole.
QFont dataFont()
{
    QFont f = InputPanel::Font();
    f.setFamily(QStringLiteral("DejaVu Sans Condensed"));
    return f;
}

// setCaptions picks the normal pair only for type 1; any other type, including the -1 of no
// choice, gets the exponential pair.
const char *const CalExponential = "Calculate probability that an event occur within Y";
const char *const WhereExponential = "hours, where:";
const char *const CalNormal = "Calculate probability that the actual value of a";
const char *const WhereNormal = "sample is Y, where:";

} // namespace

// The handler is installed before any control exists. buildControls must run before resetControls,
// because the reset touches every control it creates.
ContinuousFrm::ContinuousFrm(QWidget *parent) : TopicFrm(design(), parent)
{
    // This window's reveal skips steps within a tick, so it runs its own.
    Timer4->SetHandler([this]() { Timer4_Timer(); });
    buildControls();
    resetControls();
}

void ContinuousFrm::buildControls()
{
    // Five lines of some fifty-five characters have to fit the story panel.
    QFont storyFont(QStringLiteral("Liberation Sans Narrow"));
    storyFont.setPixelSize(12);
    Picture1->SetFont(storyFont);

    Frame2 = new QGroupBox(QStringLiteral("Distribution Type"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    styleFrame(Frame2);
    FormGeometry::Place(Frame2, 600, 1320, 4095, 975);

    Option2Group = new QButtonGroup(this);
    Option2Group->setObjectName(QStringLiteral("Option2Group"));
    static const char *const typeNames[2] = {"Exponential Distribution", "Normal Distribution"};
    // Each row is left, top, width and height, in the units FormGeometry::Place takes for every
    // control here.
    static const int typePlace[2][4] = {{120, 360, 2775, 255}, {120, 630, 1935, 255}};
    for (int i = 0; i < 2; ++i) {
        auto *option = new OptionButton(QString::fromLatin1(typeNames[i]), Frame2);
        option->setObjectName(QStringLiteral("Option2_%1").arg(i));
        InputPanel::StyleCaption(option, Colors::LightRed());
        const int *g = typePlace[i];
        FormGeometry::Place(option, g[0], g[1], g[2], g[3]);
        Option2Group->addButton(option, i);
        // The click handler serves a click that changes the selection; the pressed and clicked
        // pair below covers a click on the option already selected.
        option->SetClickHandler([this, i]() { Option2_Click(i); });
        // Clicking the type already chosen chooses it again; a click that
        // selects it has been served by the selection.
        connect(option, &QAbstractButton::pressed, this,
                [this, option]() { m_selectedAtPress = option->isChecked(); });
        // m_selectedAtPress is cleared after each click, so the next press starts from a fresh
        // reading.
        connect(option, &QAbstractButton::clicked, this, [this, i]() {
            if (m_selectedAtPress)
                Option2_Click(i);
            m_selectedAtPress = false;
        });
        m_option2.at(i) = option;
    }

    Check2 = new CheckBox(QStringLiteral("Fixed mean"), Frame2);
    Check2->setObjectName(QStringLiteral("Check2"));
    InputPanel::StyleCaption(Check2, Colors::LightRed());
    FormGeometry::Place(Check2, 2400, 600, 1455, 255);
    Check2->SetClickHandler([this]() { Check2_Click(); });

    Frame3 = new QGroupBox(QStringLiteral("Data"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    styleFrame(Frame3);
    FormGeometry::Place(Frame3, 600, 2325, 4095, 2175);

    static const char *const labelNames[5] = {"Mean", "Standard deviation", "Rate", "Sample size",
                                              "events/hour"};
    // Rows 0 and 2 share one place: Mean and Rate never show together, because Timer4_Timer
    // reveals only the row of the chosen type.
    static const int labelPlace[5][4] = {{120, 360, 495, 255},
                                         {1680, 360, 1455, 255},
                                         {120, 360, 495, 255},
                                         {2160, 705, 855, 255},
                                         {1365, 360, 870, 195}};
    for (int i = 0; i < 5; ++i) {
        auto *label = new QLabel(QString::fromLatin1(labelNames[i]), Frame3);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        InputPanel::StyleCaption(label, Colors::LightRed());
        label->setFont(dataFont());
        const int *g = labelPlace[i];
        FormGeometry::Place(label, g[0], g[1], g[2], g[3]);
        m_label1.at(i) = label;
    }
    // The designed standard-deviation caption ends where its box begins;
    // ours is wider, so it keeps its right edge and grows to the left.
    {
        QLabel *sd = Label1(1);
        sd->setAlignment(Qt::AlignRight | Qt::AlignTop);
        FormGeometry::Place(sd, 1440, 360, 1635, 255);
    }
    // Both right-aligned captions end at 3075, which is 1440 + 1635 and 1920 + 1155, just left of
    // the boxes at 3120.
    Label1(3)->setAlignment(Qt::AlignRight | Qt::AlignTop);
    FormGeometry::Place(Label1(3), 1920, 705, 1155, 255);
    InputPanel::FitWidth(Label1(4));

    // Rows follow the Text1 indices. The mean box and the rate box share a place, as their
    // captions do.
    static const int textPlace[6][4] = {{600, 360, 735, 285},   {3120, 360, 735, 285},
                                        {600, 360, 735, 285},   {3120, 1560, 735, 285},
                                        {3120, 1250, 735, 285}, {3120, 680, 735, 285}};
    for (int i = 0; i < 6; ++i) {
        auto *box = new QLineEdit(Frame3);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setFont(InputPanel::Font());
        box->setTextMargins(0, 0, 0, 0);
        const int *g = textPlace[i];
        FormGeometry::Place(box, g[0], g[1], g[2], g[3]);
        connect(box, &QLineEdit::textChanged, this, [this, i]() { Text1_Change(i); });
        m_text1.at(i) = box;
    }

    static const int checkPlace[2][4] = {{120, 900, 255, 375}, {120, 1790, 255, 375}};
    for (int k = 0; k < 2; ++k) {
        // Only slots 2 and 5 of m_check1 are filled, the indices the handlers and SolveRequest
        // use.
        const int i = k == 0 ? 2 : 5;
        auto *box = new CheckBox(QString(), Frame3);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        InputPanel::StyleCaption(box, Colors::LightRed());
        const int *g = checkPlace[k];
        FormGeometry::Place(box, g[0], g[1], g[2], g[3]);
        box->SetClickHandler([this, i]() { Check1_Click(i); });
        m_check1.at(i) = box;
    }

    static const int boundPlace[2][4] = {{2400, 1520, 615, 375}, {2400, 1230, 615, 375}};
    static const char *const boundNames[2] = {"Y <", "Y >"};
    // Indices start at 1, so Option1_Click(i) can enable Text1(i + 2): 1 gives the "Y <" box
    // Text1(3), and 2 gives the "Y >" box Text1(4).
    for (int i = 1; i <= 2; ++i) {
        auto *box = new CheckBox(QString::fromLatin1(boundNames[i - 1]), Frame3);
        box->setObjectName(QStringLiteral("Option1_%1").arg(i));
        InputPanel::StyleCaption(box, Colors::LightRed());
        box->setFont(dataFont());
        const int *g = boundPlace[i - 1];
        FormGeometry::Place(box, g[0], g[1], g[2], g[3]);
        box->SetClickHandler([this, i]() { Option1_Click(i); });
        m_option1.at(i) = box;
    }

    CalLabel = new ClickLabel(QString::fromLatin1(CalExponential), Frame3);
    CalLabel->setObjectName(QStringLiteral("CalLabel"));
    FormGeometry::Place(CalLabel, 360, 990, 3735, 255);
    WhereLabel = new ClickLabel(QString::fromLatin1(WhereExponential), Frame3);
    WhereLabel->setObjectName(QStringLiteral("WhereLabel"));
    FormGeometry::Place(WhereLabel, 375, 1200, 1695, 255);
    CalMeanLabel = new ClickLabel(
        QStringLiteral("Calculate the mean (    ) and standard deviation (   )"), Frame3);
    CalMeanLabel->setObjectName(QStringLiteral("CalMeanLabel"));
    FormGeometry::Place(CalMeanLabel, 360, 1870, 3735, 255);
    for (ClickLabel *label : {CalLabel, WhereLabel, CalMeanLabel}) {
        label->SetForeColor(Colors::LightRed());
        label->setFont(dataFont());
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // The mean caption is fitted before placeGreekLetters runs on it below.
    InputPanel::FitWidth(CalMeanLabel);
    connect(CalLabel, &ClickLabel::clicked, this, &ContinuousFrm::CalLabel_Click);
    connect(WhereLabel, &ClickLabel::clicked, this, &ContinuousFrm::WhereLabel_Click);
    connect(CalMeanLabel, &ClickLabel::clicked, this, &ContinuousFrm::CalMeanLabel_Click);

    static const char16_t *const greekLetters[2] = {u"\u03bc", u"\u03c3"};
    static const int greekPlace[2][4] = {{1845, 1800, 255, 375}, {3810, 1800, 375, 375}};
    for (int i = 0; i < 2; ++i) {
        auto *label = new QLabel(QString::fromUtf16(greekLetters[i]), Frame3);
        label->setObjectName(QStringLiteral("greek_%1").arg(i));
        InputPanel::StyleCaption(label, Colors::LightRed());
        label->setFont(Fonts::Design(QStringLiteral("Symbol"), 10));
        const int *g = greekPlace[i];
        FormGeometry::Place(label, g[0], g[1], g[2], g[3]);
        m_greek.at(i) = label;
    }
    placeGreekLetters();

    Picture2 = new PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    FormGeometry::Place(Picture2, 600, 4560, 4095, 1455);
    Picture2->SetScale(TwipsPerPixel / TwipsPerCm);
    Picture2->SetBackColor(Qt::black);
    Picture2->ForeColor = Qt::white;

    static const int yPlace[2][4] = {{600, 1200, 480, 195}, {1920, 1200, 480, 195}};
    for (int i = 0; i < 2; ++i) {
        auto *label = new QLabel(Picture2);
        label->setObjectName(QStringLiteral("Y_%1").arg(i));
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(pal);
        label->setFont(Fonts::Design(QStringLiteral("MS Sans Serif"), 8));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const int *g = yPlace[i];
        FormGeometry::Place(label, g[0], g[1], g[2], g[3]);
        m_y.at(i) = label;
    }

    // Tab walks the panel top down, as it is laid out.
    const QList<QWidget *> order{Option2(0), Option2(1), Check2,    Text1(2),   Text1(0),
                                 Text1(1),   Text1(5),   Check1(2), Option1(2), Text1(4),
                                 Option1(1), Text1(3),   Check1(5)};
    // Chains the 13 widgets in pairs, each after the one before it, in 12 calls.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    connect(Picture1, &PictureBox::mouseMoved, this, &ContinuousFrm::Picture1_MouseMove);
}

// The Greek letters stand in the blanks of the caption; our fonts are not the
// designed ones, so each is centred on its blanks as drawn.
void ContinuousFrm::placeGreekLetters()
{
    const QString caption = CalMeanLabel->text();
    const int first = caption.indexOf(QStringLiteral("(    )"));
    // The second search starts after the first blank group. For the caption built above, "("
    // stands at index 19, so greek(0) goes over the four blanks from index 20.
    const int second = caption.indexOf(QStringLiteral("(   )"), first + 1);
    InputPanel::PlaceInBlanks(greek(0), CalMeanLabel, first + 1, 4);
    InputPanel::PlaceInBlanks(greek(1), CalMeanLabel, second + 1, 3);
}

// The base reset runs first; then this window's own geometry for Label2 and EqText is set, and its
// controls are reset.
void ContinuousFrm::ResetToDesign()
{
    TopicFrm::ResetToDesign();
    Label2->setGeometry(Px(840), Px(480), Px(2400), Px(390));
    EqText->setGeometry(Px(5160), Px(2880), Px(3975), Px(3135));
    resetControls();
}

void ContinuousFrm::resetControls()
{
    // clear() and SetValue would otherwise run the textChanged and click handlers. The flag is
    // lowered again at the end of this method.
    m_resetting = true;
    OptionButton::DeselectAll(Option2Group);
    for (int i = 0; i < 2; ++i) {
        Option2(i)->setEnabled(true);
        Option2(i)->show();
    }
    // Value 2 is the greyed state used for the exponential type; the box stays disabled until the
    // normal type is chosen.
    Check2->SetValue(2);
    Check2->setEnabled(false);
    Check2->show();
    Frame2->show();
    Frame3->show();
    for (int i = 0; i < 5; ++i)
        Label1(i)->show();
    // The sample size row (Label1(3) and Text1(5)) starts hidden; Timer4_Timer shows it at step 4
    // for the normal type only.
    Label1(3)->hide();
    for (int i = 0; i < 6; ++i) {
        Text1(i)->clear();
        InputPanel::SetBoxEnabled(Text1(i), true);
        Text1(i)->show();
    }
    Text1(5)->hide();
    // The bound boxes start disabled and are enabled by ticking "Y <" or "Y >" in Option1_Click.
    InputPanel::SetBoxEnabled(Text1(3), false);
    InputPanel::SetBoxEnabled(Text1(4), false);
    for (int i : {2, 5}) {
        Check1(i)->SetValue(0);
        Check1(i)->setEnabled(true);
        Check1(i)->show();
    }
    for (int i = 1; i <= 2; ++i) {
        Option1(i)->SetValue(0);
        Option1(i)->setEnabled(false);
        Option1(i)->show();
    }
    setCaptions(0);
    for (QWidget *w : {static_cast<QWidget *>(CalLabel), static_cast<QWidget *>(WhereLabel),
                       static_cast<QWidget *>(CalMeanLabel), static_cast<QWidget *>(greek(0)),
                       static_cast<QWidget *>(greek(1))})
        w->show();
    Picture2->Cls();
    Picture2->show();
    Y(0)->hide();
    Y(1)->hide();
    // No type is chosen and no hide is running, so the next Option2_Click starts a full hide and
    // reveal.
    m_hidingForType = false;
    m_chosenType = -1;
    m_selectedAtPress = false;
    m_resetting = false;
}

// Each label is put back at its designed width before FitWidth, so each fit starts from the design
// rather than from the width fitted for the other caption.
void ContinuousFrm::setCaptions(int type)
{
    CalLabel->setText(QString::fromLatin1(type == 1 ? CalNormal : CalExponential));
    WhereLabel->setText(QString::fromLatin1(type == 1 ? WhereNormal : WhereExponential));
    FormGeometry::Place(CalLabel, 360, 990, 3735, 255);
    FormGeometry::Place(WhereLabel, 375, 1200, 1695, 255);
    InputPanel::FitWidth(CalLabel);
    InputPanel::FitWidth(WhereLabel);
}

// Hides every control the reveal will show; the sample size row is already hidden by
// resetControls. This leaves only the type frame to act on.
void ContinuousFrm::Form_Load()
{
    TopicFrm::Form_Load();
    m_closingWindow = false;
    OptionButton::DeselectAll(Option2Group);
    for (int i = 0; i <= 2; ++i)
        Text1(i)->hide();
    for (int i : {0, 1, 2, 4})
        Label1(i)->hide();
    Option1(1)->hide();
    Option1(2)->hide();
    Text1(3)->hide();
    Text1(4)->hide();
    Check1(2)->hide();
    Check1(5)->hide();
    CalLabel->hide();
    WhereLabel->hide();
    CalMeanLabel->hide();
    greek(0)->hide();
    greek(1)->hide();
}

// The flag is held up across the base unload, so Option2_Click ignores choices and a hide loop
// already running returns before it reveals.
void ContinuousFrm::Form_Unload()
{
    m_closingWindow = true;
    TopicFrm::Form_Unload();
    m_closingWindow = false;
}

void ContinuousFrm::Timer4_Timer()
{
    // The same step branches show controls on a reveal and hide them on a hide; only the jumps in
    // the count differ.
    const bool visible = !Closing;
    const bool exponential = Option2(0)->Value();
    int s = RevealStep;
    // While hiding, steps 0 to 4 remove the Label1 and Text1 pair of that index, so each data row
    // goes whichever type showed it.
    if (Closing && s <= 4) {
        if (Label1(s))
            Label1(s)->hide();
        Text1(s)->hide();
        // The unit goes with the rate row: a hide that starts before the
        // exponential reveal has passed step 4 would leave it standing.
        if (s == 2)
            Label1(4)->hide();
    }
    // Worked reveal: an exponential tick at step 0 jumps to 2 and shows the rate row with its
    // unit. A normal reveal shows the mean row at 0 and the standard deviation row at 1, then
    // jumps from 2 to 3.
    if (!Closing && ((exponential && s < 3) || (!exponential && s < 2))) {
        if (exponential) {
            s = 2;
            Label1(2)->show();
            Label1(4)->show();
            Text1(2)->show();
        } else {
            Label1(s)->show();
            Text1(s)->show();
        }
    } else if (!Closing && !exponential && s == 2) {
        s = 3;
    }
    // At step 4 an exponential reveal jumps on to 5, so the question rows follow in the same tick.
    // A normal reveal shows the sample size row here instead.
    if (s == 4) {
        if (Closing) {
            Label1(3)->hide();
            Text1(5)->hide();
        } else if (exponential) {
            s = 5;
        } else {
            Label1(3)->show();
            Text1(5)->show();
        }
    }
    if (s == 5) {
        Check1(2)->setVisible(visible);
        CalLabel->setVisible(visible);
    }
    if (s == 6)
        WhereLabel->setVisible(visible);
    if (s == 7) {
        Option1(1)->setVisible(visible);
        Text1(3)->setVisible(visible);
    }
    if (s == 8) {
        Option1(2)->setVisible(visible);
        Text1(4)->setVisible(visible);
    }
    // While hiding, the mean question group is hidden on every tick, so it goes at the first tick
    // wherever the count started. Counting up, only the exponential type shows it, at step 9.
    if ((s == 9 && exponential) || Closing) {
        Check1(5)->setVisible(visible);
        CalMeanLabel->setVisible(visible);
        greek(0)->setVisible(visible);
        greek(1)->setVisible(visible);
    }
    // An exponential reveal ticks at steps 0, 3, 4, 6, 7, 8 and 9, seven ticks in all; a normal
    // reveal ticks at 0, 1, 2, 4, 5, 6, 7, 8 and 9, nine ticks. Both stop with RevealStep at 10.
    s += Closing ? -1 : 1;
    RevealStep = s;
    if (s >= 10 || s <= -1) {
        Timer4->SetEnabled(false);
        // A hide stops at -1 and is set back to 0, so the reveal that follows starts at the first
        // step.
        if (s <= -1)
            RevealStep = 0;
    }
}

// A reset, a closing window, or a window not yet loaded ignores the choice.
void ContinuousFrm::Option2_Click(int Index)
{
    if (m_resetting || m_closingWindow || !Loaded())
        return;
    m_chosenType = Index;
    // The normal type enables "Fixed mean" and ticks it; the exponential type puts it back greyed
    // and disabled.
    if (Index == 1) {
        Check2->setEnabled(true);
        Check2->SetValue(1);
    } else {
        Check2->SetValue(2);
        Check2->setEnabled(false);
    }
    // A choice made while an earlier one still hides the panel: the earlier
    // one reveals the panel for this choice.
    if (m_hidingForType)
        return;

    m_hidingForType = true;
    Closing = true;
    Timer4->SetEnabled(true);
    // Pumps events until Timer4_Timer disables the timer at step -1. It waits 1 between passes
    // unless FormTimer is in manual mode. Clicks can arrive inside DoEvents, which is why the
    // m_hidingForType guard and the check after the loop are needed.
    while (Timer4->Enabled()) {
        Events::DoEvents();
        if (!FormTimer::ManualMode())
            Events::Wait(1);
    }
    m_hidingForType = false;
    // The window was closed meanwhile: nothing is to be revealed any more.
    if (m_closingWindow || !Loaded())
        return;

    // The reveal is started and not waited for; it counts up from the 0 the hide left behind.
    Closing = false;
    Timer4->SetEnabled(true);
    // A choice made while the title was still fading in turned the fade down
    // for the hide, perhaps all the way to black; it fades in again now.
    if (FadeLevel <= 200)
        Timer10->SetEnabled(true);
    // m_chosenType may have been changed by a choice made during the hide, so the captions follow
    // the latest choice.
    setCaptions(m_chosenType);
}

void ContinuousFrm::Check1_Click(int Index)
{
    if (m_resetting)
        return;
    // Unticking the probability question also unticks both bound boxes and disables them.
    if (Index == 2) {
        if (Check1(2)->Value() == 1) {
            Option1(1)->setEnabled(true);
            Option1(2)->setEnabled(true);
        } else {
            Option1(1)->setEnabled(false);
            Option1(1)->SetValue(0);
            Option1(2)->setEnabled(false);
            Option1(2)->SetValue(0);
        }
    } else if (Index == 5) {
        // The mean question changes only the question part of the example statement.
        ShowExampleProblem(true);
    }
}

void ContinuousFrm::Check2_Click()
{
    if (m_resetting)
        return;
    // The greyed value only comes from choosing the exponential type; a click
    // of the student's own goes between ticked and not ticked.
    if (Check2->Value() != 2)
        Check2->setTristate(false);
    // The sample size box is enabled for the unticked value 0 and the greyed value 2, and disabled
    // only when fixed mean is ticked.
    InputPanel::SetBoxEnabled(Text1(5), Check2->Value() != 1);
}

void ContinuousFrm::Option1_Click(int Index)
{
    if (m_resetting)
        return;
    // Enables the bound box of this check box while it is ticked.
    InputPanel::SetBoxEnabled(Text1(Index + 2), Option1(Index)->Value() != 0);
}

void ContinuousFrm::CalLabel_Click()
{
    // Any value other than 1 becomes 1; each caption click flips the question check box.
    Check1(2)->SetValue(Check1(2)->Value() == 1 ? 0 : 1);
}

void ContinuousFrm::WhereLabel_Click()
{
    Check1(2)->SetValue(Check1(2)->Value() == 1 ? 0 : 1);
}

void ContinuousFrm::CalMeanLabel_Click()
{
    Check1(5)->SetValue(Check1(5)->Value() == 1 ? 0 : 1);
}

void ContinuousFrm::Text1_Change(int Index)
{
    if (m_resetting)
        return;
    // The bound boxes 3 and 4 refresh only the question; every other data box refreshes the whole
    // statement.
    ShowExampleProblem(Index == 3 || Index == 4);
}

void ContinuousFrm::Picture1_MouseMove()
{
    // Hovering over the story panel refreshes the whole statement, as a data edit does.
    ShowExampleProblem(false);
}
