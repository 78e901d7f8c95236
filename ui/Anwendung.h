// What the program sets on its QApplication before the main window appears; shared by main()
// and the start-up benchmark, so the benchmark measures exactly the program's start.
#pragma once

namespace taxelwert::ui {

// Before the QApplication exists: how Qt is to draw on this platform.
void bereiteAnwendungVor();

void richteAnwendungEin();

} // namespace taxelwert::ui
