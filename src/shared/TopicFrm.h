#pragma once

#include "platform/ControlArray.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <initializer_list>

class EqTextControl;
class FlexGrid;
class FormTimer;
class LineControl;
class PictureBox;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class ShapeControl;

// The frame every topic window is built on: BACK and the closing sequence
// that hands control back to the main menu, the title fade, the staged reveal
// of the inputs, the SOLVE/STOP protocol with its pauses, the grid block and
// AppendComma. A window adds its own controls, reveal groups and solution.
class TopicFrm : public QWidget
{
    Q_OBJECT
public:
    enum class Reveal { None, Reversible, Forward };
    struct Design
    {
        QString name;  // objectName, e.g. "DistributionFrm"
        QString title; // Label2's caption, e.g. "DISTRIBUTIONS"
        bool hasGrid = false;
        Reveal reveal = Reveal::None;
        int revealInterval = 100;  // ms
        int revealEnd = 0;         // groups 0 .. revealEnd - 1
        bool revealOnLoad = true;  // Form_Load starts Timer4
        bool titleOnBlack = false; // the title stands on a black plate over the blue bar
    };

    explicit TopicFrm(const Design &design, QWidget *parent = nullptr);
    ~TopicFrm() override;

    // Loading puts the controls back to their design state and runs
    // Form_Load; it happens on first use after the window was unloaded.
    void Load();
    bool Loaded() const { return m_loaded; }
    // BACK and the close box: the closing sequence, then the window is hidden.
    void Unload();

    // Frame controls.
    QLabel *Label2 = nullptr;        // title
    QPushButton *Command1 = nullptr; // BACK
    QPushButton *Command2 = nullptr; // SOLVE / STOP
    EqTextControl *EqText = nullptr;
    PictureBox *Picture1 = nullptr; // example-statement panel
    FormTimer *Timer10 = nullptr;   // title fade
    FormTimer *Timer4 = nullptr;    // staged reveal
    ShapeControl *Shape1(int index) const { return m_shape1(index); }
    ShapeControl *Shape2 = nullptr;
    LineControl *Line1 = nullptr;
    LineControl *Line3 = nullptr;
    LineControl *Line4 = nullptr;
    // Grid block (windows with a grid only; nullptr otherwise).
    FlexGrid *MSFlexGrid1 = nullptr;
    QLineEdit *Text3 = nullptr;
    QPushButton *Command3 = nullptr; // Add Col
    QPushButton *Command4 = nullptr; // Del Col

    bool Closing = false;
    int FadeLevel = 0;
    int RevealStep = 0;
    // True from a SOLVE click until that request has fully ended.
    bool RequestRunning() const { return m_requestRunning; }
    // The request now running, 0 when none. Work of a request that yields
    // (a drawing, say) notes it when it starts and asks RequestAbandoned with
    // it after each yield: a request abandoned by closing its window comes
    // back from its yield after the window has closed, perhaps reopened and
    // run a new request, and must draw nothing more there.
    int LiveRequest() const { return m_liveRequest; }
    bool RequestAbandoned(int request) const { return m_unloading || m_liveRequest != request; }

    void Command1_Click();
    void Command2_Click();
    void Timer10_Timer();
    void Timer4_Timer();
    void MSFlexGrid1_Click();
    void Text3_Change();
    void Command3_Click();
    void Command4_Click();

    // Appends ", " to a text that is not empty; returns the text.
    static QString AppendComma(QString &s);

    // A button's back colour (the SOLVE button turns red while it means STOP).
    static QColor BackColor(const QPushButton *button);
    static void SetBackColor(QPushButton *button, const QColor &color);

    const Design &DesignInfo() const { return m_design; }

protected:
    // Puts the window's own controls back to their design state (captions,
    // texts, values, enabled and visible states). The base resets the frame.
    virtual void ResetToDesign();
    // The base sets Closing False, the title black and starts Timer10 (and
    // Timer4 when the design says so); windows hide their inputs first.
    virtual void Form_Load();
    // Shows or hides the controls of one reveal group.
    virtual void ShowRevealGroup(int step, bool visible);
    // One request after SOLVE became STOP: create the computation, clear the
    // box, type the solution ending with "DONE.". Throw RuntimeError to end it
    // quietly; return to end it normally.
    virtual void SolveRequest();
    // The closing sequence; the base runs StopAnimationsAndWait, the hand-back
    // to the menu, stops the timers and clears Picture1.
    virtual void Form_Unload();
    void StopAnimationsAndWait();
    // The window is closing: a request still running ends at its next
    // character or pause, and no longer holds the window.
    void AbandonRequest();

    // For SolveRequest: the box cleared and made the typing target.
    void ClearSolutionBox();
    // One solution line from its pieces. A braced list asks the getters of
    // its pieces left to right, and a getter that fails leaves the line out.
    static QString Line(std::initializer_list<QString> pieces);
    // Types one line and its line break.
    void TypeLine(QString &line);
    void TypeLine(const QString &line);
    // The pause between steps, PauseLength seconds; throws RuntimeError
    // (Stopped) when it watches STOP and STOP was pressed.
    void Pause(bool watchesStop);
    // Copied from StepDelay when a request starts.
    double PauseLength = 0;

    // Grid set-up of the windows with a grid: one row per label (the first is
    // the header row), the current cell the header of data column 1, "0".
    void SetUpGrid(const QStringList &rowLabels);
    // The "Enter cell value here:" caption of the grid block, styled like
    // the other captions of the input panels.
    QLabel *MakeCellEditorCaption();
    // For windows whose table is never put to use: the editor stays disabled.
    void DisableCellEditor();
    // Hides the controls of the grid block and the solution box, which the
    // staged reveal shows later.
    void HideRevealedFrameControls(QLabel *cellCaption);

    void closeEvent(QCloseEvent *event) override;

    ControlArray<ShapeControl, 3> m_shape1;

private:
    void buildFrame();
    Design m_design;
    bool m_loaded = false;
    bool m_unloading = false;
    bool m_requestRunning = false;
    // The request whose typing and pauses count; 0 once the window that ran
    // it has been closed, so an abandoned request cannot hold the window.
    int m_liveRequest = 0;
    int m_lastRequest = 0;
};
