/*
 * Fills and runs the pop-up of one zone. ZoneForm describes the layout to the base class, the
 * constructor adds the buttons, and SetDefenceInfo stores a zone, refreshes texts and buttons and
 * opens the window. A press on the bypass button emits sgnAHostControl for the stored zone's
 * channel, so SetDefenceInfo has to come first.
 */
#include "gui/modules/alarmhost/QDefenceDetailWnd.h"

#include <QPushButton>

#include <algorithm>

#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QCommon.h"

namespace GXM {

// The first matching state wins, so the order of the tests is the priority. An online zone that is
// in alarm, bypassed and armed gives "Alarm"; the same zone offline gives "OffLine", whatever its
// other fields hold.
QString DefenceStateText(const AHostDefenceInfo& zone)
{
    if (zone.nOnline != AHOST_STATE_ONLINE)
        return QDefenceDetailWnd::tr("OffLine");
    if (zone.nAlarm == AHOST_STATE_ALARM)
        return QDefenceDetailWnd::tr("Alarm");
    if (zone.nBypass == AHOST_STATE_BYPASS)
        return QDefenceDetailWnd::tr("Bypass");
    if (zone.nArm == AHOST_STATE_ARM)
        return QDefenceDetailWnd::tr("Arm");
    return QDefenceDetailWnd::tr("DisArm");
}

namespace {
BoardDetailForm ZoneForm()
{
    BoardDetailForm form;
    form.pszTitleName = "m_pLabelTitle";
    form.strTitle = QDefenceDetailWnd::tr("AlarmHost Channel Detail Info");
    form.nTitleSpacing = 0;
    form.nTitleTrail = 2;
    form.captions = QStringList{QDefenceDetailWnd::tr("DefenceName:"), QDefenceDetailWnd::tr("IPAddress:"),
                                QDefenceDetailWnd::tr("DefenceNo:"), QDefenceDetailWnd::tr("DefebceState:")};
    const char* captionNames[4] = {"m_pLabelDefName", "m_pLabelAddr", "m_pLabelDefNo", "m_pLabelDefStatus"};
    const char* valueNames[4] = {"m_pLabelDefNameTxt", "m_pLabelAddrTxt", "m_pLabelDefNoTxt",
                                 "m_pLabelDefStatTxt"};
    // The captions and both name lists go together by position, so a fifth line would need an
    // entry in each and a larger count here.
    std::copy(captionNames, captionNames + 4, form.captionNames);
    std::copy(valueNames, valueNames + 4, form.valueNames);
    form.bStretchValues = true;
    form.size = QSize(320, 180);
    return form;
}
}  // namespace

QDefenceDetailWnd::QDefenceDetailWnd(QWidget* pParent) : QBoardDetailWnd(ZoneForm(), pParent)
{
    if (objectName().isEmpty())
        setObjectName("QDefenceDetailWnd");
    setWindowTitle(tr("QDefenceDetailWnd"));
    m_pBtnBypass = AddButton(tr("ByPass"), "m_pBtnBypass");
    AddButton(tr("OpenVideo"), "m_pBtnVideoOpen", true);
    m_pBtnCancelAlarm = AddButton(tr("CancelAlarm"), "m_pBtnCancelAlarm");
    connect(m_pBtnBypass, &QPushButton::clicked, this, &QDefenceDetailWnd::OnBtnBypass);
    connect(m_pBtnCancelAlarm, &QPushButton::clicked, this, &QDefenceDetailWnd::OnBtnCancelAlarm);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmHostCtrl"), QStringLiteral("QDefenceDetailWnd"));
}

QDefenceDetailWnd::~QDefenceDetailWnd() = default;

void QDefenceDetailWnd::SetDefenceInfo(const AHostDefenceInfo* pZone, const QString& strAddress,
                                       const QString& strDevType)
{
    // A null zone leaves the stored copy and the window as they were, and nothing pops up.
    if (!pZone)
        return;
    m_zone = *pZone;
    ShowChannel(m_zone, strAddress, DefenceStateText(m_zone));
    // The button names what a press would change, not the present state: a bypassed zone offers
    // "DisBypass".
    m_pBtnBypass->setText(pZone->nBypass == AHOST_STATE_BYPASS ? tr("DisBypass") : tr("ByPass"));
    // Bypass is offered for an online zone unless the device type is "12" or "27".
    m_pBtnBypass->setVisible(pZone->nOnline == AHOST_STATE_ONLINE && strDevType != QLatin1String("12") &&
                             strDevType != QLatin1String("27"));
    m_pBtnCancelAlarm->hide();
    PopUp();
}

// Holds until the next SetDefenceInfo, which works out the visibility again from the zone and
// device type.
void QDefenceDetailWnd::SetBypassVisible(bool bVisible)
{
    m_pBtnBypass->setVisible(bVisible);
}

void QDefenceDetailWnd::OnBtnBypass()
{
    // Without a module component no request goes out, but the window closes all the same.
    if (m_pModule)
        emit sgnAHostControl(m_zone.strChnId, 2, 3);
    hide();
}

}  // namespace GXM
