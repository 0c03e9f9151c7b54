#include "EqTextControl.h"

#include "FormGeometry.h"
#include "Print.h"
#include "Typer.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/SafeFile.h"
#include "shell/Forms.h"
#include "shell/MainMenu.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>

using FormGeometry::Px;

EqTextControl::EqTextControl(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EqText"));
    Frame1 = new QGroupBox(QStringLiteral("Solution"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(Fonts::Design(QStringLiteral("MS Sans Serif"), 12, true));
    QPalette framePal = Frame1->palette();
    framePal.setColor(QPalette::WindowText, QColor(224, 224, 224));
    Frame1->setPalette(framePal);

    // A paste brings plain text only, and a paste of nothing does nothing.
    Text = new PasteSafeTextEdit(Frame1);
    Text->setObjectName(QStringLiteral("Text"));
    // A line being typed may be held in pieces; what the student copies or
    // drags out of the box is the line as it shows.
    Text->BeforeCopy = [] { Typer::JoinLines(); };
    // The box is written one character at a time; an undo step per
    // character would only cost time and memory.
    Text->setUndoRedoEnabled(false);
    Text->setTabChangesFocus(true); // Print, Copy and Save... are reached by Tab
    Text->setFont(Fonts::SolutionText());
    // The text starts at the box's edge, as in a rich text box: every pixel of
    // the width goes to the rows of the tables.
    Text->document()->setDocumentMargin(0);
    // Tab stops every half inch, as a rich text box has them: the tables of
    // a worked solution are laid out for that.
    Text->setTabStopDistance(48);
    Text->setLineWrapMode(QTextEdit::WidgetWidth);
    QPalette textPal = Text->palette();
    textPal.setColor(QPalette::Base, Qt::black);
    textPal.setColor(QPalette::Text, QColor(255, 255, 0));
    textPal.setColor(QPalette::Highlight, QColor(0, 0, 160));
    textPal.setColor(QPalette::HighlightedText, QColor(255, 255, 0));
    Text->setPalette(textPal);
    Text->setTextColor(QColor(255, 255, 0));

    printCommand = new QPushButton(QStringLiteral("Print"), Frame1);
    printCommand->setObjectName(QStringLiteral("printCommand"));
    copyCommand = new QPushButton(QStringLiteral("Copy"), Frame1);
    copyCommand->setObjectName(QStringLiteral("copyCommand"));
    Command1 = new QPushButton(QStringLiteral("Save..."), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    const QFont buttonFont = Fonts::Design(QStringLiteral("MS Sans Serif"), 8);
    for (QPushButton *b : {printCommand, copyCommand, Command1}) {
        b->setFont(buttonFont);
        b->setAutoDefault(false);
    }

    printCommand->setGeometry(Px(1200), Px(120), Px(495), Px(255));
    copyCommand->setGeometry(Px(1800), Px(120), Px(495), Px(255));
    Command1->setGeometry(Px(2400), Px(120), Px(615), Px(255));
    Text->setGeometry(Px(120), Px(480), Px(3735), Px(2535));

    connect(printCommand, &QPushButton::clicked, this, [this]() { printCommand_Click(); });
    connect(copyCommand, &QPushButton::clicked, this, [this]() { copyCommand_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this]() { Command1_Click(); });

    resize(Px(4665), Px(3750));
}

void EqTextControl::Command1_Click()
{
    CommonDialogBox &dialog = Forms::mainMenu().CommonDialog;
    dialog.DefaultExt = QStringLiteral("txt");
    if (!dialog.ShowSave(window()))
        return;
    const QString fileName = dialog.FileName;
    Typer::JoinLines();
    const QString reason = SafeFile::Write(fileName, Text->toPlainText().toUtf8());
    if (!reason.isEmpty()) {
        MessageBox::Show(QStringLiteral("The solution could not be saved to \"%1\": %2")
                             .arg(QFileInfo(fileName).absoluteFilePath(), reason));
    }
}

void EqTextControl::copyCommand_Click()
{
    Typer::JoinLines();
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(Text->toPlainText());
}

void EqTextControl::printCommand_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!Forms::mainMenu().CommonDialog.ShowPrinter(window(), printer))
        return;
    Typer::JoinLines();
    const QString file = printer.outputFileName();
    bool printed = false;
    QString reason;
    if (file.isEmpty()) {
        printed = PrintRichText(Text, printer, 1440, 1440, 1440, 1440);
    } else {
        // Printed to a file as the solution is saved: a write that fails part
        // way is reported, and the file that was there is kept.
        QByteArray pdf;
        printed = PrintRichTextToPdf(Text, printer, pdf, 1440, 1440, 1440, 1440);
        if (printed)
            reason = SafeFile::Write(file, pdf);
    }
    if (!printed) {
        MessageBox::Show(QStringLiteral("The solution could not be printed on \"%1\".")
                             .arg(file.isEmpty() ? printer.printerName() : file));
    } else if (!reason.isEmpty()) {
        MessageBox::Show(QStringLiteral("The solution could not be printed to \"%1\": %2")
                             .arg(QFileInfo(file).absoluteFilePath(), reason));
    }
}

void EqTextControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only the frame follows the control's size; the commands and the text
    // box keep their places.
    Frame1->setGeometry(rect());
}
