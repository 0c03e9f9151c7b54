#include "Print.h"

void PrintRichText(QTextEdit *, QPrinter &, int, int, int, int) {}
