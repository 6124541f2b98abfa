#include "gui/common/QAlarmHandleDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace GXM {

QAlarmHandleDlg::QAlarmHandleDlg(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName("QAlarmHandleDlg");
    setWindowTitle(tr("Alarm handling"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(12, 12, 12, 12);
    auto* pTitle = new QLabel(tr("Alarm handling"), this);
    pTitle->setObjectName("m_labelTitle");
    pLayout->addWidget(pTitle);
    m_pSummary = new QLabel(this);
    m_pSummary->setObjectName("m_pSummary");
    m_pSummary->setTextFormat(Qt::PlainText);
    m_pSummary->setWordWrap(true);
    pLayout->addWidget(m_pSummary);
    m_pState = new QComboBox(this);
    m_pState->setObjectName("m_pState");
    pLayout->addWidget(m_pState);
    m_pText = new QPlainTextEdit(this);
    m_pText->setObjectName("m_pText");
    m_pText->setPlaceholderText(tr("Remark"));
    pLayout->addWidget(m_pText, 1);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    m_pOk = new QPushButton(tr("OK"), this);
    m_pOk->setObjectName("m_btnOk");
    m_pOk->setDefault(true);
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName("m_btnCancel");
    pButtons->addWidget(m_pOk);
    pButtons->addWidget(pCancel);
    pLayout->addLayout(pButtons);
    resize(360, 260);
    connect(pCancel, &QPushButton::clicked, this, &QAlarmHandleDlg::reject);
    connect(m_pOk, &QPushButton::clicked, this, [this] {
        emit sgnAlarmDealWith(2, m_pState->currentData().toInt(), m_pText->toPlainText(), 0);
        accept();
    });
}

void QAlarmHandleDlg::ShowAlarm(const QString& strKey, const QString& strSummary,
                                const QStringList& stateNames, int nState)
{
    m_strKey = strKey;
    m_pSummary->setText(strSummary);
    m_pState->clear();
    // Unhandled is where an alarm starts, not a handling to send.
    for (int i = 0; i < stateNames.size() && i < 4; ++i)
        m_pState->addItem(stateNames[i], i);
    m_pState->setCurrentIndex(nState >= 0 && nState < 4 ? nState : 0);
    m_pText->clear();
    show();
    raise();
}

}  // namespace GXM
