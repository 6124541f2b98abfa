#pragma once

// The record playback page as far as the grid's cell buttons reach it: each
// call is noted; given the grid, a close also stops the cell as the page does.
#include "gui/common/playwnd/QPlaybackPageCalls.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"

#include <string>
#include <vector>

namespace playwnd_test {

class PageCallsLog : public GXM::QPlaybackPageCalls {
public:
    explicit PageCallsLog(GXM::QTimePlayBackWnd* pGrid = nullptr) : m_pGrid(pGrid) {}
    void SelectPlaybackWnd(int n) override { calls.push_back("select " + std::to_string(n)); }
    void ClosePlayback(int n) override
    {
        calls.push_back("close " + std::to_string(n));
        if (m_pGrid != nullptr)
            m_pGrid->StopSinglePlay(unsigned(n));
    }
    void CaptureSelectedPicture() override { calls.push_back("pic"); }
    void OpenDownload(int n) override { calls.push_back("download " + std::to_string(n)); }
    void AddRecordTag(int n) override { calls.push_back("tag " + std::to_string(n)); }
    void OpenTagManager() override { calls.push_back("tagmgr"); }
    void OnBackBtnClicked() override { calls.push_back("back"); }
    std::vector<std::string> calls;

private:
    GXM::QTimePlayBackWnd* m_pGrid;
};

}  // namespace playwnd_test
