#include "Print.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

bool PrintRichText(QTextEdit *box, QPrinter &printer, int leftMargin, int topMargin,
                   int rightMargin, int bottomMargin)
{
    // Margins are measured from the paper's edges, while the painter's origin
    // is the corner of the printable area: take the printer's offset off.
    const double dpi = printer.resolution();
    auto toDevice = [dpi](int twips) { return twips * dpi / 1440.0; };
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    const double offsetX = printable.left() - paper.left();
    const double offsetY = printable.top() - paper.top();
    const QRectF body(QPointF(toDevice(leftMargin) - offsetX, toDevice(topMargin) - offsetY),
                      QPointF(paper.width() - toDevice(rightMargin) - offsetX,
                              paper.height() - toDevice(bottomMargin) - offsetY));
    if (body.width() < 1 || body.height() < 1)
        return false;

    // Lay out a copy for the printer, so the box on screen keeps its yellow
    // text and its layout.
    std::unique_ptr<QTextDocument> doc(box->document()->clone());
    doc->documentLayout()->setPaintDevice(&printer);
    doc->setDocumentMargin(0);
    QFont font = doc->defaultFont();
    font.setPointSizeF(14);
    doc->setDefaultFont(font);
    QTextCursor all(doc.get());
    all.select(QTextCursor::Document);
    QTextCharFormat black;
    black.setForeground(QColor(Qt::black));
    black.setFontPointSize(14);
    all.mergeCharFormat(black);
    // With a page size the layout moves a line that would cross a page's
    // bottom to the next page, so every line lands on exactly one page.
    doc->setPageSize(body.size());

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Page count comes from the layout, so a page on which nothing fits
    // cannot make the loop go on for ever.
    const int pages = qMax(1, doc->pageCount());
    const double pageHeight = body.height();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            printer.newPage();
        painter.save();
        painter.translate(body.left(), body.top() - page * pageHeight);
        const QRectF clip(0, page * pageHeight, body.width(), pageHeight);
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        context.palette.setColor(QPalette::Text, Qt::black);
        doc->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return painter.end();
}
