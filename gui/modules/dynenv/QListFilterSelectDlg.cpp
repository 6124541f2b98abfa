/*
 * Shows a small popup with a combo box and remembers in m_nAccepted the choice last confirmed. OK
 * stores the current index there, hides the popup and sends the text with the column number;
 * Cancel puts the combo back to the stored index and sends nothing. Both just hide the dialog, so
 * the same object can be shown again with its choice kept.
 */
#include "gui/modules/dynenv/QListFilterSelectDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "gui/common/QCommon.h"

namespace GXM {

QListFilterSelectDlg::QListFilterSelectDlg(QWidget* pParent, const QStringList& items, int nColumn)
    : QDialog(pParent, Qt::Popup | Qt::FramelessWindowHint), m_nColumn(nColumn)
{
    setObjectName(QStringLiteral("QListFilterSelectDlg"));
    resize(221, 56);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pFrame = new QWidget(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    // Opaque: without a compositor the translucent edges would come out black.
    pFrame->setAttribute(Qt::WA_StyledBackground);
    pFrame->setStyleSheet(QStringLiteral("QWidget#frame{background:#2b2d31;border:1px solid #3a3d42;}"));
    pLayout->addWidget(pFrame);
    auto* pRow = new QHBoxLayout(pFrame);
    pRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_pCombo = new QComboBox(pFrame);
    m_pCombo->setObjectName(QStringLiteral("comboBox"));
    m_pCombo->setMinimumWidth(80);
    // Wide enough for its longest choice.
    m_pCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pCombo->addItems(items);
    m_pOk = new QPushButton(tr("OK"), pFrame);
    m_pOk->setObjectName(QStringLiteral("okButton"));
    m_pOk->setMaximumWidth(50);
    m_pCancel = new QPushButton(tr("Cancel"), pFrame);
    m_pCancel->setObjectName(QStringLiteral("cancelButton"));
    m_pCancel->setMaximumWidth(50);
    pRow->addWidget(m_pCombo, 1);
    pRow->addWidget(m_pOk);
    pRow->addWidget(m_pCancel);
    // An empty list has no index 0 to select, so -1 stands for no choice, as in QComboBox itself.
    m_nAccepted = items.isEmpty() ? -1 : 0;
    m_pCombo->setCurrentIndex(m_nAccepted);
    // Called by hand because the signal is connected further down; without it the first choice
    // would have no tool tip.
    OnComboBoxSelChange(m_nAccepted);
    connect(m_pOk, &QPushButton::clicked, this, &QListFilterSelectDlg::OnOkClicked);
    connect(m_pCancel, &QPushButton::clicked, this, &QListFilterSelectDlg::OnCancelClicked);
    connect(m_pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QListFilterSelectDlg::OnComboBoxSelChange);
    LoadModuleStyleSheet(this, QStringLiteral("QDynamicEnvironmentCtrl"), objectName());
    resize(qMax(221, sizeHint().width()), 56);
}

void QListFilterSelectDlg::OnOkClicked()
{
    const int nIndex = m_pCombo->currentIndex();
    m_nAccepted = nIndex;
    hide();
    // Index 0 and -1 both send an empty text; index 2 sends the text of the third item.
    emit sgnFilterSelected(nIndex <= 0 ? QString() : m_pCombo->currentText(), m_nColumn);
}

void QListFilterSelectDlg::OnCancelClicked()
{
    // A changed index fires currentIndexChanged, so the tool tip follows the restored choice.
    m_pCombo->setCurrentIndex(m_nAccepted);
    hide();
}

void QListFilterSelectDlg::OnComboBoxSelChange(int)
{
    m_pCombo->setToolTip(m_pCombo->currentText());
}

}  // namespace GXM
