#pragma once

#include "ExportRange.h"

class CSettings;
class QWidget;

// Runs the export the stored choices name, over the range: asks for the file,
// then, behind a progress window, reads the days from the data folder of
// `settings` and writes them; tells the user when that failed. A workbook is
// then opened in the desktop's spreadsheet application, and the user is told
// when there is none.
void RunExport(QWidget* parent, const ExportRange& range, const CSettings& settings);
