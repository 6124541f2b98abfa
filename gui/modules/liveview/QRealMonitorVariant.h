#pragma once

#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

namespace GXM {

class QRealMonitorIVSTOOL;

// An intelligent live-view page: the live-view page narrowed to the devices
// of one intelligent family, without tours, TV wall and video sharing.
class QRealMonitorVariant : public QRealMonitorCtrl, private ITreeCtrlFilter {
    Q_OBJECT
public:
    // The devices of the family by device type; the tag names the page's history.
    QRealMonitorVariant(const QString& strHistoryTag, const QList<int>& deviceTypes, QWidget* pParent);

    // Called right after Init: the tool strip where the page has one, the bar without its tour,
    // TV-wall and share controls.
    virtual int SetupVariant();
    int LoadTrees() override;
    // Tours are not offered here.
    int SetTourRunning(bool) override { return 0; }
    int OnDeviceChange(const char* pszId, int nKind) override;

    QString HistoryTag() const override { return m_strHistoryTag; }
    QList<int> DeviceTypes() const { return m_deviceTypes; }
    bool ShowsDevice(const QString& strDeviceId) const;
    QRealMonitorIVSTOOL* ToolStrip() const { return m_pTool; }
    // Manual tracking of the page with the tracking box: a cell's flag holds for the channel it was set on.
    bool IsTracking(int nWnd) const;

public slots:
    // The tracking box of the focused cell.
    void OnBtnISDClicked(Qt::CheckState eState);
    // With the tracking box: the box follows the focused cell, and a range drawn in a tracking cell
    // is a tracking request; otherwise the page's own handling.
    void OnWndClick(int nWnd, int x, int y) override;
    void OnWndRangeSelect(int nWnd, int nLeft, int nTop, int nRight, int nBottom) override;

protected:
    // Puts a tool strip on the bar beside its split group.
    QRealMonitorIVSTOOL* AddToolStrip();
    // The strip follows the split group whenever the bar is laid out again.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // The organisation tree keeps the family's devices and their channels.
    bool IsNodeShown(const TreeItemType& devType, const TreeItemType& chnlType, int nDevType, int nChnlType,
                     bool bNoChild) override;
    // Rectangle selection of a cell: on while it tracks or its channel is marked for positioning.
    void ApplyTrackMode(int nWnd, const QString& strChannelId, bool bTrack);
    void PlaceToolStrip();

    QString m_strHistoryTag;
    QList<int> m_deviceTypes;
    QRealMonitorIVSTOOL* m_pTool = nullptr;
    bool m_bTrackBox = false;
    // Per cell: the channel the tracking flag was set for, and the flag.
    QVector<QPair<QString, bool>> m_tracking;
};

}  // namespace GXM
