#pragma once

#include "gui/common/QBmpDialog.h"

#include <QString>
#include <QStringList>

class QStandardItem;
class QStandardItemModel;
class QTableView;

namespace GXM {

class QCheckBoxHeader;

// The shares other operators sent to this one, newest first and at most 100:
// the ticked rows open as live video, as one recorded video or as ANPR
// pictures. It never talks to the platform; the service relays its signals.
class CFLSendAlarmListDlg : public QBmpDialog {
    Q_OBJECT
public:
    static constexpr int kMaxRows = 100;
    enum Column { Col_Serial, Col_Channel, Col_PlayType, Col_Time, Col_ChannelName, Col_Sender, Col_Remark };

    explicit CFLSendAlarmListDlg(QWidget* pParent = nullptr);

    QStandardItemModel* Model() const { return m_pModel; }
    QTableView* Table() const { return m_pTable; }
    QCheckBoxHeader* Header() const { return m_pHeader; }

signals:
    void sgnOpenVideoByChannelID(QStringList ids);
    void sgnOpenPlayBackByChannelID(QString strChannelId, int nSrcType, QString strTime);
    void sgnOpenANPRByChannelID(QStringList ids);

public slots:
    // 1 when a row went in at the top, 0 for an empty channel id or sender.
    int OnInsertSendAlarm(QString strMonitorPointID, QString strAlarmSendUser, QString strAlarmDiscribe,
                          QString strChnelName, int nPlayType, int SrcType);
    void OnOkBtnClick();
    // Unticks every row and hides the list; the rows stay.
    void OnCancelSendAlarmDlg();
    void OnCheckAll(int nColoum, bool bCheck);
    void OnModelItemChanged(QStandardItem* pItem);
    void reject() override { OnCancelSendAlarmDlg(); }

private:
    void RefreshHeaderBox();

    QStandardItemModel* m_pModel = nullptr;
    QTableView* m_pTable = nullptr;
    QCheckBoxHeader* m_pHeader = nullptr;
    int m_nCounter = 0;
};

}  // namespace GXM
