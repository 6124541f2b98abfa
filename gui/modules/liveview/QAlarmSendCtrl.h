#pragma once

#include "gui/modules/liveview/QUserNotifyDlg.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector>

class QWidget;

namespace RWSdk {
class IRWSDKGeneral;
}

namespace GXM {

// The video-sharing service the shell holds: the live-view pages hand it the
// records of the videos to share, the operator picks the receivers in its
// dialog and the share goes to the central server.
class QAlarmSendCtrl : public QObject {
    Q_OBJECT
public:
    explicit QAlarmSendCtrl(QObject* pParent = nullptr);

    // The facade the shares go through; without it nothing is offered.
    void SetGeneral(RWSdk::IRWSDKGeneral* pGeneral) { m_pGeneral = pGeneral; }
    // The dialog open now (null when none).
    QUserNotifyDlg* Dialog() const { return m_pDialog; }
    // Sends the share; the facade's result (negative when refused at once).
    int Share(const QVector<RWSdk::ShareVideoInfo>& records, const QVector<int>& users,
              const QString& strMessage);

signals:
    // Channels another user shared with us, for the page.
    void sngOpenShareVideo(QStringList ids, QWidget* pPage);

public slots:
    // The sharing dialog over the page for these records; it takes them over.
    void OnOpenUserNotifyDlg(QWidget* pPage, QVector<RWSdk::ShareVideoInfo> records, int nCount);
    // The share dialog of a live-view page: its playing videos.
    void OnShowAlarmSendDlg(QWidget* pPage);

private:
    RWSdk::IRWSDKGeneral* m_pGeneral = nullptr;
    QPointer<QUserNotifyDlg> m_pDialog;
};

}  // namespace GXM
