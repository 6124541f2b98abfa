#include "gui/modules/diagnosis/QDiagnoseChnList.h"

#include <cstdlib>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <string>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/modules/diagnosis/DiagnoseKinds.h"
#include "gui/modules/diagnosis/QDiagnoseHistoryInfo.h"
#include "gui/modules/diagnosis/QDiagnoseRowModel.h"
#include "gui/modules/diagnosis/QDiagnoseTableWidgets.h"
#include "gui/modules/diagnosis/QPlaybackWnd.h"
#include "gui/modules/diagnosis/QRealWnd.h"

namespace GXM {

namespace {
// The tree shows what a record query would: encoders and their video channels.
constexpr int kDiagnoseTreeFilter = 14;
}  // namespace

int WorstDiagnoseState(const DIAGNOSEVALUE& values)
{
    int worst = DiagNormal;
    auto rank = [](int v) {
        return v == DiagAbnormal ? 4 : v == DiagOffline ? 3 : v == DiagWarning ? 2 : v == DiagUnknown ? 1 : 0;
    };
    for (int i = 0; i < kDiagnoseKindCount; ++i)
        if (rank(values.At(i)) > rank(worst))
            worst = values.At(i);
    return worst;
}

namespace {
}  // namespace

QDiagnoseChnList::QDiagnoseChnList(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QDiagnoseChnList"));
    auto* pItems = new QHBoxLayout;
    pItems->addWidget(new QLabel(tr("Items"), this));
    m_pCheckAll = new QCheckBox(tr("All"), this);
    m_pCheckAll->setObjectName(QStringLiteral("m_checkAll"));
    pItems->addWidget(m_pCheckAll);
    for (int i = 0; i < kDiagnoseKindCount; ++i) {
        QPixmap swatch(13, 13);
        swatch.fill(DiagnoseKindAt(i).colour);
        m_pItemChecks[i] = new QCheckBox(DiagnoseKindName(i), this);
        m_pItemChecks[i]->setIcon(QIcon(swatch));
        pItems->addWidget(m_pItemChecks[i]);
    }
    pItems->addStretch(1);
    for (QCheckBox* pBox : m_pItemChecks)
        connect(pBox, &QCheckBox::clicked, this, [this, pBox] { OnItemChecked(pBox); });
    connect(m_pCheckAll, &QCheckBox::clicked, this, [this] { OnItemChecked(m_pCheckAll); });
    m_pCheckAll->setChecked(true);
    OnItemChecked(m_pCheckAll);
    auto* pFilters = new QHBoxLayout;
    m_pKeyEdit = new QLineEdit(this);
    m_pKeyEdit->setObjectName(QStringLiteral("m_editKey"));
    m_pKeyEdit->setMaxLength(64);
    m_pKeyEdit->setMaximumWidth(150);
    m_pShowType = new QComboBox(this);
    m_pShowType->setObjectName(QStringLiteral("m_comtype"));
    m_pShowType->addItem(tr("All channels"), 0);
    m_pShowType->addItem(tr("Abnormal only"), 1);
    m_pActionState = new QComboBox(this);
    m_pActionState->setObjectName(QStringLiteral("m_comStatue"));
    m_pActionState->addItem(tr("All results"), 0);
    m_pActionState->addItem(tr("Diagnosed"), 1);
    m_pActionState->addItem(tr("Not diagnosed"), 2);
    m_pActionState->setToolTip(tr("Whether the shown items could be diagnosed"));
    m_pBtnQuery = new QPushButton(tr("Query"), this);
    m_pBtnQuery->setObjectName(QStringLiteral("m_btnQuery"));
    m_pBtnQuery->setFixedSize(70, 24);
    pFilters->addWidget(new QLabel(tr("Keyword"), this));
    pFilters->addWidget(m_pKeyEdit);
    pFilters->addWidget(new QLabel(tr("Show"), this));
    pFilters->addWidget(m_pShowType);
    pFilters->addWidget(new QLabel(tr("Result"), this));
    pFilters->addWidget(m_pActionState);
    pFilters->addWidget(m_pBtnQuery);
    pFilters->addStretch(1);
    m_pBtnHistory = new QPushButton(tr("History"), this);
    m_pBtnHistory->setObjectName(QStringLiteral("m_btnHistory"));
    pFilters->addWidget(m_pBtnHistory);

    m_pModel = new QDiagnoseRowModel(ColumnCount, this);
    // The verdict column's header holds the item pictures, its name is the tool tip.
    m_pModel->setHorizontalHeaderLabels(
        {tr("chnName"), tr("devName"), tr("time"), QString(), tr("operation")});
    m_pModel->setHeaderData(ColVerdict, Qt::Horizontal, tr("Verdict"), Qt::ToolTipRole);
    m_pTable = new QZRTableView(this);
    m_pHeader = new QLableHeader(Qt::Horizontal, m_pTable);
    m_pTable->setHorizontalHeader(m_pHeader);
    ShapeDiagnoseTable(m_pTable, m_pModel, QStringLiteral("m_tableInfo"));
    auto* pDelegate = new QTableViewItem(m_pTable);
    pDelegate->m_nTableType = QTableViewItem::ChnListTable;
    m_pTable->setItemDelegate(pDelegate);
    m_pHeader->AddCheckSection(ColVerdict);
    m_pHeader->SetChecked(ColVerdict, false);
    m_pTable->setColumnWidth(ColChannel, 110);
    m_pTable->setColumnWidth(ColDevice, 110);
    m_pTable->setColumnWidth(ColTime, 145);
    m_pTable->setColumnWidth(ColVerdict, 300);
    m_pTable->setTextElideMode(Qt::ElideRight);
    m_pStatus = NewStatusLabel(this);

    auto* pTop = new QHBoxLayout(this);
    auto* pLayout = new QVBoxLayout;
    pLayout->addLayout(pItems);
    pLayout->addLayout(pFilters);
    pLayout->addWidget(NewDiagnoseLegend(this));
    pLayout->addWidget(m_pTable, 1);
    pLayout->addWidget(m_pStatus);
    pTop->addLayout(pLayout, 1);
    // The organisation whose channels are listed is chosen in the tree on the right.
    m_pTreeWnd = new QDeviceTreeWndOrg(this);
    m_pTreeWnd->setObjectName(QStringLiteral("m_TreeWnd"));
    m_pTreeWnd->setFixedWidth(186);
    pTop->addWidget(m_pTreeWnd);
    connect(m_pTreeWnd, &QDeviceTreeWnd::sgnItemClicked, this, &QDiagnoseChnList::OnTreeItemClicked);
    connect(m_pTreeWnd, &QDeviceTreeWnd::sgnReCreateTree, this, &QDiagnoseChnList::OnReCreateTreeCallback);
    // Names are looked up once and kept until the organisation changes.
    connect(m_pTreeWnd, &QDeviceTreeWnd::sgnTreeDataChanged, this, &QDiagnoseChnList::ForgetNames);
    connect(m_pBtnQuery, &QPushButton::clicked, this, &QDiagnoseChnList::OnBtnQueryClick);
    LoadModuleStyleSheet(this, QStringLiteral("QVideoDiagnoseCtrl"), objectName());
    m_pHistory = new QDiagnoseHistoryInfo(this);
    m_pRealWnd = new QRealWnd(this);
    m_pRealWnd->hide();
    m_pPlaybackWnd = new QPlaybackWnd(this);
    m_pPlaybackWnd->hide();
    m_pHistory->hide();
    connect(m_pBtnHistory, &QPushButton::clicked, this, [this] {
        const QModelIndex current = m_pTable->currentIndex();
        if (current.isValid())
            ShowHistory(current.row());
        else
            m_pStatus->setText(tr("Choose a channel first."));
    });
    connect(m_pTable, &QZRTableView::sgnOnMouseClickEvent, this, [this](int nButton, int nRow) {
        if (nButton == QTableViewItem::HistoryButton)
            ShowHistory(nRow);
        else if (nButton == QTableViewItem::LiveButton)
            ShowLive(nRow);
        else if (nButton == QTableViewItem::PlaybackButton)
            ShowPlayback(nRow);
    });
    connect(m_pTable, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { ShowHistory(index.row()); });
}

int QDiagnoseChnList::SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender)
{
    return m_pRealWnd->Init(m_pDeviceInfo, pStream, pRender);
}

void QDiagnoseChnList::ShowLive(int nRow)
{
    if (nRow < 0 || nRow >= m_pModel->rowCount())
        return;
    const QString strId = m_pModel->item(nRow, ColChannel)->data(Qt::UserRole).toString();
    const DIAGNOSEVALUE values = m_pModel->item(nRow, ColVerdict)->data(kVerdictRole).value<DIAGNOSEVALUE>();
    int nManufacturer = 0;
    DeviceInfo device;
    std::string strDevice;
    if (m_pDeviceInfo && m_pDeviceInfo->GetDevIdByChnlId(strId.toStdString(), strDevice) == 0 &&
        m_pDeviceInfo->GetDeviceInfo(strDevice.c_str(), device) == 0)
        nManufacturer = atoi(device.m_strManufacturer.c_str());
    m_pRealWnd->SetChnInfo(m_pModel->item(nRow, ColChannel)->text(), m_pModel->item(nRow, ColDevice)->text());
    m_pRealWnd->show();
    m_pRealWnd->raise();
    m_pRealWnd->OpenVideo(strId, nManufacturer, values);
}

void QDiagnoseChnList::ShowPlayback(int nRow)
{
    if (nRow < 0 || nRow >= m_pModel->rowCount())
        return;
    const QStandardItem* pTime = m_pModel->item(nRow, ColTime);
    m_pPlaybackWnd->PlayAround(
        m_pModel->item(nRow, ColChannel)->text(), m_pModel->item(nRow, ColDevice)->text(), pTime->text(),
        pTime->data(Qt::UserRole).toUInt(), m_pHistory->m_nBackward, m_pHistory->m_nForward,
        m_pModel->item(nRow, ColChannel)->data(Qt::UserRole).toString(),
        m_pModel->item(nRow, ColVerdict)->data(kVerdictRole).value<DIAGNOSEVALUE>());
}

void QDiagnoseChnList::ShowHistory(int nRow)
{
    if (nRow < 0 || nRow >= m_pModel->rowCount())
        return;
    m_pHistory->SetChnInfo(m_pModel->item(nRow, ColChannel)->text(), m_pModel->item(nRow, ColDevice)->text(),
                           m_pModel->item(nRow, ColChannel)->data(Qt::UserRole).toString());
    m_pHistory->ResetFilter();
    m_pHistory->show();
    m_pHistory->raise();
    m_pHistory->AskHistory();
}

void QDiagnoseChnList::Init(IDeviceInfoComponent* pDeviceInfo, QVideoDiagnose* pWrapper)
{
    if (!pDeviceInfo || !pWrapper)
        return;
    m_pDeviceInfo = pDeviceInfo;
    m_pWrapper = pWrapper;
    m_names.clear();
    m_pHistory->Init(pWrapper);
    m_pHistory->LoadOffsets(QAppPaths::SettingsFile());
    connect(pWrapper, &QVideoDiagnose::sgnGetDiagnoseChnDate, m_pHistory,
            &QDiagnoseHistoryInfo::OnGetDiagnoseChnDate, Qt::UniqueConnection);
}

QDiagnoseChnList::~QDiagnoseChnList()
{
    // The tree lets go of the worker before the module's worker goes.
    m_pTreeWnd->UnInitDeviceTreeCtrl();
}

int QDiagnoseChnList::InitTree(CTreeMsgTransfer* pWorker, bool bQueryRoot)
{
    if (!pWorker)
        return -1;
    m_bFirstBuild = bQueryRoot;
    m_pTreeWnd->SetTreeMsgTransfer(pWorker);
    m_pTreeWnd->SetFilterMode(kDiagnoseTreeFilter);
    // The channels are shown too: the tree keeps a department only above something it shows.
    const TreeItemType kinds = TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL | TREE_TYPE_IPC |
                               TREE_TYPE_DVR | TREE_TYPE_CAMERA | TREE_TYPE_SPHERICAL | TREE_TYPE_SPHERE;
    if (m_pTreeWnd->InitDeviceTreeCtrl(kinds, false, false, 1, 0, false, "", 0) != 0)
        return -1;
    // Departments without devices stay, whatever the worker's setting: the tree asks for itself.
    m_pTreeWnd->ShowEmptyDepartment(true);
    return 0;
}

void QDiagnoseChnList::OnTreeItemClicked(TreeItem* pItem, QWidget*)
{
    // Verdicts are asked for by department (the root among them), never by device or channel.
    const bool bDepartment = pItem && (pItem->IsDepartment() || pItem == m_pTreeWnd->GetRootItem());
    const std::string strId = bDepartment ? pItem->GetId() : std::string();
    if (strId.empty() || !m_pWrapper)
        return;
    m_pWrapper->QueryDiagnoseDateByChn(QByteArray::fromStdString(strId));
    ResetFilter();
}

void QDiagnoseChnList::OnReCreateTreeCallback(bool, QWidget*)
{
    if (!m_pWrapper || !m_bFirstBuild)
        return;
    m_bFirstBuild = false;
    TreeItem* pRoot = m_pTreeWnd->GetRootItem();
    if (pRoot && !pRoot->GetId().empty())
        m_pWrapper->QueryDiagnoseDateByChn(QByteArray::fromStdString(pRoot->GetId()));
}

void QDiagnoseChnList::ResetFilter()
{
    m_pCheckAll->setChecked(true);
    OnItemChecked(m_pCheckAll);
    m_pKeyEdit->clear();
    m_pShowType->setCurrentIndex(0);
    m_pActionState->setCurrentIndex(0);
}

void QDiagnoseChnList::UnInit()
{
    m_pTreeWnd->UnInitDeviceTreeCtrl();
    m_pHistory->UnInit();
    m_pRealWnd->UnInit();
    m_pPlaybackWnd->UnInit();
    m_pDeviceInfo = nullptr;
    m_pWrapper = nullptr;
}

void QDiagnoseChnList::SetControlsEnabled(bool bEnabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_pKeyEdit, m_pShowType, m_pActionState, m_pBtnQuery,
                                                      m_pBtnHistory, m_pTable, m_pCheckAll})
        w->setEnabled(bEnabled);
    for (QCheckBox* pBox : m_pItemChecks)
        pBox->setEnabled(bEnabled);
}

void QDiagnoseChnList::OnItemChecked(QCheckBox* pClicked)
{
    bool bAll = true;
    for (QCheckBox* pBox : m_pItemChecks) {
        if (pClicked == m_pCheckAll)
            pBox->setChecked(m_pCheckAll->isChecked());
        bAll = bAll && pBox->isChecked();
    }
    m_pCheckAll->setChecked(bAll);
}

void QDiagnoseChnList::LookUpNames()
{
    std::vector<std::string> ids;
    std::vector<ChannelNames*> pending;
    for (const ChnVerdict& v : m_result) {
        if (m_names.contains(v.strCameraId))
            continue;
        // Nodes stay where they are as the hash grows.
        pending.push_back(&*m_names.insert(v.strCameraId, ChannelNames()));
        ids.push_back(v.strCameraId.toStdString());
    }
    if (ids.empty())
        return;
    std::vector<ChannelAndDeviceName> names;
    if (m_pDeviceInfo->GetChannelAndDeviceNames(ids, names) != 0 || names.size() != ids.size())
        return;
    for (size_t i = 0; i < ids.size(); ++i) {
        pending[i]->bKnown = names[i].nResult == 0;
        pending[i]->strChannel = QString::fromStdString(names[i].strChannel);
        pending[i]->strDevice = QString::fromStdString(names[i].strDevice);
    }
}

void QDiagnoseChnList::OnQueryDiagnoseChnDate(const LASTCOUNTRES& result)
{
    m_result = result;
    Fill();
}

void QDiagnoseChnList::ForgetNames()
{
    m_names.clear();
}

void QDiagnoseChnList::OnBtnQueryClick()
{
    Fill();
}

void QDiagnoseChnList::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        OnBtnQueryClick();
        return;
    }
    QWidget::keyPressEvent(pEvent);
}

void QDiagnoseChnList::Fill()
{
    m_pStatus->clear();
    if (!m_pDeviceInfo) {
        m_pModel->RefillRows(0, ColumnCount, [](int, QStandardItem* const*) {});
        return;
    }
    // Items the operator does not show are left out of the verdict, its pictures and its filter.
    int nShown = 0;
    for (int i = 0; i < kDiagnoseKindCount; ++i) {
        m_pHeader->m_show[i] = m_pItemChecks[i]->isChecked() ? 1 : 0;
        nShown += m_pHeader->m_show[i];
    }
    m_pTable->setColumnWidth(ColVerdict, 50 * nShown);
    m_pHeader->viewport()->update();
    const QString strKey = m_pKeyEdit->text().trimmed();
    DIAGNOSEFILTER filter;
    int* const flags[] = {&filter.highLight, &filter.lowLight,   &filter.colourCast,
                          &filter.contrast,  &filter.resolution, &filter.videoLost};
    for (int item = 0; item < kDiagnoseKindCount; ++item)
        *flags[item] = m_pHeader->m_show[item];
    filter.showType = m_pShowType->currentIndex();
    filter.actionState = m_pActionState->currentIndex();
    int nUnknown = 0;
    // The verdicts shown, as the filters leave them, with their names.
    struct Shown {
        int nIndex;
        DIAGNOSEVALUE values;
        int nWorst;
        const ChannelNames* pNames;
    };
    QVector<Shown> shownRows;
    shownRows.reserve(m_result.size());
    LookUpNames();
    for (int i = 0; i < m_result.size(); ++i) {
        const ChannelNames& names = *m_names.constFind(m_result.at(i).strCameraId);
        // A channel this client does not know ends the list, as the rows after it cannot be trusted.
        if (!names.bKnown) {
            nUnknown = m_result.size() - i;
            break;
        }
        // Items left out read "not shown"; the abnormal and result boxes look at the shown ones.
        DIAGNOSEVALUE values = m_result.at(i).values;
        if (!ApplyDiagnoseFilter(filter, values) || !MatchesKeyword(strKey, names.strChannel, names.strDevice))
            continue;
        shownRows.push_back({i, values, WorstDiagnoseState(values), &names});
    }
    CVerdictTimeText times;
    // Verdicts repeat: each one's words are made once per fill.
    QHash<int, QString> verdictTexts;
    // Rows of the last fill are written over: a new answer mostly repeats the old one.
    m_pModel->RefillRows(shownRows.size(), ColButtons, [&](int nRow, QStandardItem* const* items) {
        const Shown& r = shownRows.at(nRow);
        const ChnVerdict& v = m_result.at(r.nIndex);
        QStandardItem* pChannel = items[ColChannel];
        pChannel->setText(r.pNames->strChannel);
        pChannel->setData(v.strCameraId, Qt::UserRole);
        pChannel->setToolTip(r.pNames->strChannel);
        items[ColDevice]->setText(r.pNames->strDevice);
        const uint32_t nTime = static_cast<uint32_t>(v.nDiagTime);
        QStandardItem* pTime = items[ColTime];
        pTime->setText(times.Text(nTime));
        pTime->setData(nTime, Qt::UserRole);
        int nKey = 0;
        for (int item = 0; item < kDiagnoseKindCount; ++item)
            nKey = nKey * 8 + (r.values.At(item) & 7);
        auto text = verdictTexts.constFind(nKey);
        if (text == verdictTexts.constEnd())
            text = verdictTexts.insert(nKey, DiagnoseVerdictText(r.values));
        QStandardItem* pVerdict = items[ColVerdict];
        pVerdict->setText(*text);
        pVerdict->setData(r.nWorst, Qt::UserRole);
        pVerdict->setData(QVariant::fromValue(r.values), kVerdictRole);
        pVerdict->setToolTip(*text);
        pVerdict->setForeground(DiagnoseStateColour(r.nWorst));
        for (QStandardItem* p : {pChannel, items[ColDevice], pTime})
            p->setTextAlignment(Qt::AlignCenter);
    });
    if (nUnknown > 0)
        m_pStatus->setText(
            tr("The list stops at a channel this client does not know: %1 verdict(s) not shown.")
                .arg(nUnknown));
    else if (m_pModel->rowCount() == 0)
        m_pStatus->setText(m_result.isEmpty() ? tr("No channel of this node has a verdict.")
                                              : tr("No channel matches the filter."));
}

}  // namespace GXM
