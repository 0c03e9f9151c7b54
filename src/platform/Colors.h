#pragma once

#include <QColor>
#include <cstdint>

// Colours as the designs write them: &HBBGGRR, and RGB(r, g, b) with each
// component above 255 counted as 255.
namespace Colors {

inline QColor FromBgr(uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

inline QColor Rgb(int r, int g, int b)
{
    auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    return QColor(clamp(r), clamp(g), clamp(b));
}

// &H80000005: the system colour of an enabled input box.
inline QColor WindowBackground()
{
    return QColor(Qt::white);
}
// &H808080: a disabled input box.
inline QColor Grey()
{
    return FromBgr(0x808080);
}
// &H8080FF: captions of the input panels.
inline QColor LightRed()
{
    return FromBgr(0x8080FF);
}

} // namespace Colors
