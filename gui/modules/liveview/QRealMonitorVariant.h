#pragma once

#include "gui/modules/liveview/QRealMonitorCtrl.h"

#include <QList>
#include <QString>

namespace GXM {

class QRealMonitorIVSTOOL;

// An intelligent live-view page: the live-view page narrowed to the devices
// of one intelligent family, without tours, TV wall and video sharing.
class QRealMonitorVariant : public QRealMonitorCtrl {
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

    QString HistoryTag() const { return m_strHistoryTag; }
    QList<int> DeviceTypes() const { return m_deviceTypes; }
    bool ShowsDevice(const QString& strDeviceId) const;
    QRealMonitorIVSTOOL* ToolStrip() const { return m_pTool; }

protected:
    // Puts a tool strip on the bar beside its split group.
    QRealMonitorIVSTOOL* AddToolStrip();

private:
    QString m_strHistoryTag;
    QList<int> m_deviceTypes;
    QRealMonitorIVSTOOL* m_pTool = nullptr;
};

}  // namespace GXM
