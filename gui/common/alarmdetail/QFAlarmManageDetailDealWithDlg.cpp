/*
 * Builds the handling pane and keeps the chosen state, as a number, in step with five radio
 * buttons. SetAlarmInfo loads an alarm's state, level and idea; after that a click changes only
 * the state, and reset returns the state and idea to their start. OK runs the idea through
 * CheckIdea and then either tells the user why it is refused or emits the sender, state, idea and
 * level. The emit changes nothing here, so the pane shows the same values until SetAlarmInfo is
 * called again.
 */
#include "gui/common/alarmdetail/QFAlarmManageDetailDealWithDlg.h"

#include <QGroupBox>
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

QFAlarmManageDetailDealWithDlg::QFAlarmManageDetailDealWithDlg(QWidget* pParent, const char* pszObjectName)
    : QWidget(pParent)
{
    // The name comes first because the style sheet loaded at the end of the constructor is looked
    // up by objectName().
    setObjectName(QLatin1String(pszObjectName));
    // The title is the form's text key, its object name.
    setWindowTitle(tr(pszObjectName));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pBox = new QGroupBox(this);
    pBox->setObjectName(QStringLiteral("m_AalrmDealWithGroupBox"));
    pOuter->addWidget(pBox);
    auto* pColumn = new QVBoxLayout(pBox);
    m_labelDealWith = new QLabel(tr("AlarmDealwith"), pBox);
    m_labelDealWith->setObjectName(QStringLiteral("m_labelDealWith"));
    // 80 wide at the least (the form's fixed width) so a longer translation is not cut.
    m_labelDealWith->setMinimumWidth(80);
    pColumn->addWidget(m_labelDealWith);
    auto* pRadios = new QHBoxLayout;
    // Each row holds the address of a member pointer, so the loop can create the button and fill
    // the member in one step. The rows stand in display order, which is not the order of the state
    // numbers; Radio() holds that mapping.
    const struct {
        QRadioButton** ppRadio;
        const char* pszName;
        QString strText;
    } radios[] = {{&m_radioResolve, "m_radioResolve", tr("resolve")},
                  {&m_radioUnProcess, "m_radioUnProcess", tr("unprocessed")},
                  {&m_radioPending, "m_radioPending", tr("pending")},
                  {&m_radioSuggest, "m_radioSuggest", tr("suggestted")},
                  {&m_radioIngored, "m_radioIngored", tr("ingored")}};
    for (const auto& r : radios) {
        *r.ppRadio = new QRadioButton(r.strText, pBox);
        (*r.ppRadio)->setObjectName(QLatin1String(r.pszName));
        (*r.ppRadio)->setMinimumHeight(30);
        pRadios->addWidget(*r.ppRadio);
        // All five share pBox as parent, so Qt unchecks the others when one is chosen. The clicked
        // signal comes from a click and not from setChecked, so code that checks a button must set
        // m_eState itself.
        connect(*r.ppRadio, &QRadioButton::clicked, this, &QFAlarmManageDetailDealWithDlg::OnRadioClicked);
    }
    pRadios->addStretch(1);
    pColumn->addLayout(pRadios);
    auto* pIdeaRow = new QHBoxLayout;
    auto* pIdea = new QLabel(tr("dealwith idea："), pBox);
    pIdea->setObjectName(QStringLiteral("m_labelIdea"));
    pIdea->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pIdeaRow->addWidget(pIdea, 0, Qt::AlignTop);
    m_editIdea = new QTextEdit(pBox);
    pIdea->setMinimumHeight(30);
    m_editIdea->setObjectName(QStringLiteral("m_editIdea"));
    m_editIdea->setAcceptRichText(false);
    pIdeaRow->addWidget(m_editIdea, 1);
    m_btnOK = new QPushButton(tr("OK"), pBox);
    m_btnOK->setObjectName(QStringLiteral("m_btnOK"));
    m_btnOK->setFixedSize(60, 23);
    m_btnReset = new QPushButton(tr("reset"), pBox);
    m_btnReset->setObjectName(QStringLiteral("m_btnReset"));
    m_btnReset->setFixedSize(60, 23);
    pIdeaRow->addWidget(m_btnOK, 0, Qt::AlignBottom);
    pIdeaRow->addWidget(m_btnReset, 0, Qt::AlignBottom);
    pColumn->addLayout(pIdeaRow, 1);
    // Matches the initial m_eState of 4, so OK pressed before any click reports what is shown.
    m_radioUnProcess->setChecked(true);
    QFont font9 = font();
    font9.setPointSize(9);
    for (QWidget* p : std::initializer_list<QWidget*>{m_labelDealWith, m_radioResolve, m_radioUnProcess,
                                                      m_radioPending, m_radioSuggest, m_radioIngored, pIdea})
        p->setFont(font9);
    resize(690, 165);
    connect(m_btnOK, &QPushButton::clicked, this, &QFAlarmManageDetailDealWithDlg::OnBtnOk);
    connect(m_btnReset, &QPushButton::clicked, this, &QFAlarmManageDetailDealWithDlg::OnBtnReset);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

// The one place that ties state numbers to buttons: 0 pending, 1 resolved, 2 suggested, 3 ignored.
// State 4 has no case of its own and gets the unprocessed button by default, as does a number
// outside the range, so the result is not null once the pane is built.
QRadioButton* QFAlarmManageDetailDealWithDlg::Radio(int nState) const
{
    switch (nState) {
        case 0:
            return m_radioPending;
        case 1:
            return m_radioResolve;
        case 2:
            return m_radioSuggest;
        case 3:
            return m_radioIngored;
        default:
            return m_radioUnProcess;
    }
}

void QFAlarmManageDetailDealWithDlg::SetAlarmInfo(const AlarmDetailInfo& alarm)
{
    Radio(alarm.nDealState)->setChecked(true);
    m_eState = alarm.nDealState;
    m_nLevel = alarm.nChnLevel;
    // Set as plain text, so markup characters in a stored idea are shown and not interpreted.
    m_editIdea->setPlainText(QString::fromStdString(alarm.strDealText));
}

void QFAlarmManageDetailDealWithDlg::OnRadioClicked()
{
    // Finds the state by comparing the clicked button with the one for each number: a click on
    // m_radioSuggest matches at 2. The loop must reach 4, or a click on unprocessed would leave
    // the old state in place.
    for (int nState = 0; nState <= 4; ++nState)
        if (sender() == Radio(nState))
            m_eState = nState;
}

void QFAlarmManageDetailDealWithDlg::OnBtnReset()
{
    // The level is kept, as it belongs to the alarm and not to the user's input. Nothing is
    // emitted, so the owner learns of a reset only through the next OK.
    m_editIdea->clear();
    m_radioUnProcess->setChecked(true);
    m_eState = 4;
}

QString QFAlarmManageDetailDealWithDlg::CheckIdea(const QString& strIdea)
{
    // Line breaks are refused with the rest: the idea travels in a form body.
    static const QRegularExpression forbidden(QStringLiteral("[\\\\%\"&<>'\\r\\n]"));
    if (strIdea.contains(forbidden))
        return tr("Be true that the DealIdea is not include ") + QStringLiteral("\\%\"&<>'");
    // Counted in QString's 16-bit units: 60 pass, 61 are refused, and a character outside the
    // basic plane counts as two. An empty idea passes both checks.
    if (strIdea.size() > kMaxIdea)
        return tr("Be true that the length of deal Idea is not more than 60!");
    return QString();
}

void QFAlarmManageDetailDealWithDlg::OnBtnOk()
{
    const QString strIdea = m_editIdea->toPlainText();
    const QString strWhy = CheckIdea(strIdea);
    if (!strWhy.isEmpty()) {
        PageServicesOf(this).Tell(this, strWhy);
        return;
    }
    emit sgnBtnOkClicked(m_eSender, m_eState, strIdea, m_nLevel);
}

}  // namespace GXM
