#include "gui/modules/alarmcentre/QAlarmManageDetailInfoDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace GXM {

QAlarmManageDetailInfoDlg::QAlarmManageDetailInfoDlg(QWidget* pParent) : QBmpDialog(pParent)
{
    // A window of its own, never drawn inside the page that owns it.
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("Alarm detail"));
    setFixedSize(800, 700);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(12, 40, 12, 12);
    m_pText = new QLabel(this);
    m_pText->setTextFormat(Qt::PlainText);
    m_pText->setWordWrap(true);
    m_pText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    pLayout->addWidget(m_pText);
    pLayout->addWidget(new QLabel(tr("Linked videos"), this));
    m_pLinks = new QListWidget(this);
    pLayout->addWidget(m_pLinks, 1);
    auto* pBar = new QHBoxLayout;
    pBar->addStretch(1);
    for (int s : {Alarm_DealWith_Resolved, Alarm_DealWith_Ignored}) {
        auto* pBtn = new QPushButton(GetDealWithStateText(s), this);
        connect(pBtn, &QPushButton::clicked, this, [this, s] {
            emit sgnDealWith(Alarm_DealWith_Sender_Detail, s, {std::make_shared<Alarm_Info>(m_alarm)});
        });
        pBar->addWidget(pBtn);
    }
    auto* pClose = new QPushButton(tr("Close"), this);
    connect(pClose, &QPushButton::clicked, this, &QDialog::reject);
    pBar->addWidget(pClose);
    pLayout->addLayout(pBar);
    connect(m_pLinks, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* pItem) { emit sgnOpenLinkVideo(pItem->data(Qt::UserRole).toString()); });
}

void QAlarmManageDetailInfoDlg::SetAlarm(const Alarm_Info& info)
{
    m_alarm = info;
    m_pLinks->clear();
    for (const std::string& id : m_alarm.m_vecLinkRes) {
        auto* pItem = new QListWidgetItem(QString::fromStdString(id), m_pLinks);
        pItem->setData(Qt::UserRole, QString::fromStdString(id));
    }
    Refresh();
}

void QAlarmManageDetailInfoDlg::SetDealState(const std::string& strAlarmId, int nState)
{
    if (strAlarmId != m_alarm.m_strAlarmId)
        return;
    m_alarm.m_nDealState = nState;
    Refresh();
}

void QAlarmManageDetailInfoDlg::Refresh()
{
    m_pText->setText(
        tr("Source: %1\nType: %2\nLevel: %3\nTime: %4\nHandling: %5\nScheme: %6\nDescription: %7")
            .arg(QString::fromStdString(m_alarm.m_strChnName), AlarmTypeName(m_alarm.m_nAlarmType))
            .arg(m_alarm.m_nAlarmLevel)
            .arg(m_alarm.m_alarmTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                 GetDealWithStateText(m_alarm.m_nDealState), QString::fromStdString(m_alarm.m_strSchemeName),
                 QString::fromStdString(m_alarm.m_strAlarmDesc)));
}

}  // namespace GXM
