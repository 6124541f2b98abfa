/*
 * Builds the small panels that set a status or a time template for several schemes at once. The
 * base class lays out the plate, combo box and buttons and handles Cancel; each derived class
 * fills the combo box and connects OK to its own signal. The panels change no scheme themselves:
 * the receiver of the signal reads the choice from the panel.
 */
#include "QAlarmMultiSetPanels.h"

#include <QComboBox>
#include <QPushButton>

#include "gui/common/QCommon.h"

namespace GXM {

QAlarmMultiSetPanel::QAlarmMultiSetPanel(QWidget* parent, const QString& objectName)
    : QWidget(parent, Qt::FramelessWindowHint)
{
    setFixedSize(200, 80);
    m_pPlate = new QWidget(this);
    m_pPlate->setObjectName("widgetStreamTpye");
    m_pPlate->setGeometry(6, 6, 170, 56);
    m_pPlate->setFixedSize(170, 56);
    m_pCombo = new QComboBox(this);
    m_pCombo->setObjectName("comboBox");
    m_pCombo->setGeometry(13, 19, 71, 19);
    m_pCombo->setFixedHeight(19);
    m_pOk = new QPushButton(this);
    m_pOk->setObjectName("m_btnMultiDealOk");
    m_pOk->setGeometry(87, 18, 40, 19);
    m_pOk->setFixedSize(40, 19);
    // Cancel is a child of the plate, so its position counts from there: 6+124 and 6+12 put it at
    // (130, 18), level with OK, which ends at 127.
    m_pCancel = new QPushButton(m_pPlate);
    m_pCancel->setObjectName("m_btnMultiDealCancel");
    m_pCancel->setGeometry(124, 12, 40, 19);
    m_pCancel->setFixedSize(40, 19);
    // The plate goes up first, or it would cover the combo box and OK, which are its siblings.
    m_pPlate->raise();
    m_pCombo->raise();
    m_pOk->raise();

    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(objectName);
    setWindowTitle(objectName);
    LoadModuleStyleSheet(this, "QAlarmCtrl", objectName);
    connect(m_pCancel, &QPushButton::clicked, this, &QAlarmMultiSetPanel::OnBtnClickedCancel);
}

void QAlarmMultiSetPanel::ResetSelection()
{
    if (m_pCombo->count() > 0)
        m_pCombo->setCurrentIndex(0);
}

void QAlarmMultiSetPanel::OnBtnClickedCancel()
{
    ResetSelection();
    hide();
}

QAlarmMultiSetSattusDlg::QAlarmMultiSetSattusDlg(QWidget* parent)
    : QAlarmMultiSetPanel(parent, "QAlarmMultiSetSattusDlg")
{
    m_pOk->setText(tr("Sure"));
    m_pCancel->setText(tr("Cancel"));
    // CurrentStatusIndex returns the position, not the data 1 or 2, so the order of these two
    // items matters.
    m_pCombo->addItem(tr("Open"), 1);
    m_pCombo->addItem(tr("Close"), 2);
    connect(m_pOk, &QPushButton::clicked, this, &QAlarmMultiSetSattusDlg::OnBtnClickedOk);
}

int QAlarmMultiSetSattusDlg::CurrentStatusIndex() const
{
    return m_pCombo->currentIndex();
}

// The panel stays open with its choice; hiding it is left to the receiver.
void QAlarmMultiSetSattusDlg::OnBtnClickedOk()
{
    emit SetStatusFinished();
}

QAlarmMultiSetAlarmTemDlg::QAlarmMultiSetAlarmTemDlg(QWidget* parent)
    : QAlarmMultiSetPanel(parent, "QAlarmMultiSetAlarmTemDlg")
{
    m_pOk->setText(tr("Sure"));
    m_pCancel->setText(tr("Cancel"));
    AddBlankItem();
    connect(m_pOk, &QPushButton::clicked, this, &QAlarmMultiSetAlarmTemDlg::OnBtnClickedOk);
}

void QAlarmMultiSetAlarmTemDlg::AddBlankItem()
{
    m_pCombo->addItem(QStringLiteral(" "), 0);  // the blank entry: no template chosen
}

// Names are read no further than their array's size, so one that fills it without a closing zero
// is still read correctly.
void QAlarmMultiSetAlarmTemDlg::SetTimeTemplates(const std::map<int, TimeTemplate_t>& templates)
{
    m_mapTemplates = templates;
    m_pCombo->clear();
    // The items carry template ids: the list's records may be rebuilt meanwhile.
    for (const auto& entry : m_mapTemplates)
        m_pCombo->addItem(
            QString::fromUtf8(entry.second.name,
                              static_cast<int>(strnlen(entry.second.name, sizeof(entry.second.name)))),
            entry.first);
    if (m_mapTemplates.empty())
        AddBlankItem();
    m_pCombo->setCurrentIndex(0);
}

int QAlarmMultiSetAlarmTemDlg::SelectedTemplateId() const
{
    // With no current item the data is invalid and converts to 0.
    int id = m_pCombo->currentData().toInt();
    return m_mapTemplates.count(id) ? id : 0;
}

void QAlarmMultiSetAlarmTemDlg::OnBtnClickedOk()
{
    emit SetAlarmTempFinished();
}

}  // namespace GXM
