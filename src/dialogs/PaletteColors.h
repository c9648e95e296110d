#pragma once

#include <QColor>
#include <QPalette>

// Colours taken from the palette in force, so that a dark desktop theme
// reads as well as a light one.

// How far apart two colours are to the eye, as the web's contrast ratio:
// 1 for the same colour, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);
// Text that steps back (a day not counted yet) but still reads on both the
// base and the alternate rows: halfway between the text and the base.
QColor MutedTextColor(const QPalette& palette);
// A warning's red, dark on a light base and light on a dark one.
QColor WarningTextColor(const QPalette& palette);
// The palette with links that read on its window and base colours: some dark
// themes keep the light theme's dark blue links.
QPalette WithReadableLinks(QPalette palette);
