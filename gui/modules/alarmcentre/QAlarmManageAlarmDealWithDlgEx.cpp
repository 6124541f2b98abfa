/*
 * Builds a fixed-size dialog with a radio button per handling state and a text field, and reports
 * the operator's choice by signal. The choice lives in m_eState, apart from the radios, so each
 * path that checks a radio from code also sets the state itself. SetAlarmInfo loads an alarm,
 * clicks and ChooseState change the state, and OnBtnOk checks the text, emits it with the state
 * and sender, and hides the dialog. The held alarm is never written here; applying the choice is
 * left to the receiver of the signal.
 */
#include "gui/modules/alarmcentre/QAlarmManageAlarmDealWithDlgEx.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QVBoxLayout>

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"

namespace GXM {

QAlarmManageAlarmDealWithDlgEx::QAlarmManageAlarmDealWithDlgEx(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName(QStringLiteral("QAlarmManageAlarmDealWithDlgEx"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("Form"));
    setFixedSize(500, 300);
    // The layout belongs to Background(), so the controls are created as its children too; a
    // layout can only manage widgets inside the one it is set on.
    auto* pLayout = new QVBoxLayout(Background());
    pLayout->setContentsMargins(14, 4, 14, 12);
    auto* pTitleBar = new QHBoxLayout;
    m_labelTitle = new QLabel(QObject::tr("AlarmDealwith"), Background());
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    // Drawn as a cross where the skin gives it no picture.
    m_btnClose = new QPushButton(QStringLiteral("\u00d7"), Background());
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setToolTip(tr("Close"));
    m_btnClose->setFixedSize(36, 23);
    pTitleBar->addWidget(m_labelTitle);
    pTitleBar->addStretch(1);
    pTitleBar->addWidget(m_btnClose);
    pLayout->addLayout(pTitleBar);
    auto* pBody = new QHBoxLayout;
    pBody->setContentsMargins(0, 30, 0, 0);
    auto* pRadios = new QVBoxLayout;
    // Holds the addresses of the member pointers, so one loop can create each button, store it in
    // its member and name it. The order here is the order on screen.
    const struct {
        QRadioButton** ppRadio;
        const char* pszName;
        QString strText;
    } radios[] = {{&m_radioUnProcess, "m_radioUnProcess", tr("unprocessed")},
                  {&m_radioResolve, "m_radioResolve", tr("resolve")},
                  {&m_radioPending, "m_radioPending", tr("pending")},
                  {&m_radioSuggest, "m_radioSuggest", tr("suggestted")},
                  {&m_radioIngored, "m_radioIngored", tr("ingored")}};
    QFont font9 = font();
    font9.setPointSize(9);
    for (const auto& r : radios) {
        *r.ppRadio = new QRadioButton(r.strText, Background());
        (*r.ppRadio)->setObjectName(QLatin1String(r.pszName));
        (*r.ppRadio)->setMinimumHeight(30);
        (*r.ppRadio)->setFont(font9);
        // All five radios have the same parent, which is what makes Qt treat them as one exclusive
        // group without a QButtonGroup.
        pRadios->addWidget(*r.ppRadio);
        // Uses clicked and not toggled: setChecked from code emits no clicked, so SetAlarmInfo can
        // check a fallback radio without OnRadioClicked overwriting the state it keeps.
        connect(*r.ppRadio, &QRadioButton::clicked, this, &QAlarmManageAlarmDealWithDlgEx::OnRadioClicked);
    }
    pRadios->addStretch(1);
    pBody->addLayout(pRadios);
    auto* pRight = new QVBoxLayout;
    auto* pIdeaRow = new QHBoxLayout;
    m_labelIdea = new QLabel(tr("dealwith idea："), Background());
    m_labelIdea->setObjectName(QStringLiteral("m_labelIdea"));
    m_labelIdea->setMinimumHeight(30);
    m_labelIdea->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pIdeaRow->addWidget(m_labelIdea);
    pIdeaRow->addStretch(1);
    pRight->addLayout(pIdeaRow);
    m_editIdea = new QTextEdit(Background());
    m_editIdea->setObjectName(QStringLiteral("m_editIdea"));
    m_editIdea->setAcceptRichText(false);
    pRight->addWidget(m_editIdea, 1);
    auto* pButtons = new QHBoxLayout;
    m_btnOK = new QPushButton(tr("OK"), Background());
    m_btnOK->setObjectName(QStringLiteral("m_btnOK"));
    m_btnOK->setFixedWidth(57);
    m_btnOK->setMinimumHeight(23);
    m_btnOK->setMaximumHeight(53);
    m_btnReset = new QPushButton(tr("reset"), Background());
    m_btnReset->setObjectName(QStringLiteral("m_btnReset"));
    m_btnReset->setFixedSize(57, 23);
    pButtons->addStretch(1);
    pButtons->addWidget(m_btnOK);
    pButtons->addWidget(m_btnReset);
    pRight->addLayout(pButtons);
    pBody->addLayout(pRight, 1);
    pLayout->addLayout(pBody, 1);
    // Matches the initial value of m_eState, so pressing OK without touching a radio reports what
    // is shown.
    m_radioUnProcess->setChecked(true);
    connect(m_btnOK, &QPushButton::clicked, this, &QAlarmManageAlarmDealWithDlgEx::OnBtnOk);
    connect(m_btnReset, &QPushButton::clicked, this, &QAlarmManageAlarmDealWithDlgEx::OnBtnReset);
    // Closing by the cross also ends in accept(), but without sgnBtnOkClicked. Only that signal,
    // not the dialog's result code, tells that OK was pressed.
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::accept);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

// Never returns null once the constructor has run: a state with no case of its own falls to the
// unprocessed radio.
QRadioButton* QAlarmManageAlarmDealWithDlgEx::Radio(int nState) const
{
    switch (nState) {
        case Alarm_DealWith_Pending:
            return m_radioPending;
        case Alarm_DealWith_Resolved:
            return m_radioResolve;
        case Alarm_DealWith_Suggested:
            return m_radioSuggest;
        case Alarm_DealWith_Ignored:
            return m_radioIngored;
        default:
            return m_radioUnProcess;
    }
}

void QAlarmManageAlarmDealWithDlgEx::SetAlarmInfo(const AlarmInfoPtr& info)
{
    if (!info)
        return;
    // A state without a radio shows as unprocessed and is reported as it came.
    Radio(info->m_nDealState)->setChecked(true);
    m_eState = info->m_nDealState;
    m_editIdea->setPlainText(QString::fromStdString(info->m_strDealText));
    m_alarm = info;
}

// Copies only the fields below; whatever else pInfo held stays, so pass a fresh object when that
// matters.
int QAlarmManageAlarmDealWithDlgEx::GetDealWithResult(Alarm_Info* pInfo) const
{
    if (!pInfo || !m_alarm)
        return -1;
    pInfo->m_strAlarmId = m_alarm->m_strAlarmId;
    pInfo->m_strChnId = m_alarm->m_strChnId;
    pInfo->m_alarmTime = m_alarm->m_alarmTime;
    pInfo->m_nAlarmType = m_alarm->m_nAlarmType;
    pInfo->m_nAlarmStatus = m_alarm->m_nAlarmStatus;
    pInfo->m_nDealState = m_eState;
    // The idea travels with the OK signal.
    pInfo->m_strDealText.clear();
    return 0;
}

// Leaves m_btnClose out, so a greyed dialog can still be dismissed.
void QAlarmManageAlarmDealWithDlgEx::SetCtrlEnabled(bool bEnable)
{
    for (QWidget* pWidget :
         std::initializer_list<QWidget*>{m_radioUnProcess, m_radioResolve, m_radioPending, m_radioSuggest,
                                         m_radioIngored, m_labelIdea, m_editIdea, m_btnOK, m_btnReset})
        pWidget->setEnabled(bEnable);
}

void QAlarmManageAlarmDealWithDlgEx::ChooseState(int nState)
{
    if (QRadioButton* pRadio = Radio(nState)) {
        pRadio->setChecked(true);
        // Unlike SetAlarmInfo, a number outside the known range is not kept but becomes
        // unprocessed, in step with the radio that Radio() returns for it.
        m_eState = nState >= Alarm_DealWith_Pending && nState <= Alarm_DealWith_UnProcessed
                       ? nState
                       : int(Alarm_DealWith_UnProcessed);
    }
}

// Works only as a slot, since sender() is null on a plain call and then nothing matches. The loop
// runs to the end without a break: a value that falls back to the unprocessed radio may match
// early, but UnProcessed is tried last and wins.
void QAlarmManageAlarmDealWithDlgEx::OnRadioClicked()
{
    for (int nState = Alarm_DealWith_Pending; nState <= Alarm_DealWith_UnProcessed; ++nState)
        if (sender() == Radio(nState))
            m_eState = nState;
}

// Goes back to an empty, unprocessed form and not to the values the alarm came with. The alarm
// stays held, and no signal is sent.
void QAlarmManageAlarmDealWithDlgEx::OnBtnReset()
{
    m_editIdea->clear();
    m_radioUnProcess->setChecked(true);
    m_eState = Alarm_DealWith_UnProcessed;
}

// Characters are checked before length, so a long text with a forbidden character gets the first
// message. An idea of 60 passes and one of 61 is refused, counted in UTF-16 units, so an emoji
// usually takes two or more. An empty idea passes.
QString QAlarmManageAlarmDealWithDlgEx::CheckIdea(const QString& strIdea)
{
    // Line breaks are refused with the rest: the idea travels in a form body.
    static const QRegularExpression forbidden(QStringLiteral("[\\\\%\"&<>'\\r\\n]"));
    if (strIdea.contains(forbidden))
        return tr("Be true that the DealIdea is not include ") + QStringLiteral("\\%\"&<>'");
    if (strIdea.size() > kMaxIdea)
        return tr("Be true that the length of deal Idea is not more than 60!");
    return QString();
}

void QAlarmManageAlarmDealWithDlgEx::OnBtnOk()
{
    const QString strIdea = m_editIdea->toPlainText();
    const QString strWhy = CheckIdea(strIdea);
    // On refusal the dialog stays open with the text untouched, so the operator can correct it.
    if (!strWhy.isEmpty()) {
        PageServicesOf(this).Tell(this, strWhy);
        return;
    }
    // Emitted before hiding, and hiding keeps the object and its alarm, so a directly connected
    // slot can still read HeldAlarm().
    emit sgnBtnOkClicked(m_nSender, m_eState, strIdea);
    hide();
}

}  // namespace GXM
