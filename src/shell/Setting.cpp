/*
 * Builds a fixed-size black settings dialog with three rows, each a caption, a text box and a
 * slider, for decimal places, typing delay and step wait delay. Each box and its slider are kept
 * in step both ways: slider moves go through Slider1_Click into the box, and box edits go through
 * Text1_Change into the slider. The m_fromText flag stops the two paths from feeding each other.
 * OK reads only the sliders, writes them into General's settings and hides the dialog.
 */
#include "Setting.h"

#include "platform/Colors.h"
#include "platform/Convert.h"
#include "platform/Fonts.h"
#include "shared/FormGeometry.h"
#include "shared/General.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

using FormGeometry::Px;

Setting::Setting(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Setting"));
    setWindowTitle(QStringLiteral("Settings"));
    setFixedSize(376, 226);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    Label1 = new QLabel(QStringLiteral("SETTINGS"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Fonts::Design(QStringLiteral("Times New Roman"), 18, true));
    Label1->setGeometry(16, 8, 344, 36);

    Frame1 = new QGroupBox(QStringLiteral("Calculation Settings"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(Fonts::Design(QStringLiteral("MS Sans Serif"), 8));
    Frame1->setGeometry(16, 52, Px(5160), Px(1800));
    Frame1->setStyleSheet(QStringLiteral(
        "QGroupBox#Frame1 { border: 1px solid #3c50ff; margin-top: 8px; }"
        "QGroupBox#Frame1::title { subcontrol-origin: margin; left: 8px; padding: 0 3px;"
        " color: white; }"));

    // The four arrays below are indexed by row, so row i gets range mins[i]..maxs[i] and starts at
    // values[i]: 0..7 from 3, -10..10 from 2, and 0..10 from 3.
    const char *const captions[3] = {"Decimal Number:", "Typing Delay:", "Step Wait Delay:"};
    const int mins[3] = {0, -10, 0};
    const int maxs[3] = {7, 10, 10};
    const int values[3] = {3, 2, 3};
    const int textTops[3] = {420, 840, 1260};
    const int sliderTops[3] = {360, 795, 1200};
    const QFont small = Fonts::Design(QStringLiteral("MS Sans Serif"), 8);
    // The mapped face runs wider than the designed one: when a caption
    // needs more room, the boxes, sliders and "sec" move right together.
    int captionNeed = 0;
    for (const char *caption : captions)
        captionNeed =
            qMax(captionNeed, QFontMetrics(small).horizontalAdvance(QString::fromLatin1(caption)));
    // Shift is how far the widest caption plus 4 pixels overruns the caption column, which runs
    // from Px(120) to Px(1440), and it is zero when every caption fits; a 90-pixel caption in an
    // 80-pixel column gives 14.
    const int shift = qMax(0, captionNeed + 4 - (Px(1440) - Px(120)));
    QPalette captionPal = pal;
    captionPal.setColor(QPalette::WindowText, Colors::LightRed());
    for (int i = 0; i < 3; ++i) {
        auto *caption = new QLabel(QString::fromLatin1(captions[i]), Frame1);
        caption->setObjectName(QStringLiteral("Label2_%1").arg(i));
        caption->setFont(small);
        caption->setPalette(captionPal);
        // The caption widens by the same shift that moves its box right, so it still ends 2 pixels
        // before the box.
        caption->setGeometry(Px(120), Px(textTops[i]), Px(1440) - Px(120) - 2 + shift, Px(285));
        m_label2.at(i) = caption;

        auto *text = new QLineEdit(QString::number(values[i]), Frame1);
        text->setObjectName(QStringLiteral("Text1_%1").arg(i));
        text->setFont(small);
        // Designed 375 twips wide; "-10" needs a few pixels more with this face.
        text->setGeometry(Px(1440) + shift, Px(textTops[i]), Px(375) + 4, Px(285));
        text->setAlignment(Qt::AlignCenter);
        m_text1.at(i) = text;

        auto *slider = new QSlider(Qt::Horizontal, Frame1);
        slider->setObjectName(QStringLiteral("Slider1_%1").arg(i));
        slider->setRange(mins[i], maxs[i]);
        slider->setValue(values[i]);
        slider->setSingleStep(1);
        slider->setPageStep(1);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(1);
        slider->setGeometry(Px(2280) + shift, Px(sliderTops[i]), Px(2535), Px(375));
        m_slider1.at(i) = slider;

        // The box follows the slider whenever the user moves it.
        connect(slider, &QSlider::valueChanged, this, [this, i]() {
            // While Text1_Change sets the slider, valueChanged fires too; skipping the write-back
            // here leaves the user's half-typed text alone.
            if (!m_fromText)
                Slider1_Click(i);
        });
        // A release syncs the box even when the value did not change.
        connect(slider, &QSlider::sliderReleased, this, [this, i]() { Slider1_Click(i); });
        connect(text, &QLineEdit::textChanged, this, [this, i]() { Text1_Change(i); });
    }

    Label3 = new QLabel(QStringLiteral("sec"), Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(small);
    Label3->setPalette(captionPal);
    Label3->setGeometry(Px(1920) + shift, Px(1320), 22, 16);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(Fonts::Design(QStringLiteral("MS Sans Serif"), 8, true));
    // The frame and the dialog must widen before the OK button is placed, because its position is
    // taken from width().
    Frame1->resize(Frame1->width() + shift, Frame1->height());
    setFixedSize(376 + shift, 226);
    Command1->setGeometry(width() - 16 - 81, height() - 12 - 25, 81, 25);
    Command1->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #141428; color: white; border: 1px solid #3c50ff; }"
        "QPushButton:hover { background-color: #23234a; }"
        "QPushButton:pressed { background-color: #0000a0; }"));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this]() { Command1_Click(); });
}

void Setting::Slider1_Click(int index)
{
    const QString shown = QString::number(Slider1(index)->value());
    // Writing only when the text differs avoids a needless textChanged round trip into
    // Text1_Change.
    if (Text1(index)->text() != shown)
        Text1(index)->setText(shown);
}

void Setting::Text1_Change(int index)
{
    int32_t value = 0;
    // Text that does not convert is left as typed, and the slider keeps its old value.
    if (!Convert::TryCLng(Text1(index)->text(), value))
        return;
    QSlider *slider = Slider1(index);
    // A number the slider cannot show is refused like any other bad text.
    if (value < slider->minimum() || value > slider->maximum())
        return;
    m_fromText = true;
    slider->setValue(static_cast<int>(value));
    m_fromText = false;
    // After the slider takes the value, the box is rewritten in the slider's own number form
    // whenever the typed text spelled it differently.
    const QString shown = QString::number(slider->value());
    if (Text1(index)->text() != shown)
        Text1(index)->setText(shown);
}

void Setting::Command1_Click()
{
    General::DecimalPlaces = static_cast<int16_t>(Slider1(0)->value());
    const int typing = Slider1(1)->value();
    // A negative typing slider leaves TypingDelay as it was; otherwise 0 gives 5, 2 gives 15 and
    // 10 gives 55.
    if (typing >= 0)
        General::TypingDelay = static_cast<int16_t>(typing * 5 + 5);
    // The step delay is stored as the raw slider value, 0 to 10, the row that the "sec" label sits
    // beside.
    General::StepDelay = static_cast<int16_t>(Slider1(2)->value());
    // Hiding rather than deleting keeps the dialog and its slider positions for the next showing.
    hide();
}
