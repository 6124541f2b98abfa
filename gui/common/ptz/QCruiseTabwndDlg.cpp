#include "gui/common/ptz/QCruiseTabwndDlg.h"

#include "client/components/IPtzComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QSkinCombox.h"
#include "gui/common/ptz/PtzNames.h"
#include "gui/common/ptz/QCruiseSetDlg.h"
#include "gui/common/ptz/QPresetposTabwndDlg.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "wbl/log/DPrintLog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <cstring>

namespace GXM {

namespace {

const char kCruiseMod[] = "QCruiseTabwndDlg";

QString EntryOf(const PtzCruise& cruise)
{
    return QString::number(cruise.nNumber) + " " +
           QString::fromUtf8(cruise.szName, int(strnlen(cruise.szName, sizeof(cruise.szName))));
}

}  // namespace

QCruiseTabwndDlg::QCruiseTabwndDlg(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QCruiseTabwndDlg");
    auto* pGrid = new QGridLayout(this);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setSpacing(2);
    m_pCombo = new QSkinCombox(this);
    m_pCombo->setObjectName("m_comboBoxCruise");
    m_pCombo->setMinimumHeight(23);
    m_pStart = new QPushButton(QObject::tr("open"), this);
    m_pStart->setObjectName("m_btnCruiseTabWndStart");
    m_pStop = new QPushButton(QObject::tr("stop"), this);
    m_pStop->setObjectName("m_btnCruiseTabWndStop");
    m_pDelete = new QPushButton(QObject::tr("delete"), this);
    m_pDelete->setObjectName("m_btnCruiseTabWndDel");
    // The combo with open and stop, then add, modify and delete.
    auto* pTop = new QHBoxLayout;
    pTop->setSpacing(2);
    pTop->addWidget(m_pCombo, 1);
    pTop->addWidget(m_pStart);
    pTop->addWidget(m_pStop);
    pGrid->addLayout(pTop, 0, 0, 1, 3);
    pGrid->addWidget(m_pDelete, 1, 2);
    for (QPushButton* pButton : {m_pStart, m_pStop})
        pButton->setMinimumSize(50, 23);
    m_pDelete->setMinimumSize(58, 23);
    m_pAdd = new QPushButton(QObject::tr("add"), this);
    m_pAdd->setObjectName("m_btnCruiseTabWndAdd");
    m_pModify = new QPushButton(QObject::tr("modify"), this);
    m_pModify->setObjectName("m_btnCruiseTabWndModify");
    pGrid->addWidget(m_pAdd, 1, 0);
    pGrid->addWidget(m_pModify, 1, 1);
    for (QPushButton* pButton : {m_pAdd, m_pModify})
        pButton->setMinimumSize(58, 23);
    connect(m_pAdd, &QPushButton::clicked, this, &QCruiseTabwndDlg::OnBnClickedAdd);
    connect(m_pModify, &QPushButton::clicked, this, &QCruiseTabwndDlg::OnBnClickedModify);
    connect(m_pStart, &QPushButton::clicked, this, &QCruiseTabwndDlg::OnBnClickedStart);
    connect(m_pStop, &QPushButton::clicked, this, &QCruiseTabwndDlg::OnBnClickedStop);
    connect(m_pDelete, &QPushButton::clicked, this, &QCruiseTabwndDlg::OnBnClickedDel);
    connect(m_pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QCruiseTabwndDlg::OnCbnSelchangeCruise);
    m_pTable = new QTableView(this);
    m_pTable->setObjectName("m_tabviewCruise");
    pGrid->addWidget(m_pTable, 3, 0, 1, 3);
    InitTableView();
    LoadModuleStyleSheet(this, "QPtzCtrl", objectName());
}

void QCruiseTabwndDlg::InitTableView()
{
    if (m_pPointModel == nullptr) {
        m_pPointModel = new QStandardItemModel(0, 3, this);
        m_pPointModel->setHorizontalHeaderLabels(
            {QObject::tr("No."), QObject::tr("Cruise"), QObject::tr("Launch time")});
        for (int i = 0; i < 3; ++i)
            m_pPointModel->horizontalHeaderItem(i)->setTextAlignment(Qt::AlignCenter);
    }
    m_pTable->setModel(m_pPointModel);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(23);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->setColumnWidth(0, 35);
    m_pTable->setColumnWidth(1, 50);
    m_pTable->setColumnWidth(2, 120);
    m_pTable->setMaximumHeight(0);
    m_pTable->hide();
    ClearCruise();
}

void QCruiseTabwndDlg::ClearPoints()
{
    m_pPointModel->removeRows(0, m_pPointModel->rowCount());
}

void QCruiseTabwndDlg::AddPointRows(const PtzCruise& cruise, bool bInFront)
{
    QPresetposTabwndDlg* pPresets = m_pCtrl != nullptr ? m_pCtrl->PresetPage() : nullptr;
    if (pPresets == nullptr)
        return;
    int nRow = bInFront ? 0 : m_pPointModel->rowCount();
    int nPosition = 0;
    for (const PtzCruisePoint& point : cruise.points) {
        PtzPrePoint preset;
        if (pPresets->FindPresetPos(point.nCode, preset) != 0)
            continue;
        auto* pNumber = new QStandardItem(QString::number(++nPosition));
        pNumber->setData(point.nCode, Qt::UserRole);
        // Names are the camera's: shown as plain text.
        m_pPointModel->insertRow(nRow++, {pNumber, new QStandardItem(PtzNames::FromField(preset.szName)),
                                          new QStandardItem(QString::number(point.nStay))});
    }
}

void QCruiseTabwndDlg::UpdatePresetName(int nPreset, const QString& strName)
{
    if (nPreset < 0)
        return;
    for (int i = 0; i < m_pPointModel->rowCount(); ++i)
        if (m_pPointModel->item(i, 0)->data(Qt::UserRole).toInt() == nPreset)
            m_pPointModel->item(i, 1)->setText(strName);
}

void QCruiseTabwndDlg::OnQueryCruiseAck(IPtzComponent* pPtz)
{
    if (pPtz == nullptr || m_pCtrl == nullptr || m_pCtrl->GetCameraId().empty())
        return;
    m_cruises.clear();
    pPtz->GetCruiseList(m_pCtrl->GetCameraId().c_str(), m_cruises);
    WBL_LOG(kCruiseMod, wbl::DPrintLog::LEVEL_INFO, "QCruiseTabwndDlg::OnQueryCruiseAck nSize=%d",
            int(m_cruises.size()));
    const QSignalBlocker block(m_pCombo);
    m_pCombo->clear();
    for (const PtzCruise& cruise : m_cruises)
        m_pCombo->addItem(EntryOf(cruise));
    int nIndex = IndexOf(m_nCurrent);
    if (nIndex < 0 && !m_cruises.empty()) {
        nIndex = 0;
        m_nCurrent = m_cruises.front().nNumber;
    }
    m_pCombo->setCurrentIndex(nIndex);
    ClearPoints();
    PtzCruise shown;
    if (FindCruise(NumberOf(nIndex), shown) == 0)
        AddPointRows(shown, false);
}

void QCruiseTabwndDlg::ClearCruise()
{
    const QSignalBlocker block(m_pCombo);
    m_pCombo->clear();
    ClearPoints();
}

void QCruiseTabwndDlg::DropCruiseList()
{
    // Another camera's cruises must not be started, edited or rewritten on this one.
    m_cruises.clear();
    ClearCruise();
}

void QCruiseTabwndDlg::SetCruiseState(bool bRunning, int nNumber)
{
    m_nCurrent = nNumber;
    m_nRunning = bRunning ? nNumber : -1;
    SetRunning(bRunning);
}

void QCruiseTabwndDlg::SetRunning(bool bRunning)
{
    m_bRunning = bRunning;
    m_pDelete->setEnabled(!bRunning);
    m_pAdd->setEnabled(!bRunning);
    m_pModify->setEnabled(!bRunning);
}

// The saved cruise is listed; an entry of that number still shown takes the new name.
void QCruiseTabwndDlg::OnCruiseSaved(const PtzCruise& cruise)
{
    m_cruises.push_back(cruise);
    if (!m_bRunning)
        m_nCurrent = cruise.nNumber;
    const int nIndex = IndexOf(cruise.nNumber);
    if (nIndex >= 0)
        m_pCombo->setItemText(nIndex, EntryOf(cruise));
    AddPointRows(cruise, true);
    // The camera's cruises are asked for again when it has answered the save, so the list offers
    // the one just saved instead of after the operator picks another cruise (left alone, the
    // saved cruise was missing from the list it had just been saved to). Asked at once, the list
    // could come before the camera had the save.
    m_bSaveUnanswered = true;
}

void QCruiseTabwndDlg::OnSaveAnswered()
{
    // Saved or refused, the list is the camera's again.
    if (!m_bSaveUnanswered)
        return;
    m_bSaveUnanswered = false;
    if (m_pCtrl != nullptr)
        emit sgnQueryCruiseRequest();
}

void QCruiseTabwndDlg::OnBnClickedAdd()
{
    if (!Ready() || m_bRunning)
        return;
    // A camera keeps at most eight cruises.
    if (m_pCombo->count() >= kMaxCruises) {
        PageServicesOf(m_pCtrl).Tell(m_pCtrl,
                                     QObject::tr("Cruise num cannot more than %1!").arg(kMaxCruises));
        return;
    }
    QCruiseSetDlg* pDlg = m_pCtrl->CreateCruiseSetDlg();
    pDlg->InitAddCruise();
    pDlg->open();
}

void QCruiseTabwndDlg::OnBnClickedModify()
{
    if (!Ready() || m_bRunning)
        return;
    const int nIndex = m_pCombo->currentIndex();
    if (nIndex < 0) {
        // A question whose answer changes nothing, an empty list included.
        QWidget* pAt = m_pCtrl;
        PageServicesOf(pAt).Ask(pAt, QObject::tr("please seclet one"), Buttons::OkCancel);
        return;
    }
    const int nNumber = NumberOf(nIndex);
    if (nNumber < 0)
        return;
    QCruiseSetDlg* pDlg = m_pCtrl->CreateCruiseSetDlg();
    pDlg->InitModifyCruise(nNumber, true);
    pDlg->open();
}

int QCruiseTabwndDlg::SelectCruise(int nIndex)
{
    if (m_pCombo->count() == 0)
        return -1;
    ClearPoints();
    m_nCurrent = -1;
    m_pCombo->setCurrentIndex(nIndex);
    return 0;
}

int QCruiseTabwndDlg::FindCruise(int nNumber, PtzCruise& out) const
{
    if (nNumber <= 0)
        return -1;
    for (const PtzCruise& cruise : m_cruises)
        if (cruise.nNumber == nNumber) {
            out = cruise;
            return 0;
        }
    return -1;
}

int QCruiseTabwndDlg::NumberOf(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_pCombo->count())
        return -1;
    const QString strText = m_pCombo->itemText(nIndex);
    bool bOk = false;
    const int nNumber = strText.left(strText.indexOf(' ')).toInt(&bOk);
    return bOk ? nNumber : -1;
}

int QCruiseTabwndDlg::IndexOf(int nNumber) const
{
    for (int i = 0; i < m_pCombo->count(); ++i)
        if (NumberOf(i) == nNumber)
            return i;
    return -1;
}

void QCruiseTabwndDlg::RemoveCruise(int nNumber)
{
    auto it = std::find_if(m_cruises.begin(), m_cruises.end(),
                           [nNumber](const PtzCruise& cruise) { return cruise.nNumber == nNumber; });
    if (it == m_cruises.end())
        return;
    m_cruises.erase(it);
    const int nIndex = IndexOf(nNumber);
    const QSignalBlocker block(m_pCombo);
    m_pCombo->removeItem(nIndex >= 0 ? nIndex : m_pCombo->currentIndex());
}

void QCruiseTabwndDlg::RemovePresetFromCruises(int nPreset)
{
    if (m_pCtrl == nullptr || m_pCtrl->Ptz() == nullptr)
        return;
    const std::string strId = m_pCtrl->GetCameraId();
    const char* pszId = strId.c_str();
    for (PtzCruise& cruise : m_cruises) {
        const auto uses = [nPreset](const PtzCruisePoint& point) { return point.nCode == nPreset; };
        if (std::none_of(cruise.points.begin(), cruise.points.end(), uses))
            continue;
        m_pCtrl->Ptz()->DelCruise(pszId, cruise.nNumber, true);
        m_pCtrl->UploadPtzOprLog(QObject::tr("Ptz Delete Cruise").toUtf8().constData());
        cruise.points.erase(std::remove_if(cruise.points.begin(), cruise.points.end(), uses),
                            cruise.points.end());
        m_pCtrl->Ptz()->SetCruise(pszId, &cruise, true);
        m_pCtrl->UploadPtzOprLog(QObject::tr("Ptz Set Cruise").toUtf8().constData());
    }
    SelectCruise(-1);
}

bool QCruiseTabwndDlg::Ready() const
{
    return m_pCtrl != nullptr && m_pCtrl->Ptz() != nullptr && !m_pCtrl->GetCameraId().empty();
}

void QCruiseTabwndDlg::Inform(const char* pszText)
{
    {
        QWidget* pAt = m_pCtrl != nullptr ? static_cast<QWidget*>(m_pCtrl) : this;
        PageServicesOf(pAt).Tell(pAt, QObject::tr(pszText));
    }
}

void QCruiseTabwndDlg::OnCbnSelchangeCruise(int nIndex)
{
    const int nNumber = NumberOf(nIndex);
    if (nNumber < 0 || nIndex == IndexOf(m_nCurrent) || m_pCtrl == nullptr)
        return;
    m_nCurrent = nNumber;
    emit sgnQueryCruiseRequest();
}

void QCruiseTabwndDlg::Start(int nNumber)
{
    // Kept though the cruise's own rule names no conflict: a dome runs one motion
    // at a time, and the panel's state of the camera holds one running function.
    if (!m_pCtrl->CanStartPtzFunc(1))
        return;
    m_pCtrl->Ptz()->EnableCruise(m_pCtrl->GetCameraId().c_str(), true, nNumber, true);
    m_pCtrl->UploadPtzOprLog(QObject::tr("Ptz Enable Cruise").toUtf8().constData());
    m_nCurrent = nNumber;
    m_nRunning = nNumber;
    SetRunning(true);
    m_pCtrl->SetPtzFuncState(1, nNumber);
}

// The cruise that runs is the one stopped, whatever entry is selected.
void QCruiseTabwndDlg::Stop(int nNumber)
{
    const int nRunning = m_bRunning && m_nRunning >= 0 ? m_nRunning : nNumber;
    m_pCtrl->Ptz()->EnableCruise(m_pCtrl->GetCameraId().c_str(), false, nRunning, true);
    m_pCtrl->UploadPtzOprLog(QObject::tr("Ptz Disabel Cruise").toUtf8().constData());
    m_nCurrent = nNumber;
    m_nRunning = -1;
    SetRunning(false);
    m_pCtrl->SetPtzFuncState(0, nRunning);
}

int QCruiseTabwndDlg::SelectedCruise(const char* pszUnselected)
{
    if (!Ready())
        return -1;
    if (m_pCombo->count() == 0) {
        Inform(QT_TRANSLATE_NOOP("QObject", "current no cruise"));
        return -1;
    }
    const int nNumber = NumberOf(m_pCombo->currentIndex());
    if (nNumber < 0)
        Inform(pszUnselected);
    return nNumber;
}

void QCruiseTabwndDlg::OnBnClickedStart()
{
    const int nNumber = SelectedCruise(QT_TRANSLATE_NOOP("QObject", "please select one"));
    if (nNumber >= 0)
        Start(nNumber);
}

void QCruiseTabwndDlg::OnBnClickedStop()
{
    const int nNumber = SelectedCruise(QT_TRANSLATE_NOOP("QObject", "please select one"));
    if (nNumber >= 0)
        Stop(nNumber);
}

void QCruiseTabwndDlg::DeleteCruise(int nNumber)
{
    m_pCtrl->Ptz()->DelCruise(m_pCtrl->GetCameraId().c_str(), nNumber, true);
    RemoveCruise(nNumber);
}

void QCruiseTabwndDlg::OnBnClickedDel()
{
    const int nNumber = SelectedCruise("please select one!");
    if (nNumber < 0)
        return;
    // The button is off while a cruise runs; a direct call is refused as the keyboard's 28 is.
    if (m_bRunning)
        return Inform(QT_TRANSLATE_NOOP("QObject", "Curise is running, can not delete curise!"));
    if (!PageServicesOf(m_pCtrl).Confirm(m_pCtrl, QObject::tr("Are you sure to delete this cruise?")))
        return;
    PtzCruise cruise;
    if (FindCruise(nNumber, cruise) != 0)
        return;
    DeleteCruise(nNumber);
    m_pCtrl->UploadPtzOprLog(QObject::tr("Ptz Delete Cruise").toUtf8().constData());
}

int QCruiseTabwndDlg::DoCruiseCmd(int nCmd, int, int nValue)
{
    if (!Ready() || !isEnabled())
        return -1;
    PtzCruise cruise;
    switch (nCmd) {
        case 24: {
            if (FindCruise(nValue, cruise) != 0) {
                Inform(QT_TRANSLATE_NOOP("QObject", "Can not find current cruise!"));
                return -1;
            }
            const int nIndex = IndexOf(nValue);
            if (nIndex >= 0 && nIndex != m_pCombo->currentIndex())
                SelectCruise(nIndex);
            Start(nValue);
            return 0;
        }
        case 25:
            OnBnClickedStop();
            return 0;
        case 28:
            if (m_bRunning) {
                Inform(QT_TRANSLATE_NOOP("QObject", "Curise is running, can not delete curise!"));
                return -1;
            }
            if (FindCruise(nValue, cruise) == 0)
                DeleteCruise(nValue);
            return 0;
        default:
            return 0;
    }
}

}  // namespace GXM
