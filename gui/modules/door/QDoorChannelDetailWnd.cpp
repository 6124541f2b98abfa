#include "gui/modules/door/QDoorChannelDetailWnd.h"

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

QLabel* PlainLabel(const QString& strText, QWidget* pParent, const char* pszName, Qt::Alignment align)
{
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setObjectName(pszName);
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setAlignment(align);
    return pLabel;
}

QPushButton* Button(const QString& strText, QWidget* pParent, const char* pszName)
{
    auto* pButton = new QPushButton(strText, pParent);
    pButton->setObjectName(pszName);
    return pButton;
}

// An action button the skin may draw from pictures.
PixmapButtonEx* SkinnedButton(const QString& strText, QWidget* pParent, const char* pszName)
{
    auto* pButton = new PixmapButtonEx(strText, pParent);
    pButton->setObjectName(pszName);
    return pButton;
}
}  // namespace

QString DoorStateText(const DoorChnInfo& door)
{
    if (door.nOnline != DOOR_ONLINE)
        return QDoorChannelDetailWnd::tr("OffLine");
    if (door.nAlarm == DOOR_ALARM)
        return QDoorChannelDetailWnd::tr("Alarm");
    if (door.nDoor == DOOR_OPEN)
        return QDoorChannelDetailWnd::tr("Open");
    return QDoorChannelDetailWnd::tr("Close");
}

QDoorChannelDetailWnd::QDoorChannelDetailWnd(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName("QDoorChannelDetailWnd");
    setWindowTitle(tr("QDoorChnDetailWnd"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(9, 9, 9, 9);
    auto* pTop = new QHBoxLayout;
    pTop->addWidget(PlainLabel(tr("DoorChannelDetail"), this, "m_labelTitle", Qt::AlignLeft | Qt::AlignTop));
    pTop->addStretch(1);
    QPushButton* pClose = Button(QStringLiteral("\u00d7"), this, "m_btnClose");
    pClose->setFixedSize(20, 20);
    pTop->addWidget(pClose);
    pLayout->addLayout(pTop);

    auto* pGrid = new QGridLayout;
    pGrid->setContentsMargins(6, 6, 6, 6);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    m_pLabelDoorChnNameTxt = PlainLabel(QString(), this, "m_pLabelDoorChnNameTxt", left);
    m_pLabelIPtxt = PlainLabel(QString(), this, "m_pLabelIPtxt", left);
    m_pLabelDoorChnNoTxt = PlainLabel(QString(), this, "m_pLabelDoorChnNoTxt", left);
    m_pLabelDoorChnStatTxt = PlainLabel(QString(), this, "m_pLabelDoorChnStatTxt", left);
    pGrid->addWidget(PlainLabel(tr("Name:"), this, "m_pLabelDoorChnName", right), 0, 1);
    pGrid->addWidget(m_pLabelDoorChnNameTxt, 0, 2);
    pGrid->addWidget(PlainLabel(tr("IPAddress:"), this, "m_pLabelIP", right), 1, 1);
    pGrid->addWidget(m_pLabelIPtxt, 1, 2);
    pGrid->addWidget(PlainLabel(tr("No:"), this, "m_pLabelDoorChnNo", right), 2, 1);
    pGrid->addWidget(m_pLabelDoorChnNoTxt, 2, 2);
    pGrid->addWidget(PlainLabel(tr("State:"), this, "m_pLabelDoorChnStatus", right), 3, 1);
    pGrid->addWidget(m_pLabelDoorChnStatTxt, 3, 2);
    pLayout->addLayout(pGrid, 1);
    pLayout->addSpacing(8);

    auto* pButtons = new QHBoxLayout;
    pButtons->setSpacing(5);
    pButtons->addStretch(1);
    m_pBtnOpenDoor = SkinnedButton(tr("OpenDoor"), this, "m_pBtnOpenDoor");
    m_pBtnVideoOpen = SkinnedButton(tr("OpenVideo"), this, "m_pBtnVideoOpen");
    pButtons->addWidget(m_pBtnOpenDoor);
    pButtons->addSpacing(5);
    pButtons->addWidget(m_pBtnVideoOpen);
    pButtons->addStretch(1);
    pLayout->addLayout(pButtons);

    resize(300, 180);
    m_size = size();
    setWindowFlags(windowFlags() | Qt::Dialog);
    connect(pClose, &QPushButton::clicked, this, &QDoorChannelDetailWnd::close);
    connect(m_pBtnOpenDoor, &QPushButton::clicked, this, &QDoorChannelDetailWnd::OnBtnOpenDoor);
    connect(m_pBtnVideoOpen, &QPushButton::clicked, this, &QDoorChannelDetailWnd::OnBtnOpenVideo);
    LoadModuleStyleSheet(this, QStringLiteral("QDoorCtrl"), QStringLiteral("QDoorChannelDetailWnd"));
}

void QDoorChannelDetailWnd::SetDoorChannel(const DoorChnInfo* pDoor, const QString& strIp)
{
    if (!pDoor)
        return;
    m_pLabelIPtxt->setText(strIp);
    const QString& strName = pDoor->strName;
    m_pLabelDoorChnNameTxt->setText(
        strName.length() > kNameShown ? strName.left(kNameShown) + QStringLiteral("...") : strName);
    // Tool tips take rich text: the name is escaped into it and shows as the characters it is.
    m_pLabelDoorChnNameTxt->setToolTip(QStringLiteral("<p style='white-space:pre'>") +
                                       strName.toHtmlEscaped() + QStringLiteral("</p>"));
    m_pLabelDoorChnNoTxt->setText(QString::number(pDoor->nChnIndex + 1));
    m_pLabelDoorChnStatTxt->setText(DoorStateText(*pDoor));
    m_door = *pDoor;
    if (m_pModule) {
        std::list<std::string> linked;
        m_pBtnVideoOpen->setEnabled(
            m_pModule->GetLinkResource(m_door.strChnId.toStdString().c_str(), linked) == 0);
    }
    // Opening is the one command offered, for a closed door on line.
    m_pBtnOpenDoor->setVisible(pDoor->nOnline == DOOR_ONLINE && pDoor->nDoor == DOOR_CLOSED);
    show();
    resize(m_size);
}

void QDoorChannelDetailWnd::SendCommand(int nCommand)
{
    if (m_pModule)
        emit sgnSetDoorCmdMsg(m_door.strChnId, nCommand, 0, 0);
    hide();
}

void QDoorChannelDetailWnd::OnBtnOpenVideo()
{
    QString strId = m_door.strChnId;
    emit sgnOpenVideo(strId);
    hide();
}

}  // namespace GXM
