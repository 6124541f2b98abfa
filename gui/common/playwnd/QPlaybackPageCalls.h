#pragma once

namespace GXM {

// What the time playback grid asks of the record playback page that embeds it:
// the actions of the cell buttons. The page implements it and hands itself to
// the grid with SetPlayBackCtrl.
class QPlaybackPageCalls {
public:
    virtual ~QPlaybackPageCalls() = default;
    virtual void SelectPlaybackWnd(int nWnd) = 0;
    virtual void ClosePlayback(int nWnd) = 0;
    virtual void CaptureSelectedPicture() = 0;
    // nWnd is 0 to 35.
    virtual void OpenDownload(int nWnd) = 0;
    virtual void AddRecordTag(int nWnd) = 0;
    virtual void OpenTagManager() = 0;
    virtual void OnBackBtnClicked() = 0;
};

}  // namespace GXM
