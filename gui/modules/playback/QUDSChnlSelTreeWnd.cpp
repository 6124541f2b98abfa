#include "gui/modules/playback/QUDSChnlSelTreeWnd.h"

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/TreeData/CTreeBuilder.h"
#include "client/data/TreeData/CTreeData.h"
#include "gui/common/QCommon.h"
#include "wbl/log/DPrintLog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace GXM {

namespace {

const int kIdRole = Qt::UserRole + 1;
const int kKindRole = Qt::UserRole + 2;
const char* const kChnlSelLogModule = "qudschnlseltreewnd";
const int kPurpose = 1;

struct KindBits {
    int nFirst;
    int nLast;
    int anBits[2];  // -1: none
};

// Node kinds and the node-type bits they carry: channels all carry bit 2.
const KindBits kKindBits[] = {
    {NODE_DEPARTMENT, NODE_DEPARTMENT, {0, -1}},
    {NODE_DIRECTORY, NODE_DIRECTORY, {3, -1}},
    {NODE_DEVICE_FIRST, NODE_DEVICE_LAST, {1, -1}},
    {NODE_ALARM_IN, NODE_ALARM_IN, {2, 4}},
    {NODE_ALARM_IN_601, NODE_ALARM_IN_601, {2, 4}},
    {NODE_ALARM_OUT, NODE_ALARM_OUT, {2, 5}},
    {NODE_DECODER, NODE_DECODER, {2, 10}},
    {NODE_BAY, NODE_BAY, {2, 9}},
    {NODE_TVWALL_IN, NODE_TVWALL_IN, {2, 11}},
    {NODE_TVWALL_OUT, NODE_TVWALL_OUT, {2, 12}},
    {NODE_DOOR, NODE_DOOR, {2, 13}},
    {NODE_VOICE, NODE_VOICE, {2, 14}},
    {NODE_CAMERA_0, NODE_CAMERA_0, {2, 6}},
    {NODE_CAMERA_1, NODE_CAMERA_1, {2, 7}},
    {NODE_CAMERA_2, NODE_CAMERA_2, {2, 8}},
    {NODE_DYN_1881, NODE_DYN_OTHER, {2, 17}},
    {NODE_ROAD_GATE, NODE_ROAD_GATE, {2, 18}},
    {NODE_DYN_1703, NODE_DYN_2202, {2, 17}},
};

QString IdOfItem(const Device_Tree_Item& item)
{
    if (item.m_eKind == NODE_DEPARTMENT)
        return QString::fromStdString(static_cast<const Device_Tree_Item_Dep&>(item).m_strCoding);
    if (IsDeviceNode(item.m_eKind))
        return QString::fromStdString(static_cast<const Device_Tree_Item_Dev&>(item).m_strDevId);
    if (IsChannelNode(item.m_eKind))
        return QString::fromStdString(static_cast<const Device_Tree_Item_Chnl&>(item).m_strChannelId);
    return QString();
}

}  // namespace

// What the tree reader asks of device states and rights, answered by the device information.
class QUDSChnlSelTreeWnd::States : public IDeviceStateSource {
public:
    explicit States(IDeviceInfoComponent* pInfo) : m_pInfo(pInfo) {}
    int GetDeviceState(const char* pszDevId, int& nState) override
    {
        return m_pInfo->GetDeviceState(pszDevId, nState);
    }
    int GetChannelState(const char* pszChannelId) override
    {
        int nState = 0;
        return m_pInfo->GetChannelState(pszChannelId, nState) == 0 ? nState : 0;
    }
    bool IsRight(const char* pszChannelId, int32_t nRight, int nUnitType) override
    {
        return m_pInfo->IsRight(pszChannelId, nRight, nUnitType);
    }
    int GetChnlDeviceInfo(const char* pszChannelId, DeviceInfo& info) override
    {
        return m_pInfo->GetChnlDeviceInfo(pszChannelId, info);
    }
    int GetChannelInfo(const char* pszChannelId, EncChannelInfo& info) override
    {
        return m_pInfo->GetChannelInfo(pszChannelId, info);
    }

private:
    IDeviceInfoComponent* m_pInfo;
};

QUDSChnlSelTreeWnd::QUDSChnlSelTreeWnd(QWidget* pParent) : QDialog(pParent)
{
    qRegisterMetaType<std::string>("std::string");
    setWindowFlags(windowFlags() | Qt::Dialog);
    setObjectName("QUDSChnlSelTreeWnd");
    setWindowTitle(tr("QUDSChnlSelTreeWnd"));
    resize(257, 432);
    auto* pLayout = new QVBoxLayout(this);
    auto* pTop = new QHBoxLayout;
    m_labelTitle = new QLabel(tr("Select Channel"), this);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName("BTN_CLOSE");
    m_btnClose->setFixedSize(20, 20);
    m_btnClose->setToolTip(tr("Close"));
    pTop->addWidget(m_labelTitle, 1);
    pTop->addWidget(m_btnClose);
    pLayout->addLayout(pTop);
    m_pTree = new QTreeWidget(this);
    m_pTree->setHeaderHidden(true);
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    pLayout->addWidget(m_pTree, 1);
    auto* pButtons = new QHBoxLayout;
    m_btnOk = new QPushButton(tr("Ok"), this);
    m_btnCancel = new QPushButton(tr("Cancel"), this);
    pButtons->addStretch(1);
    pButtons->addWidget(m_btnOk);
    pButtons->addWidget(m_btnCancel);
    pLayout->addLayout(pButtons);
    connect(m_btnOk, &QPushButton::clicked, this, &QUDSChnlSelTreeWnd::OnBnClickedBtnOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &QUDSChnlSelTreeWnd::OnBnClickedBtnCancel);
    connect(m_btnClose, &QPushButton::clicked, this, &QUDSChnlSelTreeWnd::OnBnClickedBtnCancel);
    LoadModuleStyleSheet(this, "QPlayBackCtrl", objectName());
}

QUDSChnlSelTreeWnd::~QUDSChnlSelTreeWnd() = default;

TreeItemType QUDSChnlSelTreeWnd::Filter()
{
    return kTreeItemTypes[0] | kTreeItemTypes[1] | kTreeItemTypes[2] | kTreeItemTypes[6] |
           kTreeItemTypes[10] | kTreeItemTypes[22] | kTreeItemTypes[48];
}

TreeItemType QUDSChnlSelTreeWnd::MatrixChannel()
{
    return kTreeItemTypes[10];
}

TreeItemType QUDSChnlSelTreeWnd::TypeOfKind(int nKind)
{
    TreeItemType type;
    for (const KindBits& row : kKindBits) {
        if (nKind < row.nFirst || nKind > row.nLast)
            continue;
        for (int nBit : row.anBits)
            type = type | TreeItemType::Bit(nBit);
    }
    return type;
}

int QUDSChnlSelTreeWnd::Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity)
{
    ClearTree();
    if (pDeviceInfo == nullptr || pEntity == nullptr)
        return -1;
    auto* pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    DGP::DGroupParser* pParser = pGeneral != nullptr ? pGeneral->GetGroupParser() : nullptr;
    if (pParser == nullptr) {
        WBL_LOG(kChnlSelLogModule, wbl::DPrintLog::LEVEL_ERROR, "Init: no organisation to read");
        return -1;
    }
    m_pDeviceInfo = pDeviceInfo;
    // A tree of its own: the shared tree data keeps the page list's filter.
    const TreeItemType filter = Filter();
    States states(pDeviceInfo);
    CTreeBuilder builder(pParser, &states);
    CTreeData tree;
    TreeDataNode* pRoot =
        builder.GetDevice(tree, (uint64_t(filter.words[1]) << 32) | filter.words[0], kPurpose);
    struct Step {
        TreeDataNode* pNode;
        QTreeWidgetItem* pParent;
    };
    std::vector<Step> stack;
    if (pRoot != nullptr) {
        for (TreeDataNode* p = pRoot->m_pFirstChild; p != nullptr; p = p->m_pNext)
            stack.push_back({p, nullptr});
        std::reverse(stack.begin(), stack.end());
    }
    while (!stack.empty()) {
        const Step step = stack.back();
        stack.pop_back();
        const Device_Tree_Item* pItem = step.pNode->m_pItem.get();
        // What the filter leaves out goes with everything under it.
        if (pItem == nullptr || !TypeOfKind(pItem->m_eKind).Intersects(filter))
            continue;
        auto* pWidgetItem =
            step.pParent != nullptr ? new QTreeWidgetItem(step.pParent) : new QTreeWidgetItem(m_pTree);
        pWidgetItem->setText(0, QString::fromStdString(pItem->m_strName));
        pWidgetItem->setData(0, kIdRole, IdOfItem(*pItem));
        pWidgetItem->setData(0, kKindRole, int(pItem->m_eKind));
        std::vector<Step> children;
        for (TreeDataNode* p = step.pNode->m_pFirstChild; p != nullptr; p = p->m_pNext)
            children.push_back({p, pWidgetItem});
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    m_pTree->expandAll();
    return 0;
}

void QUDSChnlSelTreeWnd::UnInit()
{
    ClearTree();
    m_pDeviceInfo = nullptr;
}

void QUDSChnlSelTreeWnd::ClearTree()
{
    m_pTree->clear();
}

QTreeWidgetItem* QUDSChnlSelTreeWnd::ItemOf(const QString& strId) const
{
    for (QTreeWidgetItemIterator it(m_pTree); *it != nullptr; ++it) {
        if (IdOf(*it) == strId)
            return *it;
    }
    return nullptr;
}

QString QUDSChnlSelTreeWnd::IdOf(const QTreeWidgetItem* pItem)
{
    return pItem != nullptr ? pItem->data(0, kIdRole).toString() : QString();
}

TreeItemType QUDSChnlSelTreeWnd::TypeOf(const QTreeWidgetItem* pItem)
{
    return pItem != nullptr ? TypeOfKind(pItem->data(0, kKindRole).toInt()) : TreeItemType();
}

void QUDSChnlSelTreeWnd::OnBnClickedBtnOk()
{
    QTreeWidgetItem* pItem = m_pTree->currentItem();
    if (pItem == nullptr)
        return;
    if (!TypeOf(pItem).Intersects(MatrixChannel())) {
        ShowMessageBoxEx(this, tr("Please select one matrix channel first!"), 1);
        return;
    }
    emit sgnOnChnlSelected(IdOf(pItem).toStdString(), m_nWnd);
}

void QUDSChnlSelTreeWnd::OnBnClickedBtnCancel()
{
    emit sgnOnChnlSelected(std::string(), m_nWnd);
}

}  // namespace GXM
