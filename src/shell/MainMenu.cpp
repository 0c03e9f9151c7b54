/*
 * Runs the main menu window through chained timers, each enabling the next when its animation
 * ends. The intro grows the bar, draws three lines and blinks a frame, while label fades, a
 * caption fade and the SETTING button's growth start along the way. Hovering a faded-in label
 * highlights it and has the panel typewriter type its description. A click sets Closing, and the
 * same timers then run in reverse until Timer13 loads the chosen topic window, copies the menu's
 * final geometry onto it and hides the menu; Reappear runs them forward again. A second timer pair
 * types an example statement, then its questions, into a panel that a topic window hands over.
 */
#include "MainMenu.h"

#include "platform/ClickLabel.h"
#include "platform/Colors.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/FormTimer.h"
#include "platform/LineControl.h"
#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/ShapeControl.h"
#include "shared/FormGeometry.h"
#include "shared/General.h"
#include "shared/TopicFrm.h"
#include "shell/Forms.h"
#include "shell/Setting.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace {

const QColor Blue = Colors::Rgb(0, 0, 255);
const QColor White = Colors::Rgb(255, 255, 255);
// The colour of text typed between tilde marks by the example-statement engine.
const QColor Highlight = Colors::Rgb(100, 250, 100);

// Design geometry, in pixels.
constexpr int LabelLeft = 88;
constexpr int LabelTop = 120;
constexpr int LabelPitch = 40;
constexpr int LabelHeight = 29;
// Designed widths of the five topic labels; buildControls widens a label when the mapped label
// face needs more room.
constexpr int LabelWidths[5] = {111, 133, 121, 178, 109};
constexpr int PanelWidth = 250;
// Panel height while the menu is shown; Timer13 shrinks the panel toward 75 when collapsing and
// grows it back to this.
constexpr int PanelExpanded = 200;
constexpr int FrameExpanded = 207;
// Full width of the SETTING button; Timer15 grows the button to this width and shrinks it away
// again.
constexpr int SettingWidth = 153;

// Captions in menu order; the index of each caption is the index that Forms::topic and
// LabelFadeTimer take.
const char *const TopicCaptions[5] = {"HISTOGRAM", "DISTRIBUTION", "CONTINUOUS",
                                      "SIGNIFICANCE TEST", "DIFFERENCE"};

// The handler lives outside any menu instance, so it outlasts Forms::DestroyAll. While it is
// empty, endProgram falls back to hiding every window and quitting.
MainMenu::ExitHandler &exitHandler()
{
    static MainMenu::ExitHandler handler;
    return handler;
}

} // namespace

MainMenu::MainMenu(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainMenu"));
    setWindowTitle(QStringLiteral("Quillfen"));
    setFixedSize(FormGeometry::Width, FormGeometry::Height);
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    buildControls();

    ProblemTimer = new FormTimer(this, 10, false, QStringLiteral("ProblemTimer"));
    QuestionTimer = new FormTimer(this, 10000, false, QStringLiteral("QuestionTimer"));
    ProblemTimer->SetHandler([this]() { ProblemTimer_Timer(); });
    QuestionTimer->SetHandler([this]() { QuestionTimer_Timer(); });

    // The designed intervals; Timer1, Timer2 and Timer15 start when the menu loads.
    const int intervals[15] = {1, 30, 30, 30, 30, 30, 1, 1, 500, 10, 100, 20, 10, 30, 30};
    // Pointers to the members, so that one loop creates all fifteen timers; entry i is Timer(i+1)
    // and gets the interval at index i.
    FormTimer **timers[15] = {&Timer1,  &Timer2,  &Timer3,  &Timer4,  &Timer5,
                              &Timer6,  &Timer7,  &Timer8,  &Timer9,  &Timer10,
                              &Timer11, &Timer12, &Timer13, &Timer14, &Timer15};
    for (int i = 0; i < 15; ++i)
        *timers[i] = new FormTimer(this, intervals[i], false, QStringLiteral("Timer%1").arg(i + 1));
    Timer1->SetHandler([this]() { Timer1_Timer(); });
    Timer2->SetHandler([this]() { Timer2_Timer(); });
    Timer3->SetHandler([this]() { Timer3_Timer(); });
    Timer4->SetHandler([this]() { Timer4_Timer(); });
    Timer5->SetHandler([this]() { Timer5_Timer(); });
    Timer6->SetHandler([this]() { Timer6_Timer(); });
    Timer7->SetHandler([this]() { Timer7_Timer(); });
    Timer8->SetHandler([this]() { Timer8_Timer(); });
    Timer9->SetHandler([this]() { Timer9_Timer(); });
    Timer10->SetHandler([this]() { Timer10_Timer(); });
    Timer11->SetHandler([this]() { Timer11_Timer(); });
    Timer12->SetHandler([this]() { Timer12_Timer(); });
    Timer13->SetHandler([this]() { Timer13_Timer(); });
    Timer14->SetHandler([this]() { Timer14_Timer(); });
    Timer15->SetHandler([this]() { Timer15_Timer(); });
    // Timer11's tag carries the hovered label index as text; Timer12's tag is the text the panel
    // typewriter should show.
    Timer11->Tag = QStringLiteral("0");
    Timer12->Tag = WelcomeText();
}

MainMenu::~MainMenu() = default;

void MainMenu::buildControls()
{
    // Decorations first, so that the panel, labels and buttons lie above them.
    auto *bar = new ShapeControl(this, ShapeControl::Rectangle, 40, 24, 1, 41);
    bar->setObjectName(QStringLiteral("Shape1_0"));
    bar->SetBorderColor(Colors::Rgb(40, 60, 255));
    bar->SetFillColor(Colors::Rgb(0, 0, 150));
    auto *circle = new ShapeControl(this, ShapeControl::Circle, 24, 24, 41, 41);
    circle->setObjectName(QStringLiteral("Shape1_1"));
    circle->SetBorderColor(White);
    circle->SetBorderWidth(3);
    circle->SetFillColor(Colors::Rgb(0, 0, 90));
    auto *mark = new ShapeControl(this, ShapeControl::Rectangle, 40, 26, 1, 37);
    mark->setObjectName(QStringLiteral("Shape1_2"));
    mark->SetBorderColor(Colors::Rgb(160, 180, 255));
    // Kept in the control array so that Shape1(i) addresses them; openTopicWindow copies these
    // three positions onto the topic window's own Shape1 by index.
    m_shape1.at(0) = bar;
    m_shape1.at(1) = circle;
    m_shape1.at(2) = mark;
    // The circle rides on the bar's end, above its thin mark.
    circle->raise();

    // The frame around the panel starts hidden; Timer9 toggles it five times, so it ends up shown.
    Shape2 = new ShapeControl(this, ShapeControl::Rectangle, 347, 97, 257, FrameExpanded);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->SetBorderColor(Blue);
    Shape2->SetBorderWidth(2);
    Shape2->hide();

    // Starts as a one-pixel stub; Timer2 extends its lower end 4 px a tick until it passes 400.
    Line1 = new LineControl(this, 70, 64, 70, 65);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->SetBorderColor(Blue);
    Line1->SetBorderWidth(2);
    for (int i = 0; i < 5; ++i) {
        // Each connector lies at 136 + 40·i, 16 px below its label's top at 120 + 40·i, so it
        // meets the label near its vertical middle.
        const int y = 136 + LabelPitch * i;
        auto *line = new LineControl(this, 88, y, 72, y);
        line->setObjectName(QStringLiteral("Line2_%1").arg(i));
        line->SetBorderColor(Qt::black);
        line->SetBorderWidth(2);
        m_line2.at(i) = line;
    }
    // Line3 and Line4 start as black stubs; the intro gives them Line1's colour and their real end
    // points.
    Line3 = new LineControl(this, 70, 500, 71, 501);
    Line3->setObjectName(QStringLiteral("Line3"));
    Line3->SetBorderColor(Qt::black);
    Line3->SetBorderWidth(2);
    Line4 = new LineControl(this, 500, 500, 500, 501);
    Line4->setObjectName(QStringLiteral("Line4"));
    Line4->SetBorderColor(Qt::black);
    Line4->SetBorderWidth(2);

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(350, 100, PanelWidth, PanelExpanded);
    // The longest description line must fit the panel; the mapped monospace
    // face runs a little wider than the designed one, so it may step down.
    QFont panelFont = Fonts::Design(QStringLiteral("Courier"), 12);
    auto longestLine = [](const QFont &font) {
        int longest = 0;
        for (int i = 0; i < 5; ++i) {
            // Description lines are separated by CR, the separator TopicDescription joins them
            // with.
            for (const QString &line : TopicDescription(i).split(QLatin1Char('\r')))
                longest = qMax(longest, QFontMetrics(font).horizontalAdvance(line));
        }
        return longest;
    };
    // Steps down a quarter point at a time until the widest line fits the panel width less 4 px.
    // It stops at 6 pt at the smallest, even if the text still does not fit.
    while (longestLine(panelFont) > PanelWidth - 4 && panelFont.pointSizeF() > 6)
        panelFont.setPointSizeF(panelFont.pointSizeF() - 0.25);
    Picture1->SetFont(panelFont);
    Picture1->SetBackColor(Qt::black);
    Picture1->ForeColor = White;

    const QFont labelFont = Fonts::Design(QStringLiteral("Impact"), 18);
    const QFontMetrics lfm(labelFont);
    for (int i = 0; i < 5; ++i) {
        const QString caption = QString::fromLatin1(TopicCaptions[i]);
        auto *label = new ClickLabel(caption, this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setFont(labelFont);
        label->SetForeColor(Qt::black);
        label->setCursor(Qt::PointingHandCursor);
        // Never narrower than designed, and wide enough for the mapped face.
        const int w = qMax(LabelWidths[i], lfm.horizontalAdvance(caption) + 6);
        // The height likewise grows from the designed 29 px to the face's line height plus 2 px
        // when that is taller.
        const int h = qMax(LabelHeight, lfm.height() + 2);
        label->setGeometry(LabelLeft, LabelTop + LabelPitch * i, w, h);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Each label reports its own index to the shared handlers.
        connect(label, &ClickLabel::mouseMoved, this, [this, i]() { Label1_MouseMove(i); });
        connect(label, &ClickLabel::clicked, this, [this, i]() { Label1_Click(i); });
        m_label1.at(i) = label;
    }

    // Bottom-right caption; it stays empty until the bar reaches full width, and then Timer10
    // fades it in from black.
    Label2 = new ClickLabel(QString(), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(Fonts::Design(QStringLiteral("Times New Roman"), 10, true));
    Label2->setGeometry(380, 410, 224, 22);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2->SetForeColor(Qt::black);
    // A pointer over the caption is a pointer over the bare form.
    Label2->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QString buttonStyle = QStringLiteral(
        "QPushButton { background-color: #141428; color: white; border: 1px solid #3c50ff;"
        " padding: 0px; }"
        "QPushButton:hover { background-color: #23234a; }"
        "QPushButton:pressed { background-color: #0000a0; }");
    const QFont buttonFont = Fonts::Design(QStringLiteral("MS Sans Serif"), 8, true);
    // Every menu button shares the 25 px height, the bold font, the style sheet and the pointing
    // cursor.
    auto makeButton = [&](const char *name, const char *caption, int x, int y, int w) {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, w, 25);
        b->setFont(buttonFont);
        b->setStyleSheet(buttonStyle);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    Command1 = makeButton("Command1", "EXIT", 528, 32, 73);
    Command2 = makeButton("Command2", "ABOUT", 448, 32, 73);
    Command3 = makeButton("Command3", "SETTING", 448, 64, SettingWidth);
    connect(Command1, &QPushButton::clicked, this, [this]() { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this]() { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this]() { Command3_Click(); });
}

// Typed into the panel when the menu loads and again when Timer13 finishes bringing the menu back.
QString MainMenu::WelcomeText()
{
    return QStringLiteral("Welcome To\nQuillfen!");
}

// Unused slots are nullptr and are skipped, so a description has three to six lines joined by CR.
// An index outside 0 to 4 gives an empty string.
QString MainMenu::TopicDescription(int index)
{
    static const char *const lines[5][6] = {
        {"The histogram generator", "inputs numbers as data and", "draws a histogram based on",
         "the given data.", nullptr, nullptr},
        {"Two kind of distributions", "can be analyzed here:", "-Binomial", "-Poisson", nullptr,
         nullptr},
        {"Continues distributions can", "be solved here based on one", "of the following",
         "distributions:", "-Exponential", "-Normal"},
        {"Test your hypothese using", "the significance test", "analyzer.", nullptr, nullptr,
         nullptr},
        {"Compare two groups of data", "in order to test your", "hypothesis of the",
         "differences between the", "groups.", nullptr},
    };
    if (index < 0 || index > 4)
        return QString();
    QStringList parts;
    for (const char *line : lines[index]) {
        if (line)
            parts << QString::fromLatin1(line);
    }
    return parts.join(QLatin1Char('\r'));
}

// Label 4 fades with Timer14, not Timer7; any index outside 0 to 4 gives nullptr.
FormTimer *MainMenu::LabelFadeTimer(int index) const
{
    switch (index) {
    case 0:
        return Timer3;
    case 1:
        return Timer4;
    case 2:
        return Timer5;
    case 3:
        return Timer6;
    case 4:
        return Timer14;
    default:
        return nullptr;
    }
}

// Runs only once per menu instance. It centres the window on the primary screen, resets the ready
// and closing flags, runs General::StartUp and then starts the bar, the descending line and the
// SETTING button's growth.
void MainMenu::Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    MenuReady = false;
    Closing = false;
    General::StartUp();
    Timer12->Tag = WelcomeText();
    Timer1->SetEnabled(true);
    Timer2->SetEnabled(true);
    Timer15->SetEnabled(true);
}

// ---------------------------------------------------------------------------
// Form handlers

void MainMenu::Label1_MouseMove(int index)
{
    // Hovering does nothing until label 4 has finished fading in and set MenuReady, and nothing
    // while a transition runs.
    if (!MenuReady || Closing)
        return;
    // A new index makes Timer11 restart the highlight ramp from zero; a new description makes
    // Timer12 clear the panel and type from the start.
    Timer11->Tag = QString::number(index);
    Timer11->SetEnabled(true);
    Timer12->Tag = TopicDescription(index);
    Timer12->SetEnabled(true);
}

void MainMenu::Form_MouseMove()
{
    // The hover level is reset even before the ready check, so returning to the same label starts
    // its highlight from zero.
    HoverRed = 0;
    if (!MenuReady || Closing)
        return;
    Timer11->SetEnabled(false);
    for (int i = 0; i < 5; ++i)
        Label1(i)->SetForeColor(Blue);
}

// A click during the intro first jumps the intro to its end state, so the collapse starts from the
// same positions a finished intro leaves. The chosen index travels to openTopicWindow in Timer13's
// tag. Further clicks are ignored until Reappear clears Closing.
void MainMenu::Label1_Click(int index)
{
    if (Closing)
        return;
    if (introRunning())
        finishIntro();
    Closing = true;
    Timer13->Tag = QString::number(index);
    startTransition();
}

void MainMenu::startTransition()
{
    // The same timers collapse and expand; Closing gives their direction.
    Timer10->SetEnabled(true);
    // Timer13 moves the panel and the lines; on its last tick it opens the topic window when
    // closing, or starts the welcome text when coming back.
    Timer13->SetEnabled(true);
    Timer14->SetEnabled(true);
    Timer15->SetEnabled(true);
    Timer3->SetEnabled(true);
    Timer4->SetEnabled(true);
    Timer5->SetEnabled(true);
    Timer6->SetEnabled(true);
}

// Reverses the transition: with Closing false, the caption, the label fades, the SETTING button
// and Timer13 all run forward.
void MainMenu::Reappear()
{
    Closing = false;
    HoverRed = 0;
    Timer11->SetEnabled(false);
    // The panel is cleared on the way back; the typer must not take the
    // empty panel for one that still shows its last text.
    TypedText.clear();
    TypePos = 0;
    startTransition();
}

void MainMenu::Command1_Click()
{
    Form_Unload();
}

// Returns true only after the user answers Yes and the program end has begun; closeEvent accepts
// or ignores the close by this result.
bool MainMenu::Form_Unload()
{
    const int answer = MessageBox::Show(QStringLiteral("Exiting Quillfen...Are you sure?"),
                                        MessageBox::YesNo, QStringLiteral("Exit"), this);
    if (answer != MessageBox::Yes)
        return false;
    endProgram();
    return true;
}

void MainMenu::Command2_Click()
{
    // The splash window serves as the About box here, with its Command2 and Command3 made visible
    // for this use.
    frmSplash &about = Forms::splash();
    about.Command2->setVisible(true);
    about.Command3->setVisible(true);
    // Places the dialog so that its centre matches the menu's centre.
    about.move(frameGeometry().center() - about.rect().center());
    // The box was made at start-up, before the menu.
    Dialogs::KeepAbove(about, *this);
    about.exec();
}

void MainMenu::Command3_Click()
{
    Setting &setting = Forms::setting();
    setting.move(frameGeometry().center() - setting.rect().center());
    setting.exec();
}

// Replaces any earlier handler; an empty handler restores the default shutdown.
void MainMenu::SetExitHandler(ExitHandler handler)
{
    exitHandler() = std::move(handler);
}

void MainMenu::endProgram()
{
    if (exitHandler()) {
        exitHandler()();
        return;
    }
    // Every window goes at once; the event loops end without running
    // another handler, and main() tears the windows down afterwards.
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(0);
}

void MainMenu::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    // Moves over a label or the panel bubble up here; only the bare form counts.
    if (!childAt(event->position().toPoint()))
        Form_MouseMove();
}

void MainMenu::closeEvent(QCloseEvent *event)
{
    if (Form_Unload())
        event->accept();
    else
        event->ignore();
}

// ---------------------------------------------------------------------------
// Intro

void MainMenu::Timer1_Timer()
{
    // Each tick widens the bar 8 px and keeps the circle centred on the bar's right end and the
    // mark on its last pixel. From the designed 40 px, the bar reaches 304 after 33 ticks; there
    // the timer stops, the caption is set and its fade starts.
    ShapeControl *bar = Shape1(0);
    bar->SetWidth(bar->Width() + 8);
    Shape1(1)->SetLeft(bar->Left() + bar->Width() - Shape1(1)->Width() / 2);
    Shape1(2)->SetLeft(bar->Left() + bar->Width() - 1);
    if (bar->Width() > 300) {
        Timer1->SetEnabled(false);
        Label2->setText(QStringLiteral("MORVANE COMPANY"));
        Timer10->SetEnabled(true);
    }
}

void MainMenu::Timer2_Timer()
{
    Line1->SetY2(Line1->Y2() + 4);
    // Walking the labels bottom up, the line end starts the fade of the lowest label whose top
    // less 15 it has passed. Label 0, at 120, is reached at 109, after 11 ticks from 65; reaching
    // label 4, at 280, ends these checks.
    if (!LabelFadesStarted) {
        for (int i = 4; i >= 0; --i) {
            if (Line1->Y2() > Label1(i)->y() - 15) {
                LabelFadeTimer(i)->SetEnabled(true);
                if (i == 4)
                    LabelFadesStarted = true;
                break;
            }
        }
    }
    // Past 400 (401 after 84 ticks), Line3 takes Line1's colour and starts as a point at Line1's
    // height, and Timer7 draws it to the right.
    if (Line1->Y2() > 400) {
        Timer2->SetEnabled(false);
        Line3->SetBorderColor(Line1->BorderColor());
        Line3->SetY1(Line1->Y2());
        Line3->SetY2(Line1->Y2());
        Timer7->SetEnabled(true);
    }
}

void MainMenu::Timer7_Timer()
{
    // From x 71 it grows 15 px a tick and passes 475 at 476 after 27 ticks. Line4 then starts as a
    // point at that corner.
    Line3->SetX2(Line3->X2() + 15);
    if (Line3->X2() > 475) {
        Timer7->SetEnabled(false);
        Line4->SetBorderColor(Line1->BorderColor());
        Line4->SetPoints(Line3->X2(), Line3->Y1(), Line3->X2(), Line3->Y1());
        Timer8->SetEnabled(true);
    }
}

void MainMenu::Timer8_Timer()
{
    // Line4 rises 15 px a tick; from 401 it passes below 310 at 296 after 7 ticks, and then the
    // frame starts blinking.
    Line4->SetY2(Line4->Y2() - 15);
    if (Line4->Y2() < 310) {
        Timer8->SetEnabled(false);
        Timer9->SetEnabled(true);
    }
}

void MainMenu::Timer9_Timer()
{
    ++BlinkCount;
    // Toggles the frame; after five toggles it is left shown, and the panel starts typing the
    // welcome text.
    Shape2->setVisible(Shape2->isHidden());
    if (BlinkCount == 5) {
        Timer9->SetEnabled(false);
        Timer12->SetEnabled(true);
    }
}

// The intro counts as running while any of its five chained timers is on; the caption fade and the
// label fades are not part of it.
bool MainMenu::introRunning() const
{
    return Timer1->Enabled() || Timer2->Enabled() || Timer7->Enabled() || Timer8->Enabled() ||
           Timer9->Enabled();
}

void MainMenu::finishIntro()
{
    // Line4 has its own progress only once Timer8 has started; before that, its end starts from
    // the bottom line's height.
    const bool line4Started = Timer8->Enabled() || Timer9->Enabled();
    for (FormTimer *t : {Timer1, Timer2, Timer7, Timer8, Timer9})
        t->SetEnabled(false);

    // The same end points the ticks would have reached.
    ShapeControl *bar = Shape1(0);
    int w = bar->Width();
    // Repeats the tick step, so that a partly grown bar lands on the width the ticks would give:
    // for example, 200 ends at 304.
    while (w <= 300)
        w += 8;
    bar->SetWidth(w);
    Shape1(1)->SetLeft(bar->Left() + w - Shape1(1)->Width() / 2);
    Shape1(2)->SetLeft(bar->Left() + w - 1);
    Label2->setText(QStringLiteral("MORVANE COMPANY"));

    int e = Line1->Y2();
    while (e <= 400)
        e += 4;
    Line1->SetY2(e);
    int x = Line3->X2();
    while (x <= 475)
        x += 15;
    Line3->SetBorderColor(Line1->BorderColor());
    Line3->SetPoints(Line3->X1(), e, x, e);
    int top = line4Started ? Line4->Y2() : e;
    while (top >= 310)
        top -= 15;
    Line4->SetBorderColor(Line1->BorderColor());
    Line4->SetPoints(x, e, x, top);

    // The blink counter and the shown frame match the end of Timer9's five toggles, and the flag
    // keeps label fades from being started by Timer2 again.
    BlinkCount = 5;
    Shape2->show();
    LabelFadesStarted = true;
}

// ---------------------------------------------------------------------------
// Fades, hover, panel typer, SETTING width

void MainMenu::Timer10_Timer()
{
    // Brightens the caption 8 levels a tick, or darkens it while closing, and stops once above 200
    // or below 1; from 0 it stops at 208 after 26 ticks.
    const int step = Closing ? -8 : 8;
    CaptionLevel = General::MaxValue(CaptionLevel + step, 0);
    Label2->SetForeColor(Colors::Rgb(CaptionLevel, CaptionLevel, CaptionLevel));
    if (CaptionLevel > 200 || CaptionLevel < 1)
        Timer10->SetEnabled(false);
}

// Shared by the five label fade timers. Each tick moves the blue of the label and its connector by
// 10, up while showing and down while closing, and stops below 1, or above 255 when fading in
// (260, after 26 ticks from 0). When label 4 stops, MenuReady becomes true after a fade-in and
// false after a fade-out, which gates hovering.
void MainMenu::labelFade(int index)
{
    int &level = LabelLevel[static_cast<std::size_t>(index)];
    const int step = Closing ? -10 : 10;
    level = General::MaxValue(level + step, 0);
    const QColor c = Colors::Rgb(0, 0, level);
    Label1(index)->SetForeColor(c);
    Line2(index)->SetBorderColor(c);
    if (level < 1 || (level > 255 && !Closing)) {
        LabelFadeTimer(index)->SetEnabled(false);
        if (index == 4)
            MenuReady = !Closing;
    }
}

void MainMenu::Timer3_Timer()
{
    labelFade(0);
}
void MainMenu::Timer4_Timer()
{
    labelFade(1);
}
void MainMenu::Timer5_Timer()
{
    labelFade(2);
}
void MainMenu::Timer6_Timer()
{
    labelFade(3);
}
void MainMenu::Timer14_Timer()
{
    labelFade(4);
}

void MainMenu::Timer11_Timer()
{
    if (!MenuReady || Closing)
        return;
    const int index = Timer11->Tag.toInt();
    // Moving to another label restarts the red ramp from zero.
    if (index != HoverIndex)
        HoverRed = 0;
    HoverIndex = index;
    // The pointer resting on one label keeps re-enabling this timer; once
    // the label is fully magenta the level stays put.
    if (HoverRed <= 255)
        HoverRed = static_cast<int16_t>(HoverRed + 30);
    // At 30 a tick, the ramp passes 255 at 270 after nine ticks, and the timer then stops.
    if (ClickLabel *label = Label1(HoverIndex))
        label->SetForeColor(Colors::Rgb(HoverRed, 0, 255));
    if (HoverRed > 255)
        Timer11->SetEnabled(false);
}

void MainMenu::Timer12_Timer()
{
    // A new tag clears the panel and types from the start; an unchanged tag continues where typing
    // left off.
    if (Timer12->Tag != TypedText) {
        Picture1->Cls();
        TypePos = 0;
        TypedText = Timer12->Tag;
    }
    // TypePos is one-based after the increment. For "AB", the first tick prints A and the second
    // prints B and stops; an empty tag prints nothing and stops on its first tick.
    ++TypePos;
    Picture1->Print(TypedText.mid(TypePos - 1, 1));
    if (TypePos >= TypedText.size())
        Timer12->SetEnabled(false);
}

// While closing, SETTING narrows 5 px a tick and hides at 5 px or less: from 153 px that happens
// at 3 px, after 30 ticks. Otherwise the button is shown, widens 5 px a tick and is clamped to
// SettingWidth.
void MainMenu::Timer15_Timer()
{
    if (Closing) {
        Command3->resize(General::MaxValue(Command3->width() - 5, 0), Command3->height());
        if (Command3->width() <= 5) {
            Command3->hide();
            Timer15->SetEnabled(false);
        }
        return;
    }
    Command3->show();
    Command3->resize(Command3->width() + 5, Command3->height());
    if (Command3->width() > SettingWidth) {
        Command3->resize(SettingWidth, Command3->height());
        Timer15->SetEnabled(false);
    }
}

// ---------------------------------------------------------------------------
// Collapse toward a topic window, and back

void MainMenu::Timer13_Timer()
{
    // Each tick moves the panel height by 3 and the corner by 6 in Closing's direction; the timer
    // ends only when neither can move. Closing from 200 and 401, the panel stops at 74 after 42
    // ticks and the line at 77 after 54 ticks, and coming back retraces these steps to 200 and
    // 401.
    const int d = Closing ? 2 : -2;
    bool moved = false;

    const int panel = Picture1->height();
    if ((Closing && panel > 75) || (!Closing && panel < PanelExpanded)) {
        Picture1->resize(Picture1->width(), panel - 3 * d / 2);
        Shape2->SetHeight(Shape2->Height() - 3 * d / 2);
        // The right-hand vertical line keeps its upper end on the frame's top edge.
        Line4->SetY2(Shape2->Top());
        moved = true;
    }

    int e = Line1->Y2();
    if ((Closing && e > 80) || (!Closing && e < 400)) {
        e -= 3 * d;
        Line1->SetY2(e);
        // Line3 and the lower end of Line4 follow Line1's end, so the three lines stay joined as
        // the corner rises or falls.
        Line3->SetY1(e);
        Line3->SetY2(e);
        Line4->SetY1(e);
        moved = true;
    }

    if (moved)
        return;
    Timer13->SetEnabled(false);
    if (Closing) {
        // Closing ends in the hand-over to a topic window; coming back ends with the welcome text
        // typed afresh.
        openTopicWindow();
    } else {
        Timer12->Tag = WelcomeText();
        Timer12->SetEnabled(true);
    }
}

void MainMenu::openTopicWindow()
{
    // Recovers the index by comparing the tag with each number's text; an unmatched tag leaves -1,
    // for which Forms::topic returns nullptr and nothing opens.
    const QString tag = Timer13->Tag;
    int index = -1;
    for (int i = 0; i < 5; ++i) {
        if (tag == QString::number(i))
            index = i;
    }
    // A topic clicked before its highlight ended leaves the highlight
    // running; its ticks do nothing while the menu is away, so it stops here
    // and a hover starts it afresh when the menu is back.
    Timer11->SetEnabled(false);
    TopicFrm *w = Forms::topic(index);
    if (!w)
        return;
    // Load comes before the geometry copy, because loading puts the window's controls back to
    // their design state and would undo the copy. The topic window then starts exactly where the
    // collapsed menu ended, at the same screen position.
    w->Load();
    w->Shape1(0)->SetWidth(Shape1(0)->Width());
    w->Shape1(1)->SetLeft(Shape1(1)->Left());
    w->Shape1(2)->SetLeft(Shape1(2)->Left());
    w->Picture1->resize(w->Picture1->width(), Picture1->height());
    w->Shape2->SetHeight(Shape2->Height());
    for (auto [from, to] :
         {std::pair{Line1, w->Line1}, std::pair{Line3, w->Line3}, std::pair{Line4, w->Line4}})
        to->SetPoints(from->X1(), from->Y1(), from->X2(), from->Y2());
    w->move(pos());
    w->show();
    hide();
}

// ---------------------------------------------------------------------------
// Example-statement engine

void MainMenu::ProblemTimer_Timer()
{
    // No panel: its window has closed and released it; there is nowhere to
    // type, and the engine keeps its state for the next hand-over.
    if (!QuestionPanel)
        return;
    // A tag that differs from the text being typed restarts typing in white on a cleared panel.
    if (ProblemTimer->Tag != ExampleText) {
        QuestionPanel->Cls();
        ExamplePos = 0;
        ExampleText = ProblemTimer->Tag;
        // A text cut off inside a highlighted value must not leave the next
        // one starting green with its highlighting inverted.
        ExampleHighlight = false;
        QuestionPanel->ForeColor = White;
    }
    ++ExamplePos;
    const QString ch = ExampleText.mid(ExamplePos - 1, 1);
    // A tilde toggles green highlighting and is not printed, so "~5~" shows 5 in green; the tick
    // that reads a tilde prints nothing.
    if (ch == QLatin1String("~")) {
        ExampleHighlight = !ExampleHighlight;
        QuestionPanel->ForeColor = ExampleHighlight ? Highlight : White;
        return;
    }
    QuestionPanel->Print(ch);
    // After the last character, any queued questions wait out QuestionTimer's ten-second interval.
    if (ExamplePos >= ExampleText.size()) {
        ProblemTimer->SetEnabled(false);
        QuestionTimer->SetEnabled(true);
        ExampleHighlight = false;
    }
}

void MainMenu::QuestionTimer_Timer()
{
    // Fires once per statement. It starts the questions only when some were queued, and clears the
    // tag so they are typed only once.
    QuestionTimer->SetEnabled(false);
    if (!QuestionTimer->Tag.isEmpty()) {
        ProblemTimer->Tag = QuestionTimer->Tag;
        QuestionTimer->Tag.clear();
        ProblemTimer->SetEnabled(true);
    }
}

// Types the statement into the given panel, then queues the questions to follow ten seconds after
// the statement ends.
void MainMenu::HandOverStatement(PictureBox *panel, const QString &statement,
                                 const QString &questions)
{
    ProblemTimer->Tag = statement;
    QuestionTimer->Tag = questions;
    QuestionPanel = panel;
    ProblemTimer->SetEnabled(true);
}

void MainMenu::HandOverQuestions(PictureBox *panel, const QString &questions)
{
    ProblemTimer->Tag = questions;
    // These questions are newer than any still queued behind a statement;
    // the queued ones would replace them ten seconds later with old values.
    QuestionTimer->Tag.clear();
    QuestionPanel = panel;
    ProblemTimer->SetEnabled(true);
}

void MainMenu::ReleaseQuestionPanel(PictureBox *panel)
{
    // Only the panel currently being typed into can release the engine; a release for any other
    // panel is ignored.
    if (!panel || QuestionPanel != panel)
        return;
    ProblemTimer->SetEnabled(false);
    QuestionTimer->SetEnabled(false);
    QuestionPanel = nullptr;
    // What was typed or queued belonged to that panel: a window opened later
    // gets its own text typed in full, even when it is the same text.
    QuestionTimer->Tag.clear();
    ExampleText.clear();
    ExamplePos = 0;
    ExampleHighlight = false;
}
