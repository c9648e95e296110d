/*
 * Works out readable text and link colours from a palette by way of relative luminance. Luminance
 * feeds both the dark-or-light test and the contrast ratio; for links the ratio decides whether a
 * colour is replaced and the test picks the replacement. Nothing is stored, so a changed palette
 * means asking again.
 */
#include "PaletteColors.h"

#include <algorithm>
#include <cmath>

namespace {

double Luminance(const QColor& color)
{
    // Turns an sRGB channel into linear light, which the weights below expect; they add up to 1,
    // so white gives 1.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

bool IsDark(const QColor& color)
{
    // The limit is in linear light: a middle grey of 128 has about 0.22 and counts as light.
    return Luminance(color) < 0.18;
}

QColor Mix(const QColor& a, const QColor& b, double share)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() * share + b.redF() * (1 - share)),
                            static_cast<float>(a.greenF() * share + b.greenF() * (1 - share)),
                            static_cast<float>(a.blueF() * share + b.blueF() * (1 - share)));
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
    const double one = Luminance(a) + 0.05;
    const double other = Luminance(b) + 0.05;
    return std::max(one, other) / std::min(one, other);
}

QColor MutedTextColor(const QPalette& palette)
{
    return Mix(palette.color(QPalette::Text), palette.color(QPalette::Base), 0.6);
}

QColor WarningTextColor(const QPalette& palette)
{
    return IsDark(palette.color(QPalette::Base)) ? QColor(0xff, 0x8a, 0x80)
                                                 : QColor(0xb0, 0x20, 0x20);
}

QPalette WithReadableLinks(QPalette palette)
{
    // Links sit on windows (labels) and on bases (text views) alike.
    for (const QPalette::ColorRole role : {QPalette::Link, QPalette::LinkVisited}) {
        const QColor link = palette.color(QPalette::Active, role);
        const double worst = std::min(ContrastRatio(link, palette.color(QPalette::Window)),
                                      ContrastRatio(link, palette.color(QPalette::Base)));
        // 4.5 is the least contrast WCAG level AA asks of normal text.
        if (worst >= 4.5)
            continue;
        const bool dark = IsDark(palette.color(QPalette::Window));
        const QColor readable = role == QPalette::Link
                                    ? (dark ? QColor(0x8a, 0xb4, 0xf8) : QColor(0x1a, 0x4f, 0xa8))
                                    : (dark ? QColor(0xd7, 0xae, 0xfb) : QColor(0x6a, 0x2a, 0x9a));
        // Without a colour group this sets the active, inactive and disabled colours alike.
        palette.setColor(role, readable);
    }
    return palette;
}
