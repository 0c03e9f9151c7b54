/*
 * Applies the shared look of the input panels through palettes: captions in a colour on black that
 * dims when disabled, input boxes whose Base colour records their enabled state, captions widened
 * to fit, and Greek letters set into blanks of a caption's text on its baseline.
 */
#include "shared/InputPanel.h"

#include "platform/Colors.h"
#include "platform/Fonts.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>

namespace InputPanel {

QFont Font()
{
    return Fonts::Design(QStringLiteral("MS Sans Serif"), 8.25);
}

void StyleCaption(QWidget *w, const QColor &fore)
{
    QPalette pal = w->palette();
    QColor dim = fore;
    // An alpha of 110 of 255 dims the disabled caption while keeping its hue.
    dim.setAlpha(110);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        pal.setColor(QPalette::Active, role, fore);
        pal.setColor(QPalette::Inactive, role, fore);
        pal.setColor(QPalette::Disabled, role, dim);
    }
    pal.setColor(QPalette::Window, Qt::black);
    // The square and the circle of the boxes stay light so they show on black.
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Disabled, QPalette::Base, Colors::Grey());
    w->setPalette(pal);
    w->setFont(Font());
}

void SetBoxEnabled(QWidget *box, bool enabled)
{
    box->setEnabled(enabled);
    const QColor back = enabled ? Colors::WindowBackground() : Colors::Grey();
    QPalette pal = box->palette();
    // Set for every colour group so the back colour does not change with focus; BoxBackColor reads
    // it back.
    pal.setColor(QPalette::All, QPalette::Base, back);
    // A drop-down list draws its face in the button colour.
    pal.setColor(QPalette::All, QPalette::Button, back);
    pal.setColor(QPalette::All, QPalette::Text, Qt::black);
    pal.setColor(QPalette::All, QPalette::ButtonText, Qt::black);
    box->setPalette(pal);
}

QColor BoxBackColor(const QWidget *box)
{
    return box->palette().color(QPalette::Base);
}

void FitWidth(QWidget *w)
{
    const int needed = w->sizeHint().width();
    // Only widens; a label already wide enough keeps its width.
    if (w->width() < needed)
        w->resize(needed, w->height());
}

void PlaceInBlanks(QLabel *letter, const QLabel *caption, int firstBlank, int count)
{
    const QString text = caption->text();
    const QFontMetricsF captionMetrics(caption->font());
    const QFontMetricsF letterMetrics(letter->font());
    const double blankStart = captionMetrics.horizontalAdvance(text.left(firstBlank));
    const double blankWidth = captionMetrics.horizontalAdvance(text.mid(firstBlank, count));
    const double letterWidth = letterMetrics.horizontalAdvance(letter->text());
    // Example: if the text before the blanks measures 30 px and the blanks 8 px, the centre is 34
    // px right of the caption's content edge.
    const double centre =
        caption->x() + caption->contentsMargins().left() + blankStart + blankWidth / 2;
    // The caption is drawn from the top of its label, or centred in its
    // height when the label centres it.
    const QRect inside = caption->contentsRect();
    double textTop = caption->y() + inside.top();
    if (caption->alignment() & Qt::AlignVCenter)
        textTop += (inside.height() - captionMetrics.height()) / 2;
    const double baseline = textTop + captionMetrics.ascent();
    letter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Subtracting each face's own ascent puts both on one baseline; the small slack in width and
    // height keeps truncation from clipping the glyph.
    letter->setGeometry(static_cast<int>(centre - letterWidth / 2 + 0.5),
                        static_cast<int>(baseline - letterMetrics.ascent() + 0.5),
                        static_cast<int>(letterWidth) + 2,
                        static_cast<int>(letterMetrics.height()) + 1);
}

} // namespace InputPanel
