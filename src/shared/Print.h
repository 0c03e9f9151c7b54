#pragma once

class QPrinter;
class QTextEdit;

// Prints the whole content of a rich text box page by page in black at 14
// points, with margins in twips from the paper's edges. The box itself is
// left exactly as it was. False when the printer could not be started or the
// margins leave no room on the page; nothing is printed then.
bool PrintRichText(QTextEdit *box, QPrinter &printer, int leftMargin, int topMargin,
                   int rightMargin, int bottomMargin);
