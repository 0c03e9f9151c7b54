#include "TopicFrm.h"

#include "EqTextControl.h"
#include "FormGeometry.h"
#include "General.h"
#include "Typer.h"
#include "platform/Colors.h"
#include "platform/Events.h"
#include "platform/FlexGrid.h"
#include "platform/Fonts.h"
#include "platform/FormTimer.h"
#include "platform/LineControl.h"
#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/RuntimeError.h"
#include "platform/ShapeControl.h"
#include "shell/Forms.h"
#include "shell/MainMenu.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <exception>

using FormGeometry::Px;

namespace {

// Designed places of the frame controls, in twips.
void placeTwips(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

const QColor DecorationBlue(0, 0, 255);
// &HC0C000, the designed face of BACK and SOLVE.
const QColor ButtonFace = Colors::FromBgr(0xC0C000);

} // namespace

TopicFrm::TopicFrm(const Design &design, QWidget *parent) : QWidget(parent), m_design(design)
{
    setObjectName(design.name);
    setWindowTitle(QStringLiteral("Quillfen"));
    setFixedSize(FormGeometry::Width, FormGeometry::Height);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    buildFrame();
}

TopicFrm::~TopicFrm() = default;

void TopicFrm::buildFrame()
{
    // Decorations first, so that everything else lies above them. They look
    // as they do on the main menu, whose frame the window takes over.
    for (int i = 0; i < 3; ++i) {
        const auto kind = i == 1 ? ShapeControl::Circle : ShapeControl::Rectangle;
        m_shape1.at(i) = new ShapeControl(this, kind, 0, 0, 1, 1);
        m_shape1.at(i)->setObjectName(QStringLiteral("Shape1_%1").arg(i));
    }
    m_shape1.at(0)->SetBorderColor(Colors::Rgb(40, 60, 255));
    m_shape1.at(0)->SetFillColor(Colors::Rgb(0, 0, 150));
    m_shape1.at(1)->SetBorderColor(Qt::white);
    m_shape1.at(1)->SetBorderWidth(3);
    m_shape1.at(1)->SetFillColor(Colors::Rgb(0, 0, 90));
    m_shape1.at(2)->SetBorderColor(Colors::Rgb(160, 180, 255));
    m_shape1.at(1)->raise();
    Shape2 = new ShapeControl(this, ShapeControl::Rectangle, 0, 0, 1, 1);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->SetBorderColor(DecorationBlue);
    Shape2->SetBorderWidth(2);
    Line1 = new LineControl(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line3 = new LineControl(this);
    Line3->setObjectName(QStringLiteral("Line3"));
    Line4 = new LineControl(this);
    Line4->setObjectName(QStringLiteral("Line4"));
    for (LineControl *line : {Line1, Line3, Line4}) {
        line->SetBorderColor(DecorationBlue);
        line->SetBorderWidth(2);
    }

    Label2 = new QLabel(m_design.title, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(Fonts::Design(QStringLiteral("Times New Roman"), 18, true));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeTwips(Label2, 840, 480, 2790, 390);
    if (m_design.titleOnBlack) {
        // The fade changes only the text colour; the plate stays black.
        QPalette titlePal = Label2->palette();
        titlePal.setColor(QPalette::Window, Qt::black);
        Label2->setPalette(titlePal);
        Label2->setAutoFillBackground(true);
    }

    Command2 = new QPushButton(QStringLiteral("SOLVE"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    placeTwips(Command2, 6720, 480, 1095, 375);
    Command1 = new QPushButton(QStringLiteral("BACK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    placeTwips(Command1, 7920, 480, 1095, 375);
    for (QPushButton *b : {Command1, Command2}) {
        b->setFont(Fonts::Design(QStringLiteral("MS Sans Serif"), 8.25));
        b->setAutoDefault(false);
        // Black reads on the teal face and on the red STOP alike; only the
        // face changes with the button's meaning.
        QPalette pal = b->palette();
        pal.setColor(QPalette::ButtonText, Qt::black);
        b->setPalette(pal);
        SetBackColor(b, ButtonFace);
    }

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->SetFont(Fonts::Design(QStringLiteral("Courier"), 9));
    Picture1->ForeColor = Qt::white;
    placeTwips(Picture1, 5250, 1500, 3750, 1140);
    Picture1->SetBackColor(Qt::black);

    EqText = new EqTextControl(this);
    EqText->setObjectName(QStringLiteral("EqText"));
    placeTwips(EqText, 5160, 2760, 3975, 3135);

    Timer10 = new FormTimer(this, 10, false, QStringLiteral("Timer10"));
    Timer10->SetHandler([this]() { Timer10_Timer(); });
    Timer4 = new FormTimer(this, m_design.revealInterval, false, QStringLiteral("Timer4"));
    Timer4->SetHandler([this]() { Timer4_Timer(); });

    connect(Command1, &QPushButton::clicked, this, [this]() { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this]() { Command2_Click(); });

    if (m_design.hasGrid) {
        MSFlexGrid1 = new FlexGrid(this);
        MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
        MSFlexGrid1->setFont(Fonts::Design(QStringLiteral("MS Sans Serif"), 8.25));
        placeTwips(MSFlexGrid1, 360, 4680, 4095, 855);
        // Rows as high as the designed grid's (240 twips), so that a table of
        // three rows fits without a scroll bar.
        MSFlexGrid1->verticalHeader()->setDefaultSectionSize(Px(255));
        Text3 = new QLineEdit(this);
        Text3->setObjectName(QStringLiteral("Text3"));
        placeTwips(Text3, 2040, 5640, 615, 285);
        Command3 = new QPushButton(QStringLiteral("Add Col"), this);
        Command3->setObjectName(QStringLiteral("Command3"));
        placeTwips(Command3, 2880, 5640, 735, 330);
        Command4 = new QPushButton(QStringLiteral("Del Col"), this);
        Command4->setObjectName(QStringLiteral("Command4"));
        placeTwips(Command4, 3720, 5640, 735, 330);
        for (QPushButton *b : {Command3, Command4}) {
            b->setFont(Fonts::Design(QStringLiteral("MS Sans Serif"), 8.25));
            b->setAutoDefault(false);
        }
        connect(MSFlexGrid1, &FlexGrid::cellClicked2, this, [this]() { MSFlexGrid1_Click(); });
        connect(Text3, &QLineEdit::textChanged, this, [this]() { Text3_Change(); });
        connect(Command3, &QPushButton::clicked, this, [this]() { Command3_Click(); });
        connect(Command4, &QPushButton::clicked, this, [this]() { Command4_Click(); });
    }
}

QColor TopicFrm::BackColor(const QPushButton *button)
{
    return button->palette().color(QPalette::Button);
}

void TopicFrm::SetBackColor(QPushButton *button, const QColor &color)
{
    QPalette pal = button->palette();
    pal.setColor(QPalette::Button, color);
    button->setPalette(pal);
}

void TopicFrm::Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    ResetToDesign();
    // The substitute faces run a little wider than the designed ones; a title
    // is widened rather than cut off.
    const int titleWidth = Label2->sizeHint().width();
    if (Label2->width() < titleWidth)
        Label2->resize(titleWidth, Label2->height());
    Form_Load();
}

void TopicFrm::Unload()
{
    // A second BACK or close-box click while the window animates shut.
    if (m_unloading)
        return;
    if (!m_loaded) {
        hide();
        return;
    }
    m_unloading = true;
    Form_Unload();
    hide();
    m_loaded = false;
    m_unloading = false;
}

void TopicFrm::ResetToDesign()
{
    // Geometry of the main menu's collapsed frame, which is what the menu
    // hands over when it opens the window.
    m_shape1.at(0)->setGeometry(40, 24, 305, 41);
    m_shape1.at(1)->setGeometry(40 + 305 - 20, 24, 41, 41);
    m_shape1.at(2)->setGeometry(40 + 305 - 1, 26, 1, 37);
    Shape2->setGeometry(347, 97, 257, 81);
    Line1->SetPoints(70, 64, 70, 77);
    Line3->SetPoints(70, 77, 476, 77);
    Line4->SetPoints(476, 77, 476, 97);
    for (QWidget *w : {static_cast<QWidget *>(m_shape1(0)), static_cast<QWidget *>(m_shape1(1)),
                       static_cast<QWidget *>(m_shape1(2)), static_cast<QWidget *>(Shape2),
                       static_cast<QWidget *>(Line1), static_cast<QWidget *>(Line3),
                       static_cast<QWidget *>(Line4)})
        w->show();

    Label2->setText(m_design.title);
    QPalette pal = Label2->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    Label2->setPalette(pal);
    Label2->show();

    SetBackColor(Command1, ButtonFace);
    Command1->setText(QStringLiteral("BACK"));
    Command1->setEnabled(true);
    Command1->show();
    Command2->setText(QStringLiteral("SOLVE"));
    Command2->setEnabled(true);
    Command2->show();
    SetBackColor(Command2, BackColor(Command1));

    placeTwips(Picture1, 5250, 1500, 3750, 1140);
    Picture1->Cls();
    Picture1->show();
    EqText->TextBox()->clear();
    EqText->show();

    Timer10->SetEnabled(true);
    Timer4->SetEnabled(false);
    Timer4->SetInterval(m_design.revealInterval);

    if (m_design.hasGrid) {
        MSFlexGrid1->clear();
        MSFlexGrid1->SetRows(0);
        MSFlexGrid1->SetCols(2);
        MSFlexGrid1->SetRow(0);
        MSFlexGrid1->SetCol(0);
        MSFlexGrid1->show();
        {
            // Emptying the editor is not an edit of the grid.
            const QSignalBlocker block(Text3);
            Text3->clear();
        }
        Text3->show();
        Command3->show();
        Command4->show();
    }
}

void TopicFrm::Form_Load()
{
    Closing = false;
    QPalette pal = Label2->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    Label2->setPalette(pal);
    Timer10->SetEnabled(true);
    if (m_design.reveal != Reveal::None && m_design.revealOnLoad)
        Timer4->SetEnabled(true);
}

void TopicFrm::SetUpGrid(const QStringList &rowLabels)
{
    if (!MSFlexGrid1)
        return;
    for (const QString &label : rowLabels)
        MSFlexGrid1->AddItem(label);
    MSFlexGrid1->SetRow(0);
    MSFlexGrid1->SetCol(1);
    MSFlexGrid1->SetText(QStringLiteral("0"));
    MSFlexGrid1->CentreCell(0, 1);
}

QLabel *TopicFrm::MakeCellEditorCaption()
{
    auto *caption = new QLabel(QStringLiteral("Enter cell value here:"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    caption->setFont(Fonts::Design(QStringLiteral("MS Sans Serif"), 8.25));
    QPalette pal = caption->palette();
    pal.setColor(QPalette::WindowText, Colors::LightRed());
    caption->setPalette(pal);
    return caption;
}

void TopicFrm::DisableCellEditor()
{
    if (!Text3)
        return;
    Text3->setEnabled(false);
    QPalette pal = Text3->palette();
    pal.setColor(QPalette::Base, Colors::Grey());
    Text3->setPalette(pal);
}

void TopicFrm::HideRevealedFrameControls(QLabel *cellCaption)
{
    const QList<QWidget *> controls{cellCaption, Text3, EqText, MSFlexGrid1, Command3, Command4};
    for (QWidget *w : controls)
        if (w)
            w->hide();
}

void TopicFrm::closeEvent(QCloseEvent *event)
{
    // The window is never destroyed while the program runs: closing hides it
    // once the closing sequence has run.
    event->ignore();
    Unload();
}

void TopicFrm::Command1_Click()
{
    Unload();
}

void TopicFrm::Form_Unload()
{
    AbandonRequest();
    StopAnimationsAndWait();
    Forms::mainMenu().Reappear();
    General::ReturnToMenu(*this);
    Timer4->SetEnabled(false);
    Timer10->SetEnabled(false);
    Picture1->Cls();
    Forms::mainMenu().ReleaseQuestionPanel(Picture1);
}

void TopicFrm::AbandonRequest()
{
    // A request still typing ends at its next character; the window does not
    // wait for it.
    if (m_requestRunning)
        Typer::StopTyping = true;
    // The request may be resting in a pause that does not watch STOP; it must
    // not outlive its window, or a reopened window could not start a new one.
    m_liveRequest = 0;
}

void TopicFrm::StopAnimationsAndWait()
{
    Closing = true;
    Timer10->SetEnabled(true);
    Timer4->SetEnabled(true);
    while (Timer4->Enabled() || Timer10->Enabled()) {
        Events::DoEvents();
        // With real timers, sleep in the event loop between ticks instead of
        // spinning; manual timers only move when yielded to.
        if (!FormTimer::ManualMode())
            Events::Wait(1);
    }
}

void TopicFrm::Timer10_Timer()
{
    const int step = Closing ? -8 : 8;
    FadeLevel = General::MaxValue(FadeLevel + step, 0);
    QPalette pal = Label2->palette();
    pal.setColor(QPalette::WindowText, Colors::Rgb(FadeLevel, FadeLevel, FadeLevel));
    Label2->setPalette(pal);
    if (FadeLevel < 1 && Closing)
        Timer10->SetEnabled(false);
    else if (FadeLevel > 200)
        Timer10->SetEnabled(false);
}

void TopicFrm::Timer4_Timer()
{
    if (m_design.reveal == Reveal::None) {
        Timer4->SetEnabled(false);
        return;
    }
    const bool visible = !Closing;
    ShowRevealGroup(RevealStep, visible);
    if (m_design.reveal == Reveal::Reversible) {
        RevealStep += Closing ? -1 : 1;
        if (RevealStep == m_design.revealEnd || RevealStep == -1) {
            Timer4->SetEnabled(false);
            if (RevealStep == -1)
                RevealStep = 0;
        }
    } else {
        RevealStep += 1;
        if (RevealStep >= m_design.revealEnd) {
            Timer4->SetEnabled(false);
            RevealStep = 0;
        }
    }
}

void TopicFrm::ShowRevealGroup(int, bool) {}

void TopicFrm::Command2_Click()
{
    if (Command2->text() != QLatin1String("SOLVE")) {
        Typer::StopTyping = true;
        Command2->setText(QStringLiteral("SOLVE"));
        SetBackColor(Command2, BackColor(Command1));
        return;
    }
    // An earlier request of this window may still be winding down inside a
    // pause that does not watch STOP; a second one would type into the same
    // box. Nor does a request start while the window is closing. A request
    // abandoned by closing the window holds nothing: it ends at its next
    // pause or character, after the new one (which runs above it).
    if ((m_requestRunning && m_liveRequest != 0) || m_unloading)
        return;
    const int request = ++m_lastRequest;
    m_liveRequest = request;
    m_requestRunning = true;
    Typer::StopTyping = false;
    Command2->setText(QStringLiteral("STOP"));
    SetBackColor(Command2, QColor(255, 0, 0));
    PauseLength = General::StepDelay;
    try {
        SolveRequest();
    } catch (const RuntimeError &) {
        // STOP, a failed conversion or computation: the request just ends.
    } catch (const std::exception &) {
    }
    Typer::StopTyping = true;
    Command2->setText(QStringLiteral("SOLVE"));
    SetBackColor(Command2, BackColor(Command1));
    m_requestRunning = false;
    if (m_liveRequest == request)
        m_liveRequest = 0;
}

void TopicFrm::SolveRequest()
{
    ClearSolutionBox();
    TypeLine(QStringLiteral("DONE."));
}

void TopicFrm::ClearSolutionBox()
{
    EqText->TextBox()->clear();
    Typer::TypingTarget = EqText->TextBox();
}

QString TopicFrm::Line(std::initializer_list<QString> pieces)
{
    QString line;
    for (const QString &piece : pieces)
        line += piece;
    return line;
}

void TopicFrm::TypeLine(QString &line)
{
    Typer::TypeText(line, true);
}

void TopicFrm::TypeLine(const QString &line)
{
    QString text = line;
    Typer::TypeText(text, true);
}

void TopicFrm::Pause(bool watchesStop)
{
    if (PauseLength <= 0)
        return;
    // A request abandoned by closing its window goes no further.
    if (m_requestRunning && m_liveRequest == 0)
        throw RuntimeError(RuntimeError::Stopped);
    const int request = m_liveRequest;
    const double end = Events::Clock() + PauseLength;
    while (Events::Clock() < end) {
        Events::DoEvents();
        if (watchesStop && Typer::StopTyping)
            throw RuntimeError(RuntimeError::Stopped);
        // Whether or not the pause watches STOP, it does not outlive its
        // window: closing (or a request started since) ends it at once. The
        // Closing flag alone says nothing here: a window may run its reveal
        // backward while it stays open.
        if (RequestAbandoned(request))
            throw RuntimeError(RuntimeError::Stopped);
        // Rest in the event loop until the next event or the end of the pause.
        const int left = static_cast<int>((end - Events::Clock()) * 1000.0);
        if (left > 0)
            Events::Wait(qMin(left, 10));
    }
}

void TopicFrm::MSFlexGrid1_Click()
{
    if (!MSFlexGrid1)
        return;
    if (MSFlexGrid1->Row() != 0) {
        Text3->setText(MSFlexGrid1->Text());
        // Hidden or disabled, the editor cannot take the focus; that is fine.
        if (Text3->isVisible() && Text3->isEnabled())
            Text3->setFocus();
    } else {
        Text3->clear();
    }
}

void TopicFrm::Text3_Change()
{
    if (!MSFlexGrid1)
        return;
    if (MSFlexGrid1->Row() != 0)
        MSFlexGrid1->SetText(Text3->text());
}

void TopicFrm::Command3_Click()
{
    if (!MSFlexGrid1)
        return;
    const int cols = MSFlexGrid1->Cols() + 1;
    MSFlexGrid1->SetCols(cols);
    MSFlexGrid1->SetCol(cols - 1);
    MSFlexGrid1->SetRow(0);
    MSFlexGrid1->SetText(QString::number(cols - 2));
    MSFlexGrid1->CentreCell(0, cols - 1);
}

void TopicFrm::Command4_Click()
{
    if (!MSFlexGrid1)
        return;
    if (MSFlexGrid1->Cols() <= 1) {
        MessageBox::Show(QStringLiteral("No more column to delete!"), MessageBox::OkOnly);
        return;
    }
    MSFlexGrid1->SetCols(MSFlexGrid1->Cols() - 1);
}

QString TopicFrm::AppendComma(QString &s)
{
    if (!s.isEmpty())
        s += QStringLiteral(", ");
    return s;
}
