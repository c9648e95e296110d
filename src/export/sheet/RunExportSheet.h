#pragma once

class CSettings;
class QWidget;

// Opens the export sheet over the owner and runs it until it closes. The
// writers take the data folder and the lunch settings from `settings`.
void RunExportSheet(QWidget* owner, const CSettings& settings);
