#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// The save-as and printer dialogs shared by every solution box. It keeps the
// file name between uses, so the save dialog offers the name used last.
// Tests replace the dialogs with handlers.
class CommonDialogBox
{
public:
    QString Filter = QStringLiteral("Text (*.txt)");
    QString DefaultExt = QStringLiteral("txt");
    QString FileName;

    // False when the user cancels; FileName then keeps its value.
    bool ShowSave(QWidget *parent);
    // False when the user cancels; the printer is set up otherwise.
    bool ShowPrinter(QWidget *parent, QPrinter &printer);

    using SaveHandler = std::function<bool(QString &fileName)>;
    using PrinterHandler = std::function<bool(QPrinter &printer)>;
    static void SetSaveHandler(SaveHandler h);
    static void SetPrinterHandler(PrinterHandler h);
};
