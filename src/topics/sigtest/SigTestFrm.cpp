/*
 * Builds and drives the significance-test window's input panel. buildControls creates the check
 * boxes, text boxes, alpha list, hypothesis frame, options and tab order. resetControls then
 * returns them to the design state, with m_resetting set so the handlers stay idle meanwhile.
 * Form_Load hides the controls that the reveal brings in, and ShowRevealGroup shows one group per
 * step. Ticking a box enables its paired input. updateHypothesesBox offers the hypotheses only
 * once n, y, s and alpha are all ticked. Text edits and mouse moves redraw the example statement.
 */
#include "SigTestFrm.h"

#include "platform/CheckBox.h"
#include "platform/Colors.h"
#include "platform/FlexGrid.h"
#include "platform/Fonts.h"
#include "platform/OptionButton.h"
#include "platform/PictureBox.h"
#include "shared/AlphaLevel.h"
#include "shared/EqTextControl.h"
#include "shared/FormGeometry.h"
#include "shared/InputPanel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

TopicFrm::Design design()
{
    TopicFrm::Design d;
    d.name = QStringLiteral("SigTestFrm");
    d.title = QStringLiteral("SIGNIFICANCE TEST");
    d.hasGrid = true;
    d.reveal = TopicFrm::Reveal::Forward;
    d.revealInterval = 100;
    d.revealEnd = 19;
    d.revealOnLoad = true;
    d.titleOnBlack = true;
    return d;
}

// The data boxes in the order of the panel, top down.
constexpr int DataBoxes[3] = {6, 0, 1};

} // namespace

SigTestFrm::SigTestFrm(QWidget *parent) : TopicFrm(design(), parent)
{
    // Building leaves controls ticked, filled and enabled as created; resetting right after gives
    // the unticked, disabled starting state.
    buildControls();
    resetControls();
}

void SigTestFrm::buildControls()
{
    Text3->setFont(InputPanel::Font());

    Label3 = new QLabel(QStringLiteral("Data"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    InputPanel::StyleCaption(Label3, Colors::FromBgr(0xFFFF00));
    Label3->setFont(Fonts::Design(QStringLiteral("MS Sans Serif"), 12, true));
    FormGeometry::Place(Label3, 720, 1200, 1095, 255);

    struct CheckDesign
    {
        int index;
        const char *caption;
        int top;
        int width;
    };
    // index is the control-array slot, not the position on the panel; slot 5 is never filled.
    static const CheckDesign checks[6] = {
        {6, "Sample size", 1560, 2655},
        {0, "Actual mean (mean of sample)", 1920, 2655},
        {1, "Actual standard deviation (s)", 2280, 2655},
        {4, "Alpha value (a)", 2640, 2655},
        {2, "Test for the following hypotheses:", 3000, 2775},
        {3, "Sample data table:", 4320, 2655},
    };
    for (const CheckDesign &c : checks) {
        auto *box = new CheckBox(QString::fromLatin1(c.caption), this);
        box->setObjectName(QStringLiteral("Check1_%1").arg(c.index));
        InputPanel::StyleCaption(box, Colors::LightRed());
        FormGeometry::Place(box, 720, c.top, c.width, 375);
        InputPanel::FitWidth(box);
        const int i = c.index;
        // The handler captures the slot, so one Check1_Click serves every box.
        box->SetClickHandler([this, i]() { Check1_Click(i); });
        m_check1.at(i) = box;
    }

    // Indexed by slot; the entry for slot 5 is never read, since the loop skips it.
    static const int textTop[7] = {1920, 2280, 3360, 3720, 4080, 0, 1560};
    for (int i : {6, 0, 1, 2, 3, 4}) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setFont(InputPanel::Font());
        box->setTextMargins(0, 0, 0, 0);
        FormGeometry::Place(box, 3480, textTop[i], 1215, 285);
        // Every edit, typed or set in code, reaches Text1_Change with its slot.
        connect(box, &QLineEdit::textChanged, this, [this, i]() { Text1_Change(i); });
        m_text1.at(i) = box;
    }

    AlphaCombo = new QComboBox(this);
    // resetControls empties this list straight after construction, and Form_Load fills it again.
    AlphaLevel::FillAlphaCombo(*AlphaCombo);
    AlphaCombo->setFont(InputPanel::Font());
    FormGeometry::Place(AlphaCombo, 3480, 2640, 1215, 315);

    Frame2 = new QGroupBox(QStringLiteral("Hypotheses Type"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    InputPanel::StyleCaption(Frame2, Colors::FromBgr(0xFFFF80));
    FormGeometry::Place(Frame2, 720, 3360, 1695, 975);

    // Two groups keep each pair exclusive on its own: choosing a direction does not deselect the
    // kind of test. Each button's id is its slot.
    KindGroup = new QButtonGroup(this);
    KindGroup->setObjectName(QStringLiteral("KindGroup"));
    DirectionGroup = new QButtonGroup(this);
    DirectionGroup->setObjectName(QStringLiteral("DirectionGroup"));
    struct OptionDesign
    {
        int index;
        const char *caption;
        QWidget *parent;
        QButtonGroup *group;
        int left, top, width;
    };
    const OptionDesign options[4] = {
        {3, "One Sided Test", Frame2, KindGroup, 120, 240, 1515},
        {0, "Two Tailed Tests", Frame2, KindGroup, 120, 600, 1515},
        {1, "Ha: u <", this, DirectionGroup, 2520, 3720, 855},
        {2, "Ha: u >", this, DirectionGroup, 2520, 4080, 855},
    };
    for (const OptionDesign &o : options) {
        auto *option = new OptionButton(QString::fromLatin1(o.caption), o.parent);
        option->setObjectName(QStringLiteral("Option1_%1").arg(o.index));
        InputPanel::StyleCaption(option, Colors::LightRed());
        // Our frame draws its caption above its border rather than on it, so
        // the options inside sit a little lower to clear the border.
        const int clearance = o.parent == Frame2 ? 75 : 0;
        FormGeometry::Place(option, o.left, o.top + clearance, o.width, 255);
        InputPanel::FitWidth(option);
        o.group->addButton(option, o.index);
        const int i = o.index;
        option->SetClickHandler([this, i]() { Option1_Click(i); });
        m_option1.at(i) = option;
    }

    // The frame keeps a margin around its widened options.
    int optionsRight = Frame2->width();
    // Only the two options inside Frame2 can push its width.
    for (int i : {3, 0})
        optionsRight = qMax(optionsRight, Option1(i)->geometry().right() + 4);
    Frame2->resize(optionsRight, Frame2->height());

    Label4 = new QLabel(QStringLiteral("Ho: u ="), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    InputPanel::StyleCaption(Label4, Colors::LightRed());
    FormGeometry::Place(Label4, 2790, 3405, 615, 255);

    // Placed and fitted in ResetToDesign, with the grid and its buttons.
    Label1 = MakeCellEditorCaption();

    // Tab walks the panel as it reads, top down, each box after its caption.
    const QList<QWidget *> order{Check1(6),  Text1(6),  Check1(0),  Text1(0),  Check1(1),
                                 Text1(1),   Check1(4), AlphaCombo, Check1(2), Option1(3),
                                 Option1(0), Text1(2),  Option1(1), Text1(3),  Option1(2),
                                 Text1(4),   Check1(3)};
    // Chains each widget to the next: Check1(6) to Text1(6), Text1(6) to Check1(0), and so on down
    // to Check1(3).
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    // Moving over the story panel redraws the full statement.
    connect(Picture1, &PictureBox::mouseMoved, this, &SigTestFrm::Picture1_MouseMove);
}

void SigTestFrm::ResetToDesign()
{
    // The base reset runs first; this window's placements then override it, and the control state
    // is reset last.
    TopicFrm::ResetToDesign();
    FormGeometry::Place(Label2, 840, 480, 3585, 390);
    FormGeometry::Place(EqText, 5160, 2880, 3975, 3135);
    FormGeometry::Place(MSFlexGrid1, 720, 4680, 4095, 855);
    FormGeometry::Place(Label1, 720, 5640, 1575, 255);
    // Fitting follows placing, so the caption grows from the designed width.
    InputPanel::FitWidth(Label1);
    FormGeometry::Place(Text3, 2400, 5640, 615, 285);
    FormGeometry::Place(Command3, 3240, 5640, 735, 330);
    FormGeometry::Place(Command4, 4080, 5640, 735, 330);
    resetControls();
}

void SigTestFrm::resetControls()
{
    // Without this flag, each SetValue and clear below would run Check1_Click or Text1_Change, and
    // so updateHypothesesBox and ShowExampleProblem, on a half-reset panel.
    m_resetting = true;
    for (int i : {6, 0, 1, 2, 3, 4}) {
        Check1(i)->SetValue(0);
        Check1(i)->setVisible(true);
        Text1(i)->clear();
        Text1(i)->setVisible(true);
        // Each input stays disabled until its box is ticked.
        InputPanel::SetBoxEnabled(Text1(i), false);
    }
    for (int i : DataBoxes)
        Check1(i)->setEnabled(true);
    Check1(4)->setEnabled(true);
    // The hypotheses wait for their data; the data table is never offered.
    Check1(2)->setEnabled(false);
    Check1(3)->setEnabled(false);
    OptionButton::DeselectAll(KindGroup);
    OptionButton::DeselectAll(DirectionGroup);
    // The options wait for the hypotheses tick: Check1_Click enables the kind of test, and
    // Option1_Click enables the directions.
    for (int i = 0; i < 4; ++i) {
        Option1(i)->setEnabled(false);
        Option1(i)->setVisible(true);
    }
    AlphaCombo->clear();
    AlphaCombo->setVisible(true);
    // The list is emptied here and filled again in Form_Load.
    InputPanel::SetBoxEnabled(AlphaCombo, false);
    Frame2->setVisible(true);
    for (QLabel *label : {Label1, Label3, Label4})
        label->setVisible(true);
    // The data table is never put to use, so its editor stays disabled.
    DisableCellEditor();
    // A story of long figures shrank the face; a reloaded window starts
    // from the designed one.
    Picture1->SetFont(StoryFont(StoryPixels));
    // Must be cleared last, or every later click and edit would be ignored.
    m_resetting = false;
}

void SigTestFrm::Form_Load()
{
    // The sample size is there from the start; the rest is revealed.
    for (int i = 0; i <= 4; ++i) {
        // Slot 6 is left alone here, as are the alpha list's caption box and the frame.
        Check1(i)->setVisible(false);
        Text1(i)->setVisible(false);
    }
    for (int i = 0; i <= 3; ++i)
        Option1(i)->setVisible(false);
    Label3->setVisible(false);
    Label4->setVisible(false);
    HideRevealedFrameControls(Label1);

    // Closing False, the title black, the fade and the reveal started.
    TopicFrm::Form_Load();

    // The grid's two columns, a value and its probability.
    SetUpGrid({QStringLiteral("  Y"), QStringLiteral("  P(Y)")});
    AlphaLevel::FillAlphaCombo(*AlphaCombo);
    AlphaCombo->setVisible(false);
}

void SigTestFrm::ShowRevealGroup(int step, bool visible)
{
    switch (step) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        // Steps 0 to 4 share their number with the slot they reveal.
        Check1(step)->setVisible(visible);
        Text1(step)->setVisible(visible);
        break;
    case 5:
        // There is no group 5: the sample size and the heading take its tick.
        RevealStep = 6;
        Check1(6)->setVisible(visible);
        Text1(6)->setVisible(visible);
        Label3->setVisible(visible);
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
    case 16:
        Label4->setVisible(visible);
        break;
    case 17:
        Option1(3)->setVisible(visible);
        break;
    case 18:
        // The alpha list is shown on the way out as well.
        AlphaCombo->setVisible(true);
        break;
    // Step 6, taken over by step 5, and any step past 18 change nothing.
    default:
        break;
    }
}

void SigTestFrm::Check1_Click(int Index)
{
    // Ignores the clicks that resetControls causes by setting values.
    if (m_resetting)
        return;
    const bool ticked = Check1(Index)->Value() == 1;
    switch (Index) {
    case 6:
    case 0:
    case 1:
        InputPanel::SetBoxEnabled(Text1(Index), ticked);
        // Ticking a typed figure unticks the data table, so figures and table are never both
        // chosen.
        if (ticked)
            Check1(3)->SetValue(0);
        break;
    case 4:
        InputPanel::SetBoxEnabled(AlphaCombo, ticked);
        break;
    case 2:
        // Unticking the hypotheses disables both kinds of test and clears the choice.
        Option1(0)->setEnabled(ticked);
        Option1(3)->setEnabled(ticked);
        if (!ticked)
            OptionButton::DeselectAll(KindGroup);
        InputPanel::SetBoxEnabled(Text1(2), ticked);
        break;
    default:
        break;
    }
    // Runs after every click, so unticking any of n, y, s or alpha also unticks the hypotheses.
    updateHypothesesBox();
}

// The hypotheses need every figure: n, y, s and the level.
void SigTestFrm::updateHypothesesBox()
{
    // For example, with n, y and s ticked but alpha not, available is false, so the hypotheses box
    // is unticked and disabled.
    bool available = Check1(4)->Value() == 1;
    for (int i : DataBoxes)
        available = available && Check1(i)->Value() == 1;
    if (!available)
        Check1(2)->SetValue(0);
    Check1(2)->setEnabled(available);
}

void SigTestFrm::Option1_Click(int Index)
{
    if (m_resetting)
        return;
    if (Index == 1 || Index == 2) {
        // "Ha: u <" (slot 1) enables Text1(3) and disables Text1(4); "Ha: u >" (slot 2) does the
        // reverse.
        InputPanel::SetBoxEnabled(Text1(Index + 2), true);
        InputPanel::SetBoxEnabled(Text1(Index == 1 ? 4 : 3), false);
        return;
    }
    // A one-sided test offers the directions; a two-tailed test disables and clears them.
    if (Option1(3)->Value()) {
        Option1(1)->setEnabled(true);
        Option1(2)->setEnabled(true);
    } else {
        Option1(1)->setEnabled(false);
        Option1(2)->setEnabled(false);
        OptionButton::DeselectAll(DirectionGroup);
    }
}

void SigTestFrm::Text1_Change(int Index)
{
    if (m_resetting)
        return;
    // Both alternatives start from u0 and follow it.
    if (Index == 2) {
        // setText raises textChanged, so this handler runs again for slots 3 and 4 and redraws the
        // question each time.
        Text1(3)->setText(Text1(2)->text());
        Text1(4)->setText(Text1(2)->text());
    }
    // Edits to u0 and the alternatives redraw only the question. Edits to n, y and s rebuild the
    // statement and refit its font.
    ShowExampleProblem(Index >= 2 && Index <= 5);
}

void SigTestFrm::Picture1_MouseMove()
{
    ShowExampleProblem(false);
}
