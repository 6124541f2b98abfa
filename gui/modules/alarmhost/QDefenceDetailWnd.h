#pragma once

#include <QString>

#include "gui/common/QBmpDialog.h"
#include "gui/modules/alarmhost/AHostInfo.h"

class QLabel;
class QPushButton;

namespace GXM {

class FModuleComponent;

// The pop-up of one defence zone: its name, number, address and state, with
// bypass and linked video. The buttons act on a copy of the zone, so a board
// rebuilt meanwhile cannot leave them pointing at a freed record.
class QDefenceDetailWnd : public QBmpDialog {
    Q_OBJECT

public:
    explicit QDefenceDetailWnd(QWidget* pParent = nullptr);
    ~QDefenceDetailWnd() override;

    int SetModuleComponent(FModuleComponent* pComponent)
    {
        m_pModule = pComponent;
        return 0;
    }
    void SetDefenceInfo(const AHostDefenceInfo* pZone, const QString& strAddress, const QString& strDevType);
    void SetBypassVisible(bool bVisible);
    const AHostDefenceInfo& Zone() const { return m_zone; }
    QString ChannelId() const { return m_zone.strChnId; }

    QLabel* NameLabel() const { return m_pLabelDefNameTxt; }
    QLabel* StateLabel() const { return m_pLabelDefStatTxt; }
    QPushButton* BypassButton() const { return m_pBtnBypass; }
    QPushButton* VideoButton() const { return m_pBtnVideoOpen; }

signals:
    void sgnOpenVideo(QString& strChannelId);
    void sgnAHostControl(QString strId, int nTargetKind, int nOperation);

public slots:
    void OnBtnBypass();
    void OnBtnOpenVideo();
    void OnBtnCancelAlarm() {}

private:
    FModuleComponent* m_pModule = nullptr;
    AHostDefenceInfo m_zone;
    QSize m_size;
    QLabel* m_pLabelTitle = nullptr;
    QLabel* m_pLabelDefNameTxt = nullptr;
    QLabel* m_pLabelAddrTxt = nullptr;
    QLabel* m_pLabelDefNoTxt = nullptr;
    QLabel* m_pLabelDefStatTxt = nullptr;
    QPushButton* m_btnClose = nullptr;
    QPushButton* m_pBtnBypass = nullptr;
    QPushButton* m_pBtnVideoOpen = nullptr;
    QPushButton* m_pBtnCancelAlarm = nullptr;
};

// The state line of a zone, as the detail window shows it.
QString DefenceStateText(const AHostDefenceInfo& zone);

}  // namespace GXM
