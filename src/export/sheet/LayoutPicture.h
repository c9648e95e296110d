#pragma once

#include <QPalette>
#include <QPixmap>

// A small spreadsheet excerpt showing the workbook's layout: three days in
// bold down column B with two clock times to the right of each (Column), or
// the days across row 3 with two clock times under each (Row); drawn in the
// colours of `palette`, as a spreadsheet follows the desktop's theme.
QPixmap LayoutPicture(bool rowLayout, const QPalette& palette);
