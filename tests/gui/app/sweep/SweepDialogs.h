#pragma once

// The dialogs and panels the sweep opens over the pages, one table.
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace GXM {
class QKVAClientApp;
}

namespace sweep {

class SweepCheck;

struct DialogCase {
    const char* pszPage;  // the module class of the page it opens over, or "home"
    const char* pszName;
    // Opens it over the page: the dialog, owned by *pOwned when the case made it; null when it failed.
    std::function<QWidget*(GXM::QKVAClientApp& app, QWidget* pPage, std::unique_ptr<QWidget>* pOwned)> open;
};

const std::vector<DialogCase>& Dialogs();

// The page shown: the module by its home tile (or as a window of its own), the home page for "home".
QWidget* ShowPage(GXM::QKVAClientApp& app, const QString& strPage);

// What a page shows once the operator has used it a little (the demo's records of a channel
// queried on the playback page), set up before the page is walked.
void PreparePage(GXM::QKVAClientApp& app, const QString& strPage, QWidget* pPage);

// Where the Parts shorten a text to its widget, with the whole text in the tool tip.
void AllowPartEliding(SweepCheck& check);

}  // namespace sweep
