/*
 * Builds the difference topic's input panel on top of TopicFrm. It creates a check box per data
 * row that enables that row's A and B boxes, places those boxes under a measured heading, and adds
 * the alpha list and the hypothesis captions. Form_Load hides the panel, and ShowRevealGroup
 * brings it back one step at a time as the frame's reveal advances. resetControls returns
 * everything to its design state with m_resetting raised, so the click and change handlers stay
 * quiet. Check1_Click offers the question only while all four data rows are ticked.
 */
#include "DiffFrm.h"

#include "platform/CheckBox.h"
#include "platform/Colors.h"
#include "platform/FlexGrid.h"
#include "platform/Fonts.h"
#include "platform/PictureBox.h"
#include "shared/AlphaLevel.h"
#include "shared/EqTextControl.h"
#include "shared/FormGeometry.h"
#include "shared/InputPanel.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using FormGeometry::Px;

namespace {

TopicFrm::Design design()
{
    TopicFrm::Design d;
    d.name = QStringLiteral("DiffFrm");
    d.title = QStringLiteral("DIFFERENCE");
    d.hasGrid = true;
    // ShowRevealGroup below acts on the steps up to 16; any other step falls to its default and
    // shows nothing.
    d.reveal = TopicFrm::Reveal::Forward;
    d.revealInterval = 100;
    d.revealEnd = 18;
    d.revealOnLoad = true;
    return d;
}

// Rows of the panel (twips from the top) and the designed heading.
constexpr int HeadingTop = 1140;
constexpr int SizeTop = 1560;
constexpr int MeanTop = 1920;
constexpr int VarianceTop = 2280;
constexpr int AlphaTop = 2640;
constexpr int QuestionTop = 3000;
constexpr int TableTop = 4260;
constexpr int CaptionLeft = 360;
// The input boxes, in pixels: group A's column starts where the longest row
// caption has room, and the heading is laid so that its "A" stands over it.
constexpr int BoxWidth = 60;
// Pixels, unlike the twip row tops; the data captions are narrowed to end 4 px before this.
constexpr int ColumnALeft = 148;
constexpr int ComboWidth = 70;

// The runs of spaces set the gap between the letters; the box columns are derived from where A and
// B fall in this text.
const QString Heading = QStringLiteral("Sample              A               B");

} // namespace

DiffFrm::DiffFrm(QWidget *parent) : TopicFrm(design(), parent)
{
    buildControls();
    resetControls();
}

void DiffFrm::buildControls()
{
    // The story's lines run to some fifty characters; the frame's panel font
    // is too wide for them.
    QFont storyFont(QStringLiteral("Liberation Sans Narrow"));
    storyFont.setPixelSize(12);
    Picture1->SetFont(storyFont);

    // Index 5 has no check box, and its slot in m_check1 stays empty; the loops over Check1 test
    // each pointer before use.
    static const char *const checkNames[7] = {"Mean",
                                              "Variance",
                                              "Test for the following hypotheses:",
                                              "Sample data table:",
                                              "Alpha value (a)",
                                              nullptr,
                                              "Sample size"};
    static const int checkTop[7] = {MeanTop,  VarianceTop, QuestionTop, TableTop,
                                    AlphaTop, 0,           SizeTop};
    for (int i = 0; i < 7; ++i) {
        if (!checkNames[i])
            continue;
        auto *box = new CheckBox(QString::fromLatin1(checkNames[i]), this);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        InputPanel::StyleCaption(box, Colors::LightRed());
        // Placed at the full caption width first; the data rows are cut back to column A just
        // after.
        FormGeometry::Place(box, CaptionLeft, checkTop[i], 3615, 375);
        box->SetClickHandler([this, i]() { Check1_Click(i); });
        m_check1.at(i) = box;
    }
    // The data rows end where group A's column begins.
    for (int i : {0, 1, 4, 6})
        Check1(i)->resize(ColumnALeft - Check1(i)->x() - 4, Check1(i)->height());

    Label3 = new QLabel(Heading, this);
    Label3->setObjectName(QStringLiteral("Label3"));
    InputPanel::StyleCaption(Label3, Colors::LightRed());
    Label3->setFont(Fonts::Design(QStringLiteral("MS Sans Serif"), 12, true));
    // Each box stands under its letter, whatever the width of the face.
    const QFontMetricsF fm(Label3->font());
    const int indexA = Heading.indexOf(QLatin1Char('A'));
    const int indexB = Heading.indexOf(QLatin1Char('B'));
    // Example: if the text before A measures 100 px and A is 8 px wide, centreA = 104, and
    // headingLeft = 148 + 30 − 104 + 0.5 truncates to 74.
    const double centreA =
        fm.horizontalAdvance(Heading.left(indexA)) + fm.horizontalAdvance(QStringLiteral("A")) / 2;
    const double centreB =
        fm.horizontalAdvance(Heading.left(indexB)) + fm.horizontalAdvance(QStringLiteral("B")) / 2;
    const int headingLeft = static_cast<int>(ColumnALeft + BoxWidth / 2.0 - centreA + 0.5);
    // With centreB = 200 this gives 74 + 200 − 30 + 0.5, truncated to 244, so B's box is centred
    // under B. The + 0.5 rounds to the nearest pixel.
    const int columnBLeft = static_cast<int>(headingLeft + centreB - BoxWidth / 2.0 + 0.5);
    Label3->setGeometry(headingLeft, Px(HeadingTop),
                        static_cast<int>(fm.horizontalAdvance(Heading)) + 4,
                        static_cast<int>(fm.height()) + 4);

    // Text1(index): its column (A or B) and its row.
    struct BoxPlace
    {
        int index;
        bool groupB;
        int top;
    };
    // Indexes follow the Text1 convention: 0 and 2 are the means, 1 and 3 the variances, 6 and 8
    // the sizes.
    static const BoxPlace boxes[6] = {{0, false, MeanTop},     {2, true, MeanTop},
                                      {1, false, VarianceTop}, {3, true, VarianceTop},
                                      {6, false, SizeTop},     {8, true, SizeTop}};
    for (const BoxPlace &b : boxes) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(b.index));
        box->setFont(InputPanel::Font());
        box->setTextMargins(0, 0, 0, 0);
        box->setGeometry(b.groupB ? columnBLeft : ColumnALeft, Px(b.top + 45), BoxWidth, Px(285));
        // Copied so that each lambda captures its own int by value.
        const int index = b.index;
        connect(box, &QLineEdit::textChanged, this, [this, index]() { Text1_Change(index); });
        m_text1.at(b.index) = box;
    }

    AlphaCombo = new QComboBox(this);
    // Filled again in Form_Load.
    AlphaLevel::FillAlphaCombo(*AlphaCombo);
    AlphaCombo->setFont(InputPanel::Font());
    AlphaCombo->setGeometry(ColumnALeft, Px(AlphaTop + 30), ComboWidth, Px(330));

    static const char *const hypotheses[2] = {"Ho: uA = uB", "Ha: uA <> uB"};
    for (int i = 0; i < 2; ++i) {
        auto *label = new QLabel(QString::fromLatin1(hypotheses[i]), this);
        label->setObjectName(QStringLiteral("Label4_%1").arg(i));
        InputPanel::StyleCaption(label, Colors::LightRed());
        // The two hypotheses stack 255 twips apart, starting 345 twips below the question row.
        FormGeometry::Place(label, 720, QuestionTop + 345 + 255 * i, 1695, 255);
        m_label4.at(i) = label;
    }

    Label1 = MakeCellEditorCaption();
    FormGeometry::Place(Label1, 360, 5640, 1575, 255);
    InputPanel::FitWidth(Label1);

    // The table never reaches the solution and its editor stays disabled, so
    // a click on a cell leaves the focus where the student had it.
    MSFlexGrid1->setFocusPolicy(Qt::NoFocus);

    // Tab walks the panel as it reads: row by row from the top, each caption
    // before its boxes, group A before group B.
    const QList<QWidget *> order{Check1(6),  Text1(6),  Text1(8), Check1(0), Text1(0),
                                 Text1(2),   Check1(1), Text1(1), Text1(3),  Check1(4),
                                 AlphaCombo, Check1(2), Check1(3)};
    // Each pair links one widget to the next, giving a single chain in the listed order.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    connect(Picture1, &PictureBox::mouseMoved, this, &DiffFrm::Picture1_MouseMove);
}

void DiffFrm::setBoxEnabled(QWidget *box, bool enabled)
{
    InputPanel::SetBoxEnabled(box, enabled);
}

void DiffFrm::ResetToDesign()
{
    // The frame's own reset comes first, then this panel's controls.
    TopicFrm::ResetToDesign();
    resetControls();
}

void DiffFrm::resetControls()
{
    // Clearing values and text would otherwise call Check1_Click and Text1_Change mid-reset.
    m_resetting = true;
    for (int i = 0; i < m_check1.size(); ++i) {
        if (CheckBox *box = Check1(i)) {
            box->SetValue(0);
            // The question waits for all four rows, and no handler in this window enables the
            // table box.
            box->setEnabled(i != 2 && i != 3);
            box->show();
        }
    }
    for (int i = 0; i < m_text1.size(); ++i) {
        if (QLineEdit *box = Text1(i)) {
            box->clear();
            setBoxEnabled(box, false);
            box->show();
        }
    }
    // Index −1 leaves no level chosen, so the example reads 0 until one is picked.
    AlphaCombo->setCurrentIndex(-1);
    setBoxEnabled(AlphaCombo, false);
    AlphaCombo->show();
    for (QLabel *label : {Label1, Label3, Label4(0), Label4(1)})
        label->show();
    DisableCellEditor();
    m_resetting = false;
}

void DiffFrm::Form_Load()
{
    for (int i = 0; i <= 10; ++i) {
        if (CheckBox *box = Check1(i))
            box->hide();
        if (QLineEdit *box = Text1(i))
            box->hide();
    }
    for (QLabel *label : {Label3, Label4(0), Label4(1)})
        label->hide();
    HideRevealedFrameControls(Label1);

    // Closing False, the title black, the fade and the reveal started.
    TopicFrm::Form_Load();

    SetUpGrid({QStringLiteral("  #"), QStringLiteral("  A"), QStringLiteral("  B")});
    // Hidden until step 5 of the reveal shows it.
    AlphaLevel::FillAlphaCombo(*AlphaCombo);
    AlphaCombo->hide();
}

void DiffFrm::ShowRevealGroup(int step, bool visible)
{
    // Step n shows Check1(n) and Text1(n) where they exist; step 5, which has no check box, brings
    // in the alpha list instead.
    if (step <= 10) {
        if (CheckBox *box = Check1(step))
            box->setVisible(visible);
        // The alpha list comes into view even while the window closes.
        if (step == 5)
            AlphaCombo->setVisible(true);
        else if (QLineEdit *box = Text1(step))
            box->setVisible(visible);
    }
    switch (step) {
    case 6:
        Label3->setVisible(visible);
        break;
    case 7:
        Label4(1)->setVisible(visible);
        break;
    case 8:
        Label1->setVisible(visible);
        break;
    case 9:
        Text3->setVisible(visible);
        break;
    case 10:
        // Moves the frame's counter on: the switch has no case for 11 and, after step 12 sets 13,
        // none for 13 either.
        RevealStep = 11;
        EqText->setVisible(visible);
        break;
    case 12:
        RevealStep = 13;
        MSFlexGrid1->setVisible(visible);
        break;
    case 14:
        Command3->setVisible(visible);
        break;
    case 15:
        Command4->setVisible(visible);
        break;
    case 16:
        Label4(0)->setVisible(visible);
        break;
    default:
        break;
    }
}

void DiffFrm::Check1_Click(int Index)
{
    if (m_resetting)
        return;
    const bool ticked = Check1(Index)->Value() == 1;
    switch (Index) {
    case 0:
        setBoxEnabled(Text1(0), ticked);
        setBoxEnabled(Text1(2), ticked);
        break;
    case 1:
        setBoxEnabled(Text1(1), ticked);
        setBoxEnabled(Text1(3), ticked);
        break;
    case 6:
        setBoxEnabled(Text1(6), ticked);
        setBoxEnabled(Text1(8), ticked);
        break;
    case 4:
        setBoxEnabled(AlphaCombo, ticked);
        break;
    // Ticking or unticking the question redraws the example with only its questions.
    case 2:
        ShowExampleProblem(true);
        break;
    default:
        break;
    }

    // The question needs every figure of both groups and the level.
    const bool available = Check1(0)->Value() == 1 && Check1(1)->Value() == 1 &&
                           Check1(4)->Value() == 1 && Check1(6)->Value() == 1;
    // Unticking any data row also clears a ticked question.
    if (!available)
        Check1(2)->SetValue(0);
    Check1(2)->setEnabled(available);
}

void DiffFrm::Text1_Change(int)
{
    if (m_resetting)
        return;
    // Every edit redraws the whole example, not only its questions.
    ShowExampleProblem(false);
}

void DiffFrm::Picture1_MouseMove()
{
    ShowExampleProblem(false);
}
