/*
 * Builds a small dialog around one number field and one toggle button, and sends the typed point
 * to the PTZ component of the owning panel. The button and the base dialog's Confirm both end in
 * the same slot, which flips m_bOpen. That flag alone decides the command sent, the button's next
 * caption and the log text, so the three stay in step.
 */
#include "gui/common/ptz/QAssistantCmdDlg.h"

#include "client/components/IPtzComponent.h"
#include "gui/common/ptz/QPtzCtrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace GXM {

QAssistantCmdDlg::QAssistantCmdDlg(QPtzCtrl* pCtrl)
    : QPtzEditDlg(pCtrl, "QAssistantCmdDlg", "QAssistantCmdDlg", QObject::tr("assistant control"), "label_2",
                  QSize(300, 164))
{
    auto* pRow = new QHBoxLayout;
    auto* pLabel = new QLabel(QObject::tr("Assistant cmd\uff1a"), Background());
    pLabel->setObjectName("m_label");
    m_pNumber = new QLineEdit(Background());
    m_pNumber->setObjectName("m_leAssisCmd");
    m_pNumber->setFixedSize(113, 20);
    pRow->addStretch(1);
    pRow->addWidget(pLabel);
    pRow->addWidget(m_pNumber);
    pRow->addStretch(1);
    auto* pButtons = new QHBoxLayout;
    m_pToggle = new QPushButton(QObject::tr("open assitantpoint"), Background());
    m_pToggle->setObjectName("m_btnOpenAssPoint");
    m_pToggle->setMinimumSize(91, 23);
    // Return goes to the dialog, not to a default button.
    m_pToggle->setAutoDefault(false);
    auto* pCancel = new QPushButton(QObject::tr("cancel"), Background());
    pCancel->setObjectName("m_btnCancle");
    pCancel->setFixedSize(75, 23);
    pCancel->setAutoDefault(false);
    pButtons->addStretch(1);
    pButtons->addWidget(m_pToggle);
    pButtons->addWidget(pCancel);
    pButtons->addStretch(1);
    // The stretches above and below keep the number row centred, with the buttons at the bottom
    // edge.
    Body()->addStretch(1);
    Body()->addLayout(pRow);
    Body()->addStretch(1);
    Body()->addLayout(pButtons);
    connect(m_pToggle, &QPushButton::clicked, this, &QAssistantCmdDlg::OnBnClickedOpenAssisPoint);
    connect(pCancel, &QPushButton::clicked, this, &QAssistantCmdDlg::OnBnClickedCancel);
}

void QAssistantCmdDlg::OnBnClickedOpenAssisPoint()
{
    // Checked before anything changes: without a panel or component, neither the flag nor the
    // caption moves and nothing is logged.
    if (m_pCtrl == nullptr || m_pCtrl->Ptz() == nullptr)
        return;
    // Read afresh each time: closing may name another point than the one opened.
    const int nPoint = m_pNumber->text().trimmed().toInt();
    m_bOpen = !m_bOpen;
    // The caption names what the next press will do, so it is the opposite of the command sent
    // below: after opening, it offers to close.
    m_pToggle->setText(QObject::tr(m_bOpen ? "Close Assist Point" : "Open Assist Point"));
    m_pCtrl->Ptz()->ControlAssisentPoint(m_pCtrl->GetCameraId().c_str(), m_bOpen, nPoint);
    m_pCtrl->UploadPtzOprLog(
        QObject::tr(m_bOpen ? "Ptz Open Assistant Point" : "Ptz Close Assistant Point").toUtf8().constData());
}

void QAssistantCmdDlg::hideEvent(QHideEvent* pEvent)
{
    m_pNumber->setFocus(Qt::MouseFocusReason);
    QPtzEditDlg::hideEvent(pEvent);
}

}  // namespace GXM
