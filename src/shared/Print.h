#pragma once

class QByteArray;
class QPagedPaintDevice;
class QPrinter;
class QTextEdit;

// Prints the whole content of a rich text box page by page in black at 14
// points, with margins in twips from the paper's edges, on a printer or any
// other paged device. The box itself is left exactly as it was. False when
// the device could not be started or the margins leave no room on the page;
// nothing is printed then.
bool PrintRichText(QTextEdit *box, QPagedPaintDevice &device, int leftMargin, int topMargin,
                   int rightMargin, int bottomMargin);

// The same pages as a PDF made in memory, with the page, resolution and
// document settings of a printer set up for printing to a file. Qt's PDF
// output does not report a failed write, so a file is written from these
// bytes by code that does. False as PrintRichText.
bool PrintRichTextToPdf(QTextEdit *box, const QPrinter &printer, QByteArray &pdf, int leftMargin,
                        int topMargin, int rightMargin, int bottomMargin);
