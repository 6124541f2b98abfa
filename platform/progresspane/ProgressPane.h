#pragma once

// A small progress window for work that blocks the GUI thread (a module being
// made): no events run meanwhile, so every call paints the window at once.
// All calls are made on the GUI thread, in the order InitProgress, StartWork,
// SetText ..., UnInitProgress. Texts are UTF-8; a null text reads as empty.
// The window is the top-level widget named "ProgressPane".
namespace progresspane {

// Makes the window (not shown yet); false without a QApplication.
bool InitProgress();
// Shows the window centred on the screen with the work's title.
void StartWork(const char* pszText);
// The line under the title.
void SetText(const char* pszText);
// Takes the window down; false when none was made.
bool UnInitProgress();

}  // namespace progresspane
