#pragma once

#include <QWidget>

// The main menu and the topic windows share one client size, so that a topic
// window opens exactly over the menu it replaces.
namespace FormGeometry {
constexpr int Width = 640;
constexpr int Height = 440;
// Designs give positions in twips; the windows work in pixels.
constexpr int Px(int twips)
{
    return twips / 15;
}
// Puts a control where a design, in twips, places it.
inline void Place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}
} // namespace FormGeometry
