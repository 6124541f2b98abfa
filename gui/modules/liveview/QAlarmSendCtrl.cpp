#include "gui/modules/liveview/QAlarmSendCtrl.h"

#include "Src/IRWSDKGeneral.h"
#include "gui/common/QCommon.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "gui/modules/liveview/QUserNotifyDlg.h"

#include <QWidget>

namespace GXM {

QAlarmSendCtrl::QAlarmSendCtrl(QObject* pParent) : QObject(pParent)
{
    setObjectName("QAlarmSendCtrl");
    qRegisterMetaType<QVector<RWSdk::ShareVideoInfo>>("QVector<RWSdk::ShareVideoInfo>");
}

int QAlarmSendCtrl::Share(const QVector<RWSdk::ShareVideoInfo>& records, const QVector<int>& users,
                          const QString& strMessage)
{
    if (m_pGeneral == nullptr || records.isEmpty() || users.isEmpty())
        return -1;
    const QByteArray message = strMessage.toUtf8();
    return m_pGeneral->ShareVideo(records.constData(), records.size(), users.constData(), users.size(),
                                  message.constData());
}

void QAlarmSendCtrl::OnOpenUserNotifyDlg(QWidget* pPage, QVector<RWSdk::ShareVideoInfo> records, int nCount)
{
    if (nCount < records.size())
        records.resize(qMax(0, nCount));
    if (records.isEmpty() || m_pGeneral == nullptr)
        return;
    // One share at a time: a new one replaces the dialog still open.
    if (m_pDialog)
        m_pDialog->deleteLater();
    m_pDialog = new QUserNotifyDlg(pPage, records);
    m_pDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_pDialog->setWindowFlag(Qt::Window);
    QPointer<QWidget> page(pPage);
    connect(m_pDialog, &QUserNotifyDlg::sgnShare, this,
            [this, page, records](QVector<int> users, QString strMessage) {
                if (Share(records, users, strMessage) < 0)
                    ShowMessageBoxEx(page, tr("Failed to share the video"), 1);
            });
    m_pDialog->show();
    m_pDialog->raise();
    // Not modal, so no one hands it the keyboard: Esc and Enter reach it only once it is active.
    m_pDialog->activateWindow();
}

void QAlarmSendCtrl::OnShowAlarmSendDlg(QWidget* pPage)
{
    auto* pLive = qobject_cast<QRealMonitorCtrl*>(pPage);
    if (pLive == nullptr || pLive->PlayerWnd() == nullptr)
        return;
    // The grid builds the records of its playing cells; they come back through the page.
    if (pLive->PlayerWnd()->ShareVideo(true, -1) != 0)
        ShowMessageBoxEx(pPage, tr("There is no video to share"), 1);
}

}  // namespace GXM
