#pragma once

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QList>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

// The solution box as the student sees it: its window shown, the typed
// solution laid out at the width the box really has.
namespace SolutionBoxLayout {

// Shows the box's window and finishes the layout of what was typed.
inline void Show(QTextEdit *box)
{
    box->window()->show();
    QCoreApplication::processEvents();
    // The layout is lazy; asking for the size finishes it.
    box->document()->documentLayout()->documentSize();
}

// The paragraphs of the box, each as typed.
inline QList<QTextBlock> Paragraphs(QTextEdit *box)
{
    QList<QTextBlock> blocks;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
        blocks << b;
    return blocks;
}

// The lines the paragraph takes up on screen.
inline int DisplayLines(const QTextBlock &paragraph)
{
    return paragraph.layout()->lineCount();
}

// Where each tab of a one-line paragraph sends the text that follows it,
// in pixels from the start of the line.
inline QList<int> TabColumns(const QTextBlock &paragraph)
{
    QList<int> columns;
    const QTextLine line = paragraph.layout()->lineAt(0);
    const QString text = paragraph.text();
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char('\t'))
            columns << qRound(line.cursorToX(i + 1));
    return columns;
}

} // namespace SolutionBoxLayout
