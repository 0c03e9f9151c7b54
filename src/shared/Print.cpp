#include "Print.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <vector>

bool PrintRichText(QTextEdit *box, QPagedPaintDevice &device, int leftMargin, int topMargin,
                   int rightMargin, int bottomMargin)
{
    // Margins are measured from the paper's edges, while the painter's origin
    // is the corner of the printable area: take the printer's offset off.
    const int dpi = device.logicalDpiY();
    auto toDevice = [dpi](int twips) { return twips * dpi / 1440.0; };
    const QPageLayout pageLayout = device.pageLayout();
    const QRectF paper = pageLayout.fullRectPixels(dpi);
    const QRectF printable = pageLayout.paintRectPixels(dpi);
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
    doc->documentLayout()->setPaintDevice(&device);
    doc->setDocumentMargin(0);
    // The box narrows its face to fit its width; the page has room for the
    // face at its full width.
    QFont font = doc->defaultFont();
    font.setStretch(QFont::Unstretched);
    font.setPointSizeF(14);
    doc->setDefaultFont(font);
    QTextCursor all(doc.get());
    all.select(QTextCursor::Document);
    QTextCharFormat black;
    black.setForeground(QColor(Qt::black));
    black.setFontPointSize(14);
    black.setFontStretch(QFont::Unstretched);
    all.mergeCharFormat(black);
    // With a page size the layout moves a line that would cross a page's
    // bottom to the next page, so every line lands on exactly one page.
    doc->setPageSize(body.size());
    // The layout is lazy; asking for the page count finishes it.
    const int layoutPages = doc->pageCount();

    // Each line goes on the page its top falls on. The layout has already
    // moved a line that would cross a page's bottom onto the next page; a
    // line taller than a whole page still gets its own page and is printed
    // once, so no page can hold up the printing.
    const double pageHeight = body.height();
    struct PlacedLine
    {
        QTextLine line;
        QPointF origin;
        int page;
    };
    std::vector<PlacedLine> lines;
    int pages = qMax(1, layoutPages);
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const double top = layout->position().y() + line.y();
            const int page = qMax(0, static_cast<int>(std::floor(top / pageHeight + 1e-9)));
            lines.push_back({line, layout->position(), page});
            pages = qMax(pages, page + 1);
        }
    }

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setPen(Qt::black);
    std::size_t next = 0;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        painter.save();
        painter.translate(body.left(), body.top() - page * pageHeight);
        for (; next < lines.size() && lines[next].page == page; ++next)
            lines[next].line.draw(&painter, lines[next].origin);
        painter.restore();
    }
    return painter.end();
}

bool PrintRichTextToPdf(QTextEdit *box, const QPrinter &printer, QByteArray &pdf, int leftMargin,
                        int topMargin, int rightMargin, int bottomMargin)
{
    pdf.clear();
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPdfVersion(printer.pdfVersion());
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setCreator(printer.creator());
    writer.setTitle(printer.docName());
    return PrintRichText(box, writer, leftMargin, topMargin, rightMargin, bottomMargin);
}
