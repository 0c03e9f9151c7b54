/*
 * Runs the histogram topic window, which grows its data and chart boxes in after the title fades
 * in and types help into the help panel. Timer10 fades the title and, once the fade is done,
 * collapses both boxes to points. Timer1 then grows them out. When they stop growing, Timer1 hands
 * over to the Timer12 typewriter. Timer12 and Timer13 pass the help text and the reminder back and
 * forth through Timer12's Tag, while HelpShown and HelpPos track how far the current text has been
 * typed. Closing runs the same timers in reverse: the boxes shrink while the title fades out, and
 * unloading waits for that fade to end.
 */
#include "HistogramFrm.h"

#include "platform/Colors.h"
#include "platform/Events.h"
#include "platform/Fonts.h"
#include "platform/FormTimer.h"
#include "platform/LineControl.h"
#include "platform/PasteSafeText.h"
#include "platform/PictureBox.h"
#include "platform/ShapeControl.h"
#include "shared/EqTextControl.h"
#include "shared/General.h"
#include "shared/Typer.h"
#include "shell/Forms.h"
#include "shell/MainMenu.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QtMath>

namespace {

// The window draws no grid, has no reveal of its own and shows its title on black.
TopicFrm::Design design()
{
    TopicFrm::Design d;
    d.name = QStringLiteral("HistogramFrm");
    d.title = QStringLiteral("HISTOGRAM");
    d.hasGrid = false;
    d.reveal = TopicFrm::Reveal::None;
    d.revealInterval = 10;
    d.revealEnd = 0;
    d.revealOnLoad = false;
    d.titleOnBlack = true;
    return d;
}

const QChar CR(QLatin1Char('\r'));

// Design boxes, in pixels.
const QRectF Text1Design(40, 104, 273, 60);
const QRectF Picture2Design(344, 184, 257, 201);
constexpr int Picture2DesignTop = 184;

// The x axis, in the chart box's twips: from (120, 2640) to (3720, 2640).
constexpr int AxisX1 = 120;
constexpr int AxisX2 = 3720;
constexpr int AxisY = 2640;

// Each edge value is rounded on its own, so a box moving by 1.25 pixels a tick shows as steps of 1
// or 2 pixels.
QRect rounded(const QRectF &r)
{
    return QRect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
}

// The largest font of the family at which every line of the text fits the
// width.
QFont fittingFont(const QString &family, int pixelSize, const QString &text, int width)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    const QStringList lines = text.split(CR);
    // The face shrinks one pixel at a time but never below 8. For example, at a size of 12 with a
    // widest line of 260 and a width of 246, it drops to 11 and measures again.
    while (pixelSize > 8) {
        const QFontMetricsF fm(f);
        double widest = 0;
        for (const QString &line : lines)
            widest = qMax(widest, fm.horizontalAdvance(line));
        if (widest <= width)
            break;
        f.setPixelSize(--pixelSize);
    }
    return f;
}

} // namespace

const QString HistogramFrm::HelpText =
    QStringLiteral("Please enter the data in the Data text field.") + CR +
    QStringLiteral("Separate the numbers by putting comma (,) between them.") + CR +
    QStringLiteral("Sample Data:") + CR + QStringLiteral("1,5,3,3.6,3.65,7,8.9,3,1,12.25");

const QString HistogramFrm::Reminder = QStringLiteral("After you're done press SOLVE!");

HistogramFrm::HistogramFrm(QWidget *parent) : TopicFrm(design(), parent)
{
    // Designed smaller than the other topic windows; the chart takes the
    // headroom of its bars from this height.
    setFixedSize(ScaleWidth, ScaleHeight);
    buildControls();
}

void HistogramFrm::buildControls()
{
    // The help text's longest line has to fit the panel's width.
    Picture1->SetFont(
        fittingFont(QStringLiteral("Liberation Sans Narrow"), 12, HelpText, Picture1->width() - 4));
    // The fade handler set up by the frame is replaced here by this window's Timer10_Timer.
    Timer10->SetHandler([this]() { Timer10_Timer(); });
    connect(Picture1, &PictureBox::mouseMoved, this, &HistogramFrm::Picture1_MouseMove);

    Label3 = new QLabel(QStringLiteral("Data"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(Fonts::Design(QStringLiteral("MS Sans Serif"), 8.25, true));
    QPalette pal = Label3->palette();
    pal.setColor(QPalette::WindowText, Qt::cyan);
    pal.setColor(QPalette::Window, Qt::black);
    Label3->setPalette(pal);

    Text1 = new PasteSafePlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(Fonts::Design(QStringLiteral("MS Sans Serif"), 8.25));
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setTabChangesFocus(true);
    pal = Text1->palette();
    pal.setColor(QPalette::Base, Colors::WindowBackground());
    pal.setColor(QPalette::Text, Qt::black);
    Text1->setPalette(pal);

    Picture2 = new PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->SetScale(ChartScale);
    Picture2->SetBackColor(Qt::white);
    Picture2->ForeColor = Qt::black;

    Line2 = new LineControl(Picture2);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->SetBorderColor(Qt::black);
    // The axis is set in pixels of the chart box: 120/15 = 8, 2640/15 = 176 and 3720/15 = 248, so
    // it is 240 pixels long.
    Line2->SetPoints(qRound(AxisX1 / ChartScale), qRound(AxisY / ChartScale),
                     qRound(AxisX2 / ChartScale), qRound(AxisY / ChartScale));

    // Up to eleven labels share the axis's 240 pixels: a narrow face keeps
    // neighbours from running into each other.
    QFont labelFont(QStringLiteral("Liberation Sans Narrow"));
    labelFont.setPixelSize(10);
    const auto makeLabel = [this, &labelFont](const QString &name) {
        auto *label = new QLabel(Picture2);
        label->setObjectName(name);
        label->setFont(labelFont);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(p);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    };
    // Twelve axis labels and eleven percentage labels are made, all children of the chart box, so
    // the chart box's coordinates place them.
    for (int i = 0; i < m_label1.size(); ++i)
        m_label1.at(i) = makeLabel(QStringLiteral("Label1_%1").arg(i));
    for (int i = 0; i < m_label4.size(); ++i)
        m_label4.at(i) = makeLabel(QStringLiteral("Label4_%1").arg(i));

    // The intervals are 10 ms for the box growth, 20 ms per typed character and 10000 ms before
    // the reminder is typed.
    Timer1 = new FormTimer(this, 10, false, QStringLiteral("Timer1"));
    Timer1->SetHandler([this]() { Timer1_Timer(); });
    Timer12 = new FormTimer(this, 20, false, QStringLiteral("Timer12"));
    Timer12->SetHandler([this]() { Timer12_Timer(); });
    Timer13 = new FormTimer(this, 10000, false, QStringLiteral("Timer13"));
    Timer13->SetHandler([this]() { Timer13_Timer(); });
}

int HistogramFrm::Line2X1() const
{
    // Converts back to twips: the stored x of 8 pixels returns 8 × 15 = 120.
    return qRound(Line2->X1() * ChartScale);
}

int HistogramFrm::Line2Y1() const
{
    return qRound(Line2->Y1() * ChartScale);
}

int HistogramFrm::Line2X2() const
{
    return qRound(Line2->X2() * ChartScale);
}

void HistogramFrm::PlaceLabel(QLabel *label, double left, double top)
{
    // Twips become chart-box pixels, rounded, so a label put at 1000 twips lands at pixel 67.
    label->move(qRound(left / ChartScale), qRound(top / ChartScale));
}

void HistogramFrm::applyText1()
{
    Text1->setGeometry(rounded(m_text1Box));
}

void HistogramFrm::applyPicture2()
{
    Picture2->setGeometry(rounded(m_picture2Box));
}

void HistogramFrm::ResetToDesign()
{
    TopicFrm::ResetToDesign();
    // The histogram keeps its solution on the left and its chart on the right.
    Label2->setGeometry(56, 32, 150, 26);
    Picture1->setGeometry(350, 100, 250, 60);
    EqText->setGeometry(40, 176, 273, 209);

    Label3->setGeometry(48, 80, 73, 17);
    Label3->hide();
    Text1->clear();
    // The boxes return to their design rectangles, so the next opening collapses each box to the
    // centre of its design box.
    m_text1Box = Text1Design;
    applyText1();
    Text1->hide();
    m_picture2Box = Picture2Design;
    applyPicture2();
    Picture2->Cls();
    Picture2->hide();
    for (int i = 0; i < m_label1.size(); ++i)
        Label1(i)->hide();
    for (int i = 0; i < m_label4.size(); ++i)
        Label4(i)->hide();

    Timer1->SetEnabled(false);
    Timer12->SetEnabled(false);
    // Clearing the Tag lets the next assignment of either text count as a change in Timer12_Timer.
    Timer12->Tag.clear();
    Timer13->SetEnabled(false);
}

void HistogramFrm::Form_Load()
{
    EqText->SetAnimW(2.75f);
    EqText->SetAnimFixLeft(true);
    // Closing False, the title black, the fade started.
    TopicFrm::Form_Load();
    Picture2->Cls();
    for (int i = 0; i <= 10; ++i) {
        Label1(i)->hide();
        Label4(i)->hide();
    }
}

void HistogramFrm::Timer10_Timer()
{
    // The level is capped and then moved by 8 toward the fade's end, never below 0. Opening from
    // 0, it passes 200 on the 26th tick, at 208.
    if (FadeLevel > 208)
        FadeLevel = 208;
    const int step = Closing ? -8 : 8;
    FadeLevel = General::MaxValue(0, FadeLevel + step);
    QPalette pal = Label2->palette();
    pal.setColor(QPalette::WindowText, Colors::Rgb(FadeLevel, FadeLevel, FadeLevel));
    Label2->setPalette(pal);

    if (FadeLevel < 1 && Closing) {
        // Fully faded while closing, both boxes are hidden and the fade stops; Form_Unload waits
        // for exactly this.
        Timer10->SetEnabled(false);
        Text1->hide();
        Picture2->hide();
    } else if (FadeLevel > 200) {
        // Opening has finished fading, so the boxes start from points and Timer1 grows them.
        Timer10->SetEnabled(false);
        // Both boxes start as a point at the centre of their target boxes.
        m_text1Box = QRectF(Shape1(0)->Left() + Picture1->width() / 2.0,
                            Picture1->y() + Picture1->height() / 2.0, 0, 0);
        applyText1();
        Text1->show();
        // The chart box's point is the centre of its current box, which ResetToDesign has set to
        // the design box.
        m_picture2Box = QRectF(m_picture2Box.x() + m_picture2Box.width() / 2,
                               m_picture2Box.y() + m_picture2Box.height() / 2, 0, 0);
        applyPicture2();
        Picture2->show();
        Timer1->SetEnabled(true);
    }
}

void HistogramFrm::Timer1_Timer()
{
    if (Closing) {
        // Both boxes shrink about their centres until the title has faded; a
        // box that would shrink below nothing ends the tick there.
        constexpr double d = -5;
        // The box's left edge moves by dx before the check. A box that would reach a negative
        // width or height keeps its last size and returns false.
        const auto shrink = [](QRectF &r, double dx, double dy) {
            r.moveLeft(r.x() - dx);
            if (r.width() + 2 * dx < 0)
                return false;
            r.setWidth(r.width() + 2 * dx);
            r.moveTop(r.y() - dy);
            if (r.height() + 2 * dy < 0)
                return false;
            r.setHeight(r.height() + 2 * dy);
            return true;
        };
        // The chart box shrinks only on ticks when the data box could shrink both ways.
        if (shrink(m_text1Box, d, d / 4))
            shrink(m_picture2Box, d, d);
        applyText1();
        applyPicture2();
        return;
    }

    bool grew = false;
    QRectF &t = m_text1Box;
    // The data box grows 5 pixels to each side per tick until its left edge reaches the first
    // shape, and grows 1.25 up and down per tick until its top reaches the help panel.
    if (t.x() > Shape1(0)->Left()) {
        t.moveLeft(t.x() - 5);
        t.setWidth(t.width() + 10);
        grew = true;
    }
    if (t.y() > Picture1->y()) {
        t.moveTop(t.y() - 1.25);
        t.setHeight(t.height() + 2.5);
        grew = true;
    }
    QRectF &p = m_picture2Box;
    if (p.x() > Shape2->Left()) {
        p.moveLeft(p.x() - 5);
        p.setWidth(p.width() + 10);
        grew = true;
    }
    // Growing 5 pixels up per tick from a centre at 284.5, the top passes 184 after 21 ticks, at
    // 179.5, and stays there.
    if (p.y() > Picture2DesignTop) {
        p.moveTop(p.y() - 5);
        p.setHeight(p.height() + 10);
        grew = true;
    }
    if (grew) {
        applyText1();
        applyPicture2();
        return;
    }
    // Once nothing grows, the data box snaps to the first shape's left edge and the help panel's
    // top and size. The chart box keeps wherever its growth stopped.
    m_text1Box = QRectF(Shape1(0)->Left(), Picture1->y(), Picture1->width(), Picture1->height());
    applyText1();
    Timer1->SetEnabled(false);
    EqText->show();
    Label3->show();
    // Starts typing the help once the layout is in place.
    Timer12->Tag = HelpText;
    Timer12->SetEnabled(true);
}

void HistogramFrm::Timer12_Timer()
{
    // A Tag that differs from the text in progress clears the panel and starts over from the first
    // character.
    if (Timer12->Tag != HelpShown) {
        Picture1->Cls();
        HelpPos = 0;
        HelpShown = Timer12->Tag;
    }
    ++HelpPos;
    // HelpPos counts from 1, so mid(HelpPos - 1, 1) prints the character just reached.
    Picture1->Print(HelpShown.mid(HelpPos - 1, 1));
    // The reminder's ten seconds count from the end of the text.
    Timer13->SetEnabled(false);
    if (HelpPos >= HelpShown.size()) {
        // Emptying HelpShown makes any later Tag, even the same text, count as new.
        HelpPos = 0;
        HelpShown.clear();
        Timer12->SetEnabled(false);
        Timer13->SetEnabled(true);
    }
}

void HistogramFrm::Timer13_Timer()
{
    // The typewriter enables Timer13 again when it finishes, so the reminder comes back ten
    // seconds after each text ends.
    Timer12->Tag = Reminder;
    Timer13->SetEnabled(false);
    Timer12->SetEnabled(true);
}

void HistogramFrm::Picture1_MouseMove()
{
    // While the help is still being typed, the Tag equals HelpShown and typing goes on. Otherwise
    // the panel is cleared and the help starts again.
    Timer12->Tag = HelpText;
    Timer12->SetEnabled(true);
}

void HistogramFrm::StopAnimations()
{
    // With Closing set, Timer1 shrinks the boxes and Timer10 fades the title down.
    Closing = true;
    EqText->hide();
    Label3->hide();
    Timer1->SetEnabled(true);
    Timer10->SetEnabled(true);
}

void HistogramFrm::Form_Unload()
{
    AbandonRequest();
    StopAnimations();
    // Events are processed until the fade disables Timer10. In manual timer mode there is no wait
    // between passes.
    while (Timer10->Enabled()) {
        Events::DoEvents();
        if (!FormTimer::ManualMode())
            Events::Wait(1);
    }
    Forms::mainMenu().Reappear();
    General::ReturnToMenu(*this);
    // The timers are disabled again after the return to the menu, so no tick runs on the hidden
    // window.
    Timer1->SetEnabled(false);
    Timer10->SetEnabled(false);
    // The help panel's typewriter goes with the window; a text cut off here
    // starts afresh when the window opens again, since the panel is cleared.
    Timer12->SetEnabled(false);
    Timer13->SetEnabled(false);
    HelpShown.clear();
    HelpPos = 0;
    Picture1->Cls();
}
