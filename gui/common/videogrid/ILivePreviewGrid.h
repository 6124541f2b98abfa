#pragma once

#include <functional>

class QString;
class QWidget;

namespace GXM {

class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IRealStreamComponent;
class IRenderComponent;
class QBasePlayWnd;

// A live-video grid that another page shows as the preview of what it sets
// up. The live view makes it (its streams, cell bars and failure texts); the
// shell hands the maker to the pages that preview, so that they do not build
// on the live view. The grid is a child widget of the parent it was made for.
class ILivePreviewGrid {
public:
    virtual QBasePlayWnd* GridWnd() = 0;
    // The most cells the grid holds.
    virtual int MaxCells() const = 0;

    virtual int SetRealStreamComponent(IRealStreamComponent* pStream, IRenderComponent* pRender) = 0;
    virtual int SetDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo) = 0;
    // Where the grid logs the videos it opens and closes.
    virtual int SetOprLogComponent(IOprLogHandleComponent* pOprLog) = 0;
    virtual int InitWndCount(int n) = 0;
    // The option the grid gets before each open.
    virtual void SetStreamFlag(bool bFlag) = 0;
    virtual bool IsFocusedCellPlaying() const = 0;
    virtual void UnInit() = 0;

    virtual int OpenVideo(const QString& strChannelId, int nStreamType, int nProviderKind, int nWnd,
                          bool bCheckRight) = 0;
    virtual int OpenPreviewVideo(const QString& strChannelId, int nPreviewParam, int nStreamType,
                                 int nProviderKind, int nWnd, bool bFlag) = 0;
    virtual int CloseVideoByWnd(int nWnd) = 0;
    virtual int CloseAllVideo(int nKeepForReopen) = 0;
    virtual void ReOpenAllVideo(bool bCheckRight) = 0;
    virtual int CloseVideoOfDevice(const char* pszDeviceId, int nReason) = 0;
    virtual int ReOpenVideoOfDevice(const char* pszDeviceId) = 0;

protected:
    // Deleted as the widget it is.
    ~ILivePreviewGrid() = default;
};

// Makes a preview grid under the parent; its cells' bars hold only the close button.
using LivePreviewGridMaker = std::function<ILivePreviewGrid*(QWidget* pParent)>;

}  // namespace GXM
