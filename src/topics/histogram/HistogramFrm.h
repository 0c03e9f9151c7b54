#pragma once

#include "platform/ControlArray.h"
#include "shared/TopicFrm.h"

#include <QRectF>

class FormTimer;
class LineControl;
class PasteSafePlainTextEdit;
class PictureBox;
class QLabel;

// The topic window of the histogram generator: a data box, the worked
// solution, and a chart box that draws the bar chart. Its help panel types
// its own instructions and sample data, and a reminder every ten seconds.
class HistogramFrm : public TopicFrm
{
    Q_OBJECT
public:
    explicit HistogramFrm(QWidget *parent = nullptr);

    static const QString HelpText;
    static const QString Reminder;
    // The window's inner size; the chart's headroom is measured from its
    // height.
    static constexpr int ScaleWidth = 628;
    static constexpr int ScaleHeight = 414;
    // The chart box draws in twips: this many to one of its pixels.
    static constexpr double ChartScale = 15;

    QLabel *Label3 = nullptr;                // "Data"
    PasteSafePlainTextEdit *Text1 = nullptr; // the data box
    PictureBox *Picture2 = nullptr;          // the chart box, in twips
    LineControl *Line2 = nullptr;            // the x axis inside Picture2
    // Label1(0) to Label1(11): axis labels; Label4(0) to Label4(10):
    // percentage labels, Label4(i - 1) over class i.
    QLabel *Label1(int index) const { return m_label1(index); }
    QLabel *Label4(int index) const { return m_label4(index); }
    FormTimer *Timer1 = nullptr;  // layout growth
    FormTimer *Timer12 = nullptr; // help-text typewriter
    FormTimer *Timer13 = nullptr; // reminder

    QString HelpShown;
    int HelpPos = 0;

    // The x axis in the chart box's twips.
    int Line2X1() const;
    int Line2Y1() const;
    int Line2X2() const;

    // Chart-box coordinates of a label, in twips.
    static void PlaceLabel(QLabel *label, double left, double top);

    // The title fade also collapses the data and chart boxes at its end; the
    // frame's fade is replaced by this one.
    void Timer10_Timer();
    void Timer1_Timer();
    void Timer12_Timer();
    void Timer13_Timer();
    void Picture1_MouseMove();

protected:
    void ResetToDesign() override;
    void Form_Load() override;
    void Form_Unload() override;
    void SolveRequest() override;

private:
    void buildControls();
    void StopAnimations();
    void applyText1();
    void applyPicture2();

    ControlArray<QLabel, 12> m_label1;
    ControlArray<QLabel, 11> m_label4;
    // The growing boxes move by fractions of a pixel; the widgets show them
    // rounded.
    QRectF m_text1Box;
    QRectF m_picture2Box;
};
