/*
 * Keeps the current camera's preset list and carries out going to, adding, renaming and deleting
 * presets, from the buttons and from command codes. m_points and the combo hold the same presets
 * in the same order, so one index serves both; FillCombo and RemovePresetPos keep it so. Choosing
 * another entry emits sgnQueryPresetposRequest, and OnQueryPresetPosAck refills both and selects
 * the remembered index again. Without a panel in m_pCtrl, a component or a camera id, no command
 * goes out; a running cruise blocks the commands too.
 */
#include "gui/common/ptz/QPresetposTabwndDlg.h"

#include "client/components/IPtzComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QSkinCombox.h"
#include "gui/common/ptz/PtzNames.h"
#include "gui/common/ptz/QCruiseTabwndDlg.h"
#include "gui/common/ptz/QPreSetPosDlg.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "wbl/log/DPrintLog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalBlocker>

#include <cstring>
#include <string>

namespace GXM {

namespace {

const char kPresetMod[] = "QPresetposTabwndDlg";

QString NameOf(const PtzPrePoint& point)
{
    return PtzNames::FromField(point.szName);
}

// The name cut to the record's field on a character boundary, always NUL-ended.
PtzPrePoint MakePoint(int nNumber, const QString& strName)
{
    PtzPrePoint point;
    // Narrowed to 8 bits, so the number has to be checked for 1 to 255 beforehand; 256 would
    // become 0.
    point.nNumber = uint8_t(nNumber);
    PtzNames::ToField(point.szName, strName);
    return point;
}

}  // namespace

QPresetposTabwndDlg::QPresetposTabwndDlg(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QPresetposTabwndDlg");
    auto* pGrid = new QGridLayout(this);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setSpacing(2);
    m_pCombo = new QSkinCombox(this);
    m_pCombo->setObjectName("StabcomBox");
    m_pCombo->setMinimumHeight(23);
    m_pLocate = new QPushButton(QObject::tr("locate"), this);
    m_pLocate->setObjectName("fixButton");
    m_pAdd = new QPushButton(QObject::tr("add"), this);
    m_pAdd->setObjectName("addButton");
    m_pModify = new QPushButton(QObject::tr("modify"), this);
    m_pModify->setObjectName("changeButton");
    m_pDelete = new QPushButton(QObject::tr("delete"), this);
    m_pDelete->setObjectName("deleteButton");
    // Compact, and as wide as their translated texts.
    m_pLocate->setMinimumWidth(50);
    for (QPushButton* pButton : {m_pAdd, m_pModify, m_pDelete})
        pButton->setMinimumWidth(58);
    for (QPushButton* pButton : {m_pLocate, m_pAdd, m_pModify, m_pDelete}) {
        pButton->setFixedHeight(23);
        pButton->setStyleSheet(QStringLiteral("padding: 2px 4px;"));
    }
    pGrid->addWidget(m_pCombo, 0, 0, 1, 2);
    pGrid->addWidget(m_pLocate, 0, 2);
    pGrid->addWidget(m_pAdd, 1, 0);
    pGrid->addWidget(m_pModify, 1, 1);
    pGrid->addWidget(m_pDelete, 1, 2);
    pGrid->setRowStretch(2, 1);
    connect(m_pModify, &QPushButton::clicked, this, &QPresetposTabwndDlg::OnBnClickedModfiy);
    connect(m_pLocate, &QPushButton::clicked, this, &QPresetposTabwndDlg::OnBnClickedLocate);
    connect(m_pAdd, &QPushButton::clicked, this, &QPresetposTabwndDlg::OnBnClickedAdd);
    connect(m_pDelete, &QPushButton::clicked, this, &QPresetposTabwndDlg::OnBnClickedDel);
    // Fires for selections made in code too, unless the signals are blocked.
    connect(m_pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QPresetposTabwndDlg::OnCbnDropdownCmbPrepoint);
    LoadModuleStyleSheet(this, "QPtzCtrl", objectName());
}

void QPresetposTabwndDlg::OnQueryPresetPosAck(IPtzComponent* pPtz)
{
    if (pPtz == nullptr || m_pCtrl == nullptr || m_pCtrl->GetCameraId().empty())
        return;
    m_points.clear();
    pPtz->GetPrePointList(m_pCtrl->GetCameraId().c_str(), m_points);
    WBL_LOG(kPresetMod, wbl::DPrintLog::LEVEL_INFO, "QPresetposTabwndDlg::OnQueryPresetPosAck nSize=%d",
            int(m_points.size()));
    // The new list may be shorter: index 4 with three presets left falls back to 0. An empty list
    // resets it too, and then nothing is selected.
    if (m_nRemembered >= int(m_points.size()))
        m_nRemembered = 0;
    FillCombo(m_points.empty() ? -1 : m_nRemembered);
}

void QPresetposTabwndDlg::FillCombo(int nSelect)
{
    // Without the block, the first addItem would select entry 0, and with another index remembered
    // OnCbnDropdownCmbPrepoint would overwrite it and ask for the list again.
    const QSignalBlocker block(m_pCombo);
    m_pCombo->clear();
    // SplitEntry takes this text apart again, so number, one blank and name must stay in this
    // form.
    for (const PtzPrePoint& point : m_points)
        m_pCombo->addItem(QString::number(point.nNumber) + " " + NameOf(point));
    m_pCombo->setCurrentIndex(nSelect < m_pCombo->count() ? nSelect : -1);
}

// Appends without looking for the same number; callers take an old entry out first. The new entry
// goes last whatever its number, and is selected.
void QPresetposTabwndDlg::AddPresetPos(const PtzPrePoint& point)
{
    m_points.push_back(point);
    FillCombo(int(m_points.size()) - 1);
}

void QPresetposTabwndDlg::RemovePresetPos(const PtzPrePoint& point)
{
    // Only the number is compared, and only the first match goes.
    for (auto it = m_points.begin(); it != m_points.end(); ++it) {
        if (it->nNumber != point.nNumber)
            continue;
        // Worked out before erase, which makes the iterator invalid; for the same reason the loop
        // ends right after the removal.
        const int nIndex = int(it - m_points.begin());
        m_points.erase(it);
        // Removing the selected entry can change the current index, which unblocked could start a
        // new query.
        const QSignalBlocker block(m_pCombo);
        m_pCombo->removeItem(nIndex);
        return;
    }
}

int QPresetposTabwndDlg::ClearPresetPos()
{
    m_points.clear();
    FillCombo(-1);
    return 0;
}

// 0 means found and -1 not found; out is written only when found.
int QPresetposTabwndDlg::FindPresetPos(int nNumber, PtzPrePoint& out) const
{
    for (const PtzPrePoint& point : m_points)
        if (point.nNumber == nNumber) {
            out = point;
            return 0;
        }
    return -1;
}

bool QPresetposTabwndDlg::SplitEntry(int nIndex, int& nNumber, QString& strName) const
{
    if (nIndex < 0 || nIndex >= m_pCombo->count())
        return false;
    const QString strText = m_pCombo->itemText(nIndex);
    // Splits at the first blank, as names may hold more: "12 Gate 2" gives 12 and "Gate 2".
    // Without a blank, left(-1) returns the whole text, so "12" gives 12 and an empty name.
    const int nBlank = strText.indexOf(' ');
    bool bOk = false;
    nNumber = strText.left(nBlank).toInt(&bOk);
    strName = nBlank < 0 ? QString() : strText.mid(nBlank + 1);
    return bOk;
}

bool QPresetposTabwndDlg::CruiseRuns() const
{
    return m_pCtrl != nullptr && m_pCtrl->CruisePage() != nullptr && m_pCtrl->CruisePage()->IsRunning();
}

void QPresetposTabwndDlg::Inform(const char* pszText)
{
    {
        // Messages belong to the panel; as long as none is set, this page stands in.
        QWidget* pAt = m_pCtrl != nullptr ? static_cast<QWidget*>(m_pCtrl) : this;
        PageServicesOf(pAt).Tell(pAt, QObject::tr(pszText));
    }
}

void QPresetposTabwndDlg::OnCbnDropdownCmbPrepoint(int nIndex)
{
    // Clearing the selection or choosing the remembered entry again asks for nothing.
    if (nIndex < 0 || nIndex == m_nRemembered)
        return;
    m_nRemembered = nIndex;
    emit sgnQueryPresetposRequest();
}

// Checks nothing itself: both callers have made sure of panel, component, camera and cruise state.
void QPresetposTabwndDlg::GotoPreset(int nNumber, const QString& strName)
{
    const QByteArray name = strName.toUtf8();
    m_pCtrl->Ptz()->GotoPrePoint(m_pCtrl->GetCameraId().c_str(), nNumber, name.constData());
    m_pCtrl->UploadPtzOprLog(
        (QObject::tr("Ptz Goto PrePoint,the name of prepoint is :") + strName).toUtf8().constData());
}

void QPresetposTabwndDlg::OnBnClickedLocate()
{
    if (m_pCtrl == nullptr || m_pCtrl->Ptz() == nullptr || m_pCtrl->GetCameraId().empty())
        return;
    if (m_points.empty())
        return Inform(QT_TRANSLATE_NOOP("QObject", "current no preset point"));
    if (CruiseRuns())
        return Inform(QT_TRANSLATE_NOOP("QObject", "Cruise is running,can't goto prepoint"));
    int nNumber = 0;
    QString strName;
    if (!SplitEntry(m_pCombo->currentIndex(), nNumber, strName))
        return Inform(QT_TRANSLATE_NOOP("QObject", "please choose one!"));
    GotoPreset(nNumber, strName);
}

// The camera's current position becomes preset nNumber, named by its number.
void QPresetposTabwndDlg::SetPreset(int nNumber)
{
    const std::string strName = std::to_string(nNumber);
    PtzPrePoint old;
    // An existing preset of that number is replaced without a question, unlike in the dialog; the
    // cruise page gets the new name too.
    if (FindPresetPos(nNumber, old) == 0) {
        RemovePresetPos(old);
        if (m_pCtrl->CruisePage() != nullptr)
            m_pCtrl->CruisePage()->UpdatePresetName(nNumber, QString::fromStdString(strName));
    }
    AddPresetPos(MakePoint(nNumber, QString::fromStdString(strName)));
    m_pCtrl->Ptz()->SetPrePoint(m_pCtrl->GetCameraId().c_str(), nNumber, strName.c_str());
}

// The edit dialog takes the new preset's number and name; it is shown, not waited for.
void QPresetposTabwndDlg::OnBnClickedAdd()
{
    if (m_pCtrl == nullptr)
        return;
    if (CruiseRuns())
        return Inform(QT_TRANSLATE_NOOP("QObject", "Cruise is running,can't add prepoint"));
    QPreSetPosDlg* pDlg = m_pCtrl->GetPreSetPosDlg();
    pDlg->show();
    pDlg->raise();
    // bModify false selects adding whatever the number is, so the 0 has no meaning here.
    pDlg->OnPrepointDlgInit(0, false);
}

void QPresetposTabwndDlg::OnBnClickedModfiy()
{
    int nNumber = 0;
    QString strName;
    if (!SplitEntry(m_pCombo->currentIndex(), nNumber, strName))
        return Inform("please choose the prepoint which is need to be changed!");
    if (m_pCtrl == nullptr || m_pCtrl->Ptz() == nullptr || m_pCtrl->GetCameraId().empty())
        return;
    if (CruiseRuns())
        return Inform("Cruise is running,can't modify prepoint!");
    // An entry with nothing after its blank has no name; such a preset is not opened for renaming.
    if (strName.isEmpty())
        return;
    QPreSetPosDlg* pDlg = m_pCtrl->GetPreSetPosDlg();
    pDlg->OnPrepointDlgInit(nNumber, true);
    pDlg->show();
    pDlg->raise();
}

void QPresetposTabwndDlg::DeletePreset(int nNumber, const QString& strName)
{
    // The delete names the preset with at most 30 bytes.
    char szName[31];
    PtzNames::ToField(szName, strName);
    m_pCtrl->Ptz()->DelPrePoint(m_pCtrl->GetCameraId().c_str(), nNumber, szName);
    // A cruise must not lead to a preset that is gone.
    if (m_pCtrl->CruisePage() != nullptr)
        m_pCtrl->CruisePage()->RemovePresetFromCruises(nNumber);
}

void QPresetposTabwndDlg::OnBnClickedDel()
{
    if (m_pCtrl == nullptr || m_pCtrl->Ptz() == nullptr || m_pCtrl->GetCameraId().empty())
        return;
    if (m_points.empty())
        return Inform(QT_TRANSLATE_NOOP("QObject", "current no preset point"));
    int nNumber = 0;
    QString strName;
    if (!SplitEntry(m_pCombo->currentIndex(), nNumber, strName)) {
        // OnCbnDropdownCmbPrepoint ignores -1, so this starts no query.
        m_pCombo->setCurrentIndex(-1);
        return Inform(QT_TRANSLATE_NOOP("QObject", "please select one item"));
    }
    if (CruiseRuns())
        return Inform(QT_TRANSLATE_NOOP("QObject", "Cruise is running,can't delete prepoint"));
    // Only the button asks; DoPresetCmd deletes without a question.
    if (!PageServicesOf(m_pCtrl).Confirm(m_pCtrl, QObject::tr("Are you sure to delete this prepoint?")))
        return;
    DeletePreset(nNumber, strName);
    m_pCtrl->UploadPtzOprLog(QObject::tr("Ptz Delete PrePoint").toUtf8().constData());
}

// Commands 17, 18 and 19 go to, set and delete preset nValue; the middle parameter is ignored. -1
// means refused; 0 covers the rest, including an unknown command and a delete of a number not in
// the list, which sends nothing.
int QPresetposTabwndDlg::DoPresetCmd(int nCmd, int, int nValue)
{
    if (m_pCtrl == nullptr || m_pCtrl->Ptz() == nullptr || m_pCtrl->GetCameraId().empty())
        return -1;
    PtzPrePoint point;
    switch (nCmd) {
        case 17:
            if (m_points.empty()) {
                Inform(QT_TRANSLATE_NOOP("QObject", "current no preset point"));
                return -1;
            }
            if (CruiseRuns()) {
                Inform(QT_TRANSLATE_NOOP("QObject", "Cruise is running,can't goto prepoint"));
                return -1;
            }
            if (FindPresetPos(nValue, point) != 0) {
                Inform(QT_TRANSLATE_NOOP("QObject", "Can't find the prepoint!"));
                return -1;
            }
            // The list index is the combo index. Selecting it here is not blocked, so a changed
            // index is remembered and starts a query; the name sent below comes from the copy in
            // point, not from the list.
            for (size_t i = 0; i < m_points.size(); ++i)
                if (m_points[i].nNumber == nValue) {
                    m_pCombo->setCurrentIndex(int(i));
                    break;
                }
            GotoPreset(nValue, NameOf(point));
            return 0;
        case 18:
        case 19:
            if (CruiseRuns()) {
                Inform(nCmd == 18 ? QT_TRANSLATE_NOOP("QObject", "Cruise is running,can't add prepoint")
                                  : QT_TRANSLATE_NOOP("QObject", "Cruise is running,can't delete prepoint"));
                return -1;
            }
            // Checked here because the record holds the number in 8 bits, and SetPreset does not
            // check.
            if (nValue < 1 || nValue > 255) {
                Inform(QT_TRANSLATE_NOOP("QObject", "the range of prepoint is 1-255!"));
                return -1;
            }
            if (nCmd == 18)
                SetPreset(nValue);
            else if (FindPresetPos(nValue, point) == 0)
                DeletePreset(nValue, NameOf(point));
            return 0;
        default:
            return 0;
    }
}

}  // namespace GXM
