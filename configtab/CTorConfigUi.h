#pragma once

class Ui_ConfigForm;
struct LoggerRecord;

// The configuration form filled from a Tor record's image (which the record holds) and read back
// into it.
namespace CTorConfigUi {

void ConfigToUi(Ui_ConfigForm *ui, LoggerRecord *record);
void UiToConfig(Ui_ConfigForm *ui, LoggerRecord *record);

} // namespace CTorConfigUi
