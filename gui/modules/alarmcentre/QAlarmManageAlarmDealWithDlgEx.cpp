#include "gui/modules/alarmcentre/QAlarmManageAlarmDealWithDlgEx.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace GXM {

QAlarmManageAlarmDealWithDlgEx::QAlarmManageAlarmDealWithDlgEx(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName(QStringLiteral("QAlarmManageAlarmDealWithDlgEx"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("Alarm process"));
    resize(460, 320);
    auto* pLayout = new QVBoxLayout(Background());
    pLayout->setContentsMargins(14, 10, 14, 12);
    auto* pTitle = new QLabel(tr("Alarm process"), Background());
    pTitle->setObjectName(QStringLiteral("m_labelTitle"));
    pLayout->addWidget(pTitle);
    // Three choices a row, so that the longer translations keep their whole text.
    auto* pChoices = new QGridLayout;
    m_pStates = new QButtonGroup(this);
    int nAt = 0;
    for (int s : {Alarm_DealWith_Pending, Alarm_DealWith_Resolved, Alarm_DealWith_Suggested,
                  Alarm_DealWith_Ignored, Alarm_DealWith_UnProcessed}) {
        auto* pChoice = new QRadioButton(GetDealWithStateText(s), Background());
        pChoice->setObjectName(QStringLiteral("m_radioState%1").arg(s));
        m_pStates->addButton(pChoice, s);
        pChoices->addWidget(pChoice, nAt / 3, nAt % 3);
        ++nAt;
    }
    pLayout->addLayout(pChoices);
    pLayout->addWidget(new QLabel(tr("Process remark"), Background()));
    m_pText = new QPlainTextEdit(Background());
    m_pText->setObjectName(QStringLiteral("m_textDealWith"));
    pLayout->addWidget(m_pText, 1);
    m_pError = new QLabel(Background());
    m_pError->setObjectName(QStringLiteral("m_labelError"));
    m_pError->setTextFormat(Qt::PlainText);
    pLayout->addWidget(m_pError);
    auto* pButtons = new QHBoxLayout;
    m_pOk = new QPushButton(tr("OK"), Background());
    m_pOk->setObjectName(QStringLiteral("m_btnOk"));
    m_pCancel = new QPushButton(tr("Cancel"), Background());
    m_pCancel->setObjectName(QStringLiteral("m_btnCancel"));
    pButtons->addStretch(1);
    pButtons->addWidget(m_pOk);
    pButtons->addWidget(m_pCancel);
    pLayout->addLayout(pButtons);
    ChooseState(Alarm_DealWith_UnProcessed);
    connect(m_pOk, &QPushButton::clicked, this, &QAlarmManageAlarmDealWithDlgEx::OnOk);
    connect(m_pCancel, &QPushButton::clicked, this, &QWidget::hide);
}

void QAlarmManageAlarmDealWithDlgEx::SetAlarmInfo(const AlarmInfoPtr& info)
{
    if (!info)
        return;
    m_alarm = info;
    const int nState =
        info->m_nDealState >= Alarm_DealWith_Pending && info->m_nDealState <= Alarm_DealWith_Ignored
            ? info->m_nDealState
            : Alarm_DealWith_UnProcessed;
    ChooseState(nState);
    m_pText->setPlainText(QString::fromStdString(info->m_strDealText));
    m_pError->clear();
}

int QAlarmManageAlarmDealWithDlgEx::GetAlarmInfo(Alarm_Info* pInfo) const
{
    if (!pInfo)
        return -1;
    if (m_alarm) {
        pInfo->m_strAlarmId = m_alarm->m_strAlarmId;
        pInfo->m_strChnId = m_alarm->m_strChnId;
        pInfo->m_alarmTime = m_alarm->m_alarmTime;
        pInfo->m_nAlarmType = m_alarm->m_nAlarmType;
        pInfo->m_nAlarmStatus = m_alarm->m_nAlarmStatus;
    }
    pInfo->m_strDealText = m_pText->toPlainText().toStdString();
    pInfo->m_nDealState = ChosenState();
    return 0;
}

void QAlarmManageAlarmDealWithDlgEx::SetCtrlEnabled(bool bEnable)
{
    for (QAbstractButton* pChoice : m_pStates->buttons())
        pChoice->setEnabled(bEnable);
    m_pText->setEnabled(bEnable);
    m_pOk->setEnabled(bEnable);
    m_pCancel->setEnabled(bEnable);
}

int QAlarmManageAlarmDealWithDlgEx::ChosenState() const
{
    return m_pStates->checkedId() < 0 ? Alarm_DealWith_UnProcessed : m_pStates->checkedId();
}

void QAlarmManageAlarmDealWithDlgEx::ChooseState(int nState)
{
    if (QAbstractButton* pChoice = m_pStates->button(nState))
        pChoice->setChecked(true);
}

void QAlarmManageAlarmDealWithDlgEx::OnOk()
{
    const QString strText = m_pText->toPlainText();
    // The whole text must reach the server: a cut remark would say something else.
    if (strText.toUtf8().size() >= kTextBytes) {
        m_pError->setText(tr("The remark is too long."));
        return;
    }
    m_pError->clear();
    hide();
    emit sgnBtnOkClicked(m_nSender, ChosenState(), strText);
}

}  // namespace GXM
