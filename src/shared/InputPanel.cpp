#include "shared/InputPanel.h"

#include "platform/Colors.h"
#include "platform/Fonts.h"

#include <QPalette>
#include <QWidget>

namespace InputPanel {

void StyleCaption(QWidget *caption)
{
    QPalette pal = caption->palette();
    const QColor fore = Colors::LightRed();
    QColor dim = fore;
    dim.setAlpha(110);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText}) {
        pal.setColor(QPalette::Active, role, fore);
        pal.setColor(QPalette::Inactive, role, fore);
        pal.setColor(QPalette::Disabled, role, dim);
    }
    pal.setColor(QPalette::Window, Qt::black);
    // The square and the circle of the boxes stay light so they show on black.
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Disabled, QPalette::Base, Colors::Grey());
    caption->setPalette(pal);
    caption->setFont(Fonts::Design(QStringLiteral("MS Sans Serif"), 8.25));
}

void SetBoxEnabled(QWidget *box, bool enabled)
{
    box->setEnabled(enabled);
    const QColor back = enabled ? Colors::WindowBackground() : Colors::Grey();
    QPalette pal = box->palette();
    // A drop-down list paints its face with the button colour.
    for (const auto role : {QPalette::Base, QPalette::Button})
        pal.setColor(QPalette::All, role, back);
    pal.setColor(QPalette::All, QPalette::Text, Qt::black);
    pal.setColor(QPalette::All, QPalette::ButtonText, Qt::black);
    box->setPalette(pal);
}

} // namespace InputPanel
