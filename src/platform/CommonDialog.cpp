/*
 * Runs the save and printer dialogs, or the handlers set in their place, which are kept in
 * function-local statics shared by every CommonDialogBox. ShowSave starts from FileName, adds
 * DefaultExt to a name chosen without a suffix, and stores the result only on acceptance.
 */
#include "CommonDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace {
CommonDialogBox::SaveHandler &saveHandler()
{
    static CommonDialogBox::SaveHandler h;
    return h;
}
CommonDialogBox::PrinterHandler &printerHandler()
{
    static CommonDialogBox::PrinterHandler h;
    return h;
}
} // namespace

bool CommonDialogBox::ShowSave(QWidget *parent)
{
    QString name = FileName;
    bool accepted = false;
    // A set handler replaces the dialog: it may edit the name, and its result says whether the
    // user accepted.
    if (saveHandler()) {
        accepted = saveHandler()(name);
    } else {
        QFileDialog dialog(parent, QStringLiteral("Save As"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(Filter);
        dialog.setDefaultSuffix(DefaultExt);
        if (!FileName.isEmpty())
            dialog.selectFile(FileName);
        accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
        if (accepted)
            name = dialog.selectedFiles().constFirst();
    }
    if (!accepted || name.isEmpty())
        return false;
    // For example, "result" becomes "result.txt", while "result.csv" stays as it is.
    if (!DefaultExt.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + DefaultExt;
    FileName = name;
    return true;
}

bool CommonDialogBox::ShowPrinter(QWidget *parent, QPrinter &printer)
{
    if (printerHandler())
        return printerHandler()(printer);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void CommonDialogBox::SetSaveHandler(SaveHandler h)
{
    saveHandler() = std::move(h);
}
void CommonDialogBox::SetPrinterHandler(PrinterHandler h)
{
    printerHandler() = std::move(h);
}
