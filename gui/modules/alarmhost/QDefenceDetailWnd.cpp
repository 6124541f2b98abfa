#include "gui/modules/alarmhost/QDefenceDetailWnd.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <list>
#include <string>

#include "client/components/FModuleComponent.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QCommon.h"

namespace GXM {

namespace {
constexpr int kNameShown = 15;

QLabel* PlainLabel(const QString& strText, QWidget* pParent, const char* pszName)
{
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setObjectName(pszName);
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return pLabel;
}
}  // namespace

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

QDefenceDetailWnd::QDefenceDetailWnd(QWidget* pParent) : QBmpDialog(pParent)
{
    if (objectName().isEmpty())
        setObjectName("QDefenceDetailWnd");
    setWindowTitle(tr("QDefenceDetailWnd"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(9, 9, 9, 9);
    auto* pTop = new QHBoxLayout;
    pTop->setSpacing(0);
    m_pLabelTitle = PlainLabel(tr("AlarmHost Channel Detail Info"), this, "m_pLabelTitle");
    m_pLabelTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pTop->addWidget(m_pLabelTitle);
    pTop->addStretch(1);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName("m_btnClose");
    m_btnClose->setFixedSize(20, 20);
    m_btnClose->setText(QStringLiteral("\u00d7"));
    pTop->addWidget(m_btnClose);
    pTop->addSpacing(2);
    pLayout->addLayout(pTop);

    auto* pGrid = new QGridLayout;
    pGrid->setColumnStretch(1, 1);
    pGrid->setColumnStretch(2, 2);
    m_pLabelDefNameTxt = PlainLabel(QString(), this, "m_pLabelDefNameTxt");
    m_pLabelAddrTxt = PlainLabel(QString(), this, "m_pLabelAddrTxt");
    m_pLabelDefNoTxt = PlainLabel(QString(), this, "m_pLabelDefNoTxt");
    m_pLabelDefStatTxt = PlainLabel(QString(), this, "m_pLabelDefStatTxt");
    const QString captions[4] = {tr("DefenceName:"), tr("IPAddress:"), tr("DefenceNo:"), tr("DefebceState:")};
    QLabel* values[4] = {m_pLabelDefNameTxt, m_pLabelAddrTxt, m_pLabelDefNoTxt, m_pLabelDefStatTxt};
    const char* captionNames[4] = {"m_pLabelDefName", "m_pLabelAddr", "m_pLabelDefNo", "m_pLabelDefStatus"};
    for (int i = 0; i < 4; ++i) {
        QLabel* pCaption = PlainLabel(captions[i], this, captionNames[i]);
        pGrid->addWidget(pCaption, i, 1);
        pGrid->addWidget(values[i], i, 2);
    }
    pLayout->addLayout(pGrid, 1);
    pLayout->addSpacing(5);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    // Action buttons the skin may draw from pictures.
    m_pBtnBypass = new PixmapButtonEx(tr("ByPass"), this);
    m_pBtnBypass->setObjectName("m_pBtnBypass");
    m_pBtnVideoOpen = new PixmapButtonEx(tr("OpenVideo"), this);
    m_pBtnVideoOpen->setObjectName("m_pBtnVideoOpen");
    m_pBtnCancelAlarm = new PixmapButtonEx(tr("CancelAlarm"), this);
    m_pBtnCancelAlarm->setObjectName("m_pBtnCancelAlarm");
    pButtons->addWidget(m_pBtnBypass);
    pButtons->addSpacing(5);
    pButtons->addWidget(m_pBtnVideoOpen);
    pButtons->addSpacing(5);
    pButtons->addWidget(m_pBtnCancelAlarm);
    pButtons->addStretch(1);
    pLayout->addLayout(pButtons);

    resize(320, 180);
    m_size = size();
    setWindowFlags(windowFlags() | Qt::Dialog);
    connect(m_btnClose, &QPushButton::clicked, this, &QDefenceDetailWnd::close);
    connect(m_pBtnBypass, &QPushButton::clicked, this, &QDefenceDetailWnd::OnBtnBypass);
    connect(m_pBtnVideoOpen, &QPushButton::clicked, this, &QDefenceDetailWnd::OnBtnOpenVideo);
    connect(m_pBtnCancelAlarm, &QPushButton::clicked, this, &QDefenceDetailWnd::OnBtnCancelAlarm);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmHostCtrl"), QStringLiteral("QDefenceDetailWnd"));
}

QDefenceDetailWnd::~QDefenceDetailWnd() = default;

void QDefenceDetailWnd::SetDefenceInfo(const AHostDefenceInfo* pZone, const QString& strAddress,
                                       const QString& strDevType)
{
    if (!pZone)
        return;
    const QString& strName = pZone->strName;
    m_pLabelDefNameTxt->setText(
        strName.length() > kNameShown ? strName.left(kNameShown) + QStringLiteral("...") : strName);
    // Tool tips take rich text: the name is escaped into it and shows as the characters it is.
    m_pLabelDefNameTxt->setToolTip(QStringLiteral("<p style='white-space:pre'>") + strName.toHtmlEscaped() +
                                   QStringLiteral("</p>"));
    m_pLabelDefNoTxt->setText(QString::number(pZone->nChnIndex + 1));
    m_pLabelAddrTxt->setText(strAddress);
    m_pLabelDefStatTxt->setText(DefenceStateText(*pZone));
    m_zone = *pZone;
    if (m_pModule) {
        std::list<std::string> linked;
        m_pBtnVideoOpen->setEnabled(
            m_pModule->GetLinkResource(m_zone.strChnId.toStdString().c_str(), linked) == 0);
    }
    m_pBtnBypass->setText(pZone->nBypass == AHOST_STATE_BYPASS ? tr("DisBypass") : tr("ByPass"));
    m_pBtnBypass->setVisible(pZone->nOnline == AHOST_STATE_ONLINE && strDevType != QLatin1String("12") &&
                             strDevType != QLatin1String("27"));
    m_pBtnCancelAlarm->hide();
    show();
    resize(m_size);
}

void QDefenceDetailWnd::SetBypassVisible(bool bVisible)
{
    m_pBtnBypass->setVisible(bVisible);
}

void QDefenceDetailWnd::OnBtnBypass()
{
    if (m_pModule)
        emit sgnAHostControl(m_zone.strChnId, 2, 3);
    hide();
}

void QDefenceDetailWnd::OnBtnOpenVideo()
{
    QString strId = m_zone.strChnId;
    emit sgnOpenVideo(strId);
    hide();
}

}  // namespace GXM
