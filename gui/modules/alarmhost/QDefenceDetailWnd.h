#pragma once

#include <QString>

#include "gui/common/board/QBoardDetailWnd.h"
#include "gui/modules/alarmhost/AHostInfo.h"

class QLabel;
class QPushButton;

namespace GXM {

class FModuleComponent;

// The pop-up of one defence zone: its name, number, address and state, with
// bypass and linked video. The buttons act on a copy of the zone, so a board
// rebuilt meanwhile cannot leave them pointing at a freed record.
class QDefenceDetailWnd : public QBoardDetailWnd {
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

    QPushButton* BypassButton() const { return m_pBtnBypass; }

signals:
    void sgnAHostControl(QString strId, int nTargetKind, int nOperation);

public slots:
    void OnBtnBypass();
    void OnBtnCancelAlarm() {}

protected:
    const BoardChannelRecord& Channel() const override { return m_zone; }

private:
    AHostDefenceInfo m_zone;
    QPushButton* m_pBtnBypass = nullptr;
    QPushButton* m_pBtnCancelAlarm = nullptr;
};

// The state line of a zone, as the detail window shows it.
QString DefenceStateText(const AHostDefenceInfo& zone);

}  // namespace GXM
