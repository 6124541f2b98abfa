/*
 * Hosts a task control under a title bar of its own and passes calls on to it. The control comes
 * from a factory that has to be set before the first Init, which creates the widget, connects it
 * and starts it. Until then the forwarding methods do nothing or return a fallback value. The
 * widget is not part of the layout, so the window places it by hand on creation and on each
 * resize.
 */
#include "gui/common/QCommonCtrl/QEmapTVMatrixWnd.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/ITVMatrixTaskCtrl.h"
#include "gui/common/QMetaCall.h"

namespace GXM {

namespace {
// One factory serves all windows. As a local static it is built on first use, so it can be set
// before other globals are ready.
QEmapTVMatrixWnd::TaskFactory& Factory()
{
    static QEmapTVMatrixWnd::TaskFactory s_factory;
    return s_factory;
}
// The top margin, the button height and the layout spacing from the constructor; a change there
// has to be repeated here, or the control overlaps the title.
const int kTitleHeight = 5 + 20 + 6;
}  // namespace

void QEmapTVMatrixWnd::SetTaskFactory(TaskFactory factory)
{
    Factory() = std::move(factory);
}

QEmapTVMatrixWnd::QEmapTVMatrixWnd(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName("QEmapTVMatrixWnd");
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("QEmapTVMatrixWnd"));
    resize(kWidth, kHeight);
    auto* pTitle = new QHBoxLayout;
    pTitle->setObjectName("horizontalLayout");
    pTitle->setSpacing(4);
    pTitle->addSpacing(10);
    m_pLabelTitle = new QLabel(tr("TVMatrix"), this);
    m_pLabelTitle->setObjectName("m_pLabelTitle");
    m_pLabelTitle->setFixedSize(60, 20);
    pTitle->addWidget(m_pLabelTitle);
    pTitle->addStretch(1);
    m_btnMax = new QPushButton(QString::fromUtf8("\u25a1"), this);
    m_btnMax->setObjectName("m_btnMax");
    m_btnMax->setFixedSize(20, 20);
    m_btnMax->setToolTip(tr("Max"));
    m_btnClose = new QPushButton(QString::fromUtf8("\u2715"), this);
    m_btnClose->setObjectName("m_btnClose");
    m_btnClose->setFixedSize(20, 20);
    m_btnClose->setToolTip(tr("Close"));
    pTitle->addWidget(m_btnMax);
    pTitle->addWidget(m_btnClose);
    pTitle->addSpacing(10);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName("verticalLayout");
    pLayout->setSpacing(6);
    pLayout->setContentsMargins(0, 5, 0, 0);
    pLayout->addLayout(pTitle);
    pLayout->addStretch(1);  // the task control's area
    connect(m_btnClose, &QPushButton::clicked, this, &QEmapTVMatrixWnd::OnBtnClose);
    connect(m_btnMax, &QPushButton::clicked, this, &QEmapTVMatrixWnd::OnBtnMax);
    LoadModuleStyleSheet(this, "QCommonCtrl", objectName());
}

// A window lower than the title gives a height of 0 rather than a negative one.
QRect QEmapTVMatrixWnd::TaskArea() const
{
    return QRect(0, kTitleHeight, width(), qMax(0, height() - kTitleHeight));
}

// Null both before the widget exists and when the factory's widget does not implement the
// interface, so each caller tests the result.
ITVMatrixTaskCtrl* QEmapTVMatrixWnd::Task() const
{
    return dynamic_cast<ITVMatrixTaskCtrl*>(m_pTaskWidget);
}

// All nine pointers are required; a single null leaves the window as it was. A later call keeps
// the existing widget and only initialises it again.
void QEmapTVMatrixWnd::Init(void* const pCores[9], int nValue)
{
    if (!pCores)
        return;
    for (int i = 0; i < 9; ++i)
        if (!pCores[i])
            return;
    if (!m_pTaskWidget) {
        if (!Factory())
            return;
        m_pTaskWidget = Factory()(this, 1);
        if (!m_pTaskWidget)
            return;
        if (m_pTaskWidget->parentWidget() != this)
            m_pTaskWidget->setParent(this);
        // The signal is looked up by its text, so the factory can return a plain widget type that
        // this code does not know.
        ConnectByName(m_pTaskWidget, SIGNAL(sgnTreeShowNotify(bool)), this, SLOT(OnTreeShow(bool)));
        m_pTaskWidget->setGeometry(TaskArea());
    }
    if (ITVMatrixTaskCtrl* pTask = Task())
        pTask->Init(pCores, nValue);
    // setParent hides a widget, so it has to be shown explicitly.
    m_pTaskWidget->show();
}

int QEmapTVMatrixWnd::ShowTVWall(const QList<int>& ids)
{
    ITVMatrixTaskCtrl* pTask = Task();
    return pTask ? pTask->ShowTVWall(ids) : 0;
}

// The tree gets the channels first, then they are bound; the result is that of BindChannels, or 0
// without a control.
int QEmapTVMatrixWnd::ShowTVWall(const std::vector<std::string>& channelIds)
{
    ITVMatrixTaskCtrl* pTask = Task();
    if (pTask == nullptr)
        return 0;
    QStringList channels;
    for (const std::string& strId : channelIds)
        channels << QString::fromStdString(strId);
    // The control's own tree lists the channels handed to it.
    CallByName(m_pTaskWidget, "ShowTreeChannels", {channels});
    return pTask->BindChannels(channels);
}

void QEmapTVMatrixWnd::SelectTVWall(int nIndex)
{
    if (ITVMatrixTaskCtrl* pTask = Task())
        pTask->SelectTVWall(nIndex);
}

int QEmapTVMatrixWnd::SetModuleText(int nValue, const QString& strText)
{
    ITVMatrixTaskCtrl* pTask = Task();
    return pTask ? pTask->SetModuleText(nValue, strText) : -1;
}

// The first cell's video is closed while the window is still open.
void QEmapTVMatrixWnd::CloseWnd()
{
    if (ITVMatrixTaskCtrl* pTask = Task())
        pTask->CloseFirstCellVideo();
    close();
}

void QEmapTVMatrixWnd::OnBtnClose()
{
    CloseWnd();
}

void QEmapTVMatrixWnd::Release()
{
    if (ITVMatrixTaskCtrl* pTask = Task())
        pTask->Release();
}

void QEmapTVMatrixWnd::resizeEvent(QResizeEvent* pEvent)
{
    QBmpDialog::resizeEvent(pEvent);
    if (m_pTaskWidget)
        m_pTaskWidget->setGeometry(TaskArea());
}

// The window grows or shrinks by the width of the tree pane, so the rest of the control keeps its
// width. The resize also leads to resizeEvent, which fits the control to the new area.
void QEmapTVMatrixWnd::OnTreeShow(bool bShow)
{
    if (ITVMatrixTaskCtrl* pTask = Task())
        pTask->ShowTreePane(bShow);
    resize(width() + (bShow ? kTreePaneWidth : -kTreePaneWidth), height());
}

// bMaximised is the state before the switch, so true asks for the normal size. That is centred if
// it fits: with 200 to spare in width, the left edge moves in by 100. If either side is too small,
// the window starts at the area's top left corner.
QRect QEmapTVMatrixWnd::SwitchGeometry(bool bMaximised, const QRect& available)
{
    if (!bMaximised)
        return QRect(QPoint(0, 0), available.size());
    if (available.width() > kWidth - 1 && available.height() > kHeight - 1)
        return QRect(available.left() + (available.width() - kWidth) / 2,
                     available.top() + (available.height() - kHeight) / 2, kWidth, kHeight);
    return QRect(available.topLeft(), QSize(kWidth, kHeight));
}

void QEmapTVMatrixWnd::OnBtnMax()
{
    QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect available = pScreen ? pScreen->availableGeometry() : QRect(0, 0, kWidth, kHeight);
    setGeometry(SwitchGeometry(m_bMaximised, available));
    // The tip names what the next click will do. The flag still has its old value here and is
    // flipped last, because the geometry and the tip both depend on it.
    m_btnMax->setToolTip(m_bMaximised ? tr("Max") : tr("Normal"));
    m_bMaximised = !m_bMaximised;
}

}  // namespace GXM
