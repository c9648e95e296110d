#pragma once

#include "ExportRange.h"

class CSettings;
class QWidget;

// Runs the export the stored choices name, over the range, behind a progress
// window: asks for the file, reads the days from the data folder of
// `settings`, writes them, and tells the user when that failed. A workbook is
// then opened in the desktop's spreadsheet application.
void RunExport(QWidget* parent, const ExportRange& range, const CSettings& settings);
