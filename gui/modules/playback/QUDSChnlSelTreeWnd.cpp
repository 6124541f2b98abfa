#include "gui/modules/playback/QUDSChnlSelTreeWnd.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace GXM {

namespace {

// The tree's module kind, and the options its organisation is built with.
const int kFilterMode = 1;
const int kSecondOption = 0x7fff;

}  // namespace

QUDSChnlSelTreeWnd::QUDSChnlSelTreeWnd(QWidget* pParent) : QBmpDialog(pParent)
{
    qRegisterMetaType<std::string>("std::string");
    setWindowFlags(windowFlags() | Qt::Dialog);
    setObjectName("QUDSChnlSelTreeWnd");
    setWindowTitle(tr("QUDSChnlSelTreeWnd"));
    resize(257, 432);
    auto* pLayout = new QVBoxLayout(Background());
    auto* pTop = new QHBoxLayout;
    m_labelTitle = new QLabel(tr("Select Channel"), this);
    m_labelTitle->setObjectName("m_labelTitle");
    m_btnClose = new QPushButton(QStringLiteral("\u2715"), this);
    m_btnClose->setObjectName("m_btnClose");
    m_btnClose->setFixedSize(20, 20);
    m_btnClose->setToolTip(tr("Close"));
    pTop->addWidget(m_labelTitle, 1);
    pTop->addWidget(m_btnClose);
    pLayout->addLayout(pTop);
    m_pTreeWnd = new QDeviceTreeWndOrg(this);
    pLayout->addWidget(m_pTreeWnd, 1);
    auto* pButtons = new QHBoxLayout;
    m_btnOk = new QPushButton(tr("Ok"), this);
    m_btnOk->setObjectName("m_btnOk");
    m_btnCancel = new QPushButton(tr("Cacel"), this);
    m_btnCancel->setObjectName("m_btnCancel");
    pButtons->addStretch(1);
    pButtons->addWidget(m_btnOk);
    pButtons->addWidget(m_btnCancel);
    pLayout->addLayout(pButtons);
    connect(m_btnOk, &QPushButton::clicked, this, &QUDSChnlSelTreeWnd::OnBnClickedBtnOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &QUDSChnlSelTreeWnd::OnBnClickedBtnCancel);
    connect(m_btnClose, &QPushButton::clicked, this, &QUDSChnlSelTreeWnd::OnBnClickedBtnCancel);
    LoadModuleStyleSheet(this, "QPlayBackCtrl", objectName());
}

QUDSChnlSelTreeWnd::~QUDSChnlSelTreeWnd()
{
    // The worker must not call a tree that is gone.
    UnInit();
}

TreeItemType QUDSChnlSelTreeWnd::Filter()
{
    return kTreeItemTypes[0] | kTreeItemTypes[1] | kTreeItemTypes[2] | kTreeItemTypes[6] |
           kTreeItemTypes[10] | kTreeItemTypes[22] | kTreeItemTypes[48];
}

TreeItemType QUDSChnlSelTreeWnd::MatrixChannel()
{
    return kTreeItemTypes[10];
}

int QUDSChnlSelTreeWnd::Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity,
                             CTreeMsgTransfer* pTreeWorker)
{
    if (pDeviceInfo == nullptr || pEntity == nullptr || pTreeWorker == nullptr || m_bRegistered)
        return -1;
    m_pDeviceInfo = pDeviceInfo;
    m_pTreeWnd->SetTreeMsgTransfer(pTreeWorker);
    m_pTreeWnd->SetFilterMode(kFilterMode);
    if (m_pTreeWnd->InitDeviceTreeCtrl(Filter(), false, false, 1, 0, true, "", kSecondOption) != 0)
        return -1;
    m_bRegistered = true;
    return 0;
}

void QUDSChnlSelTreeWnd::UnInit()
{
    if (m_bRegistered)
        m_pTreeWnd->UnInitDeviceTreeCtrl();
    m_bRegistered = false;
    m_pDeviceInfo = nullptr;
}

void QUDSChnlSelTreeWnd::ClearTree()
{
    m_pTreeWnd->ClearTree();
}

TreeItem* QUDSChnlSelTreeWnd::ItemOf(const QString& strId) const
{
    return m_pTreeWnd->FindItemById(strId.toStdString());
}

void QUDSChnlSelTreeWnd::OnBnClickedBtnOk()
{
    TreeItem* pItem = m_pTreeWnd->GetCurrentItem();
    if (pItem == nullptr)
        return;
    if (!pItem->GetType().Intersects(MatrixChannel())) {
        PageServicesOf(this).Tell(this, tr("Please select one matrix channel first!"));
        return;
    }
    emit sgnOnChnlSelected(pItem->GetId(), m_nWnd);
}

void QUDSChnlSelTreeWnd::OnBnClickedBtnCancel()
{
    emit sgnOnChnlSelected(std::string(), m_nWnd);
}

}  // namespace GXM
