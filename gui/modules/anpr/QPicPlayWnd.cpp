#include "gui/modules/anpr/QPicPlayWnd.h"

#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>

#include <cmath>
#include <utility>

#include "client/components/IANPRMonitorComponent.h"
#include "client/components/TaskWndScheme.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IPicAccessComponent.h"
#include "client/media/LocalStandardTime.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/devicetree/TreeDragPayload.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/smartwnd/QSmartWndVideo.h"
#include "gui/modules/anpr/QANPRPicPlayMenu.h"
#include "gui/modules/anpr/QPicViewWnd.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

// A text field of a picture row: at most n bytes, cut between characters.
std::string Field(const QString& strText, int n = 256)
{
    QByteArray bytes = strText.toUtf8();
    if (bytes.size() > n) {
        int nCut = n;
        while (nCut > 0 && (uchar(bytes[nCut]) & 0xC0) == 0x80)
            --nCut;
        bytes.truncate(nCut);
    }
    return bytes.toStdString();
}

}  // namespace

QBayPicWnd::QBayPicWnd(int nIndex, QWidget* pParent) : QWidget(pParent), m_nIndex(nIndex)
{
    setObjectName(QStringLiteral("bayWnd%1").arg(nIndex));
    setMinimumSize(80, 60);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void QBayPicWnd::SetBay(const QString& strChannelId, const QString& strName, int nSequence)
{
    m_strChannelId = strChannelId;
    m_strBayName = strName;
    m_nSequence = nSequence;
    m_car.reset();
    m_bPictureShown = true;
    update();
}

void QBayPicWnd::SetState(State state, const QString& strText)
{
    // A new state and its text stand on the background; the car stays kept, not drawn.
    m_state = state;
    m_strText = strText;
    m_bPictureShown = true;
    m_bCarDrawn = false;
    m_bBackdrop = false;
    update();
}

void QBayPicWnd::SetCar(const QImageNotifyPtr& car)
{
    m_car = car;
    m_state = Showing;
    m_strText.clear();
    m_bPictureShown = true;
    m_bCarDrawn = true;
    update();
}

void QBayPicWnd::ResetPicture()
{
    m_bPictureShown = false;
    m_bBackdrop = true;
    update();
}

void QBayPicWnd::ClearPictures()
{
    m_bPictureShown = false;
    m_bBackdrop = false;
    update();
}

void QBayPicWnd::ShowPicture()
{
    m_bPictureShown = true;
    update();
}

void QBayPicWnd::DrawCarAgain()
{
    m_bCarDrawn = true;
    m_strText.clear();
    ShowPicture();
}

void QBayPicWnd::SetMarked(bool bMarked)
{
    m_bMarked = bMarked;
    if (!bMarked && m_state == Refused) {
        m_state = Free;
        m_strChannelId.clear();
        m_strBayName.clear();
    }
    update();
}

QImageNotifyPtr QBayPicWnd::DrawnCar() const
{
    return m_bCarDrawn ? m_car : QImageNotifyPtr();
}

void QBayPicWnd::Clear()
{
    m_strChannelId.clear();
    m_strBayName.clear();
    m_nSequence = 0;
    m_car.reset();
    m_state = Free;
    m_strText.clear();
    m_bPictureShown = true;
    m_bCarDrawn = false;
    m_bMarked = false;
    m_bBackdrop = true;
    update();
}

void QBayPicWnd::SetCurrent(bool bCurrent)
{
    m_bCurrent = bCurrent;
    update();
}

void QBayPicWnd::mousePressEvent(QMouseEvent* pEvent)
{
    // Any press selects the window; a click is reported at the release.
    m_pressPos = pEvent->pos();
    m_bDragged = false;
    emit sgnPressed(m_nIndex);
    QWidget::mousePressEvent(pEvent);
}

void QBayPicWnd::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // A right button's release is the menu's, a drag's release no click.
    if (pEvent->button() != Qt::RightButton && !m_bDragged)
        emit sgnClicked(m_nIndex, pEvent->pos().x(), pEvent->pos().y());
    m_bDragged = false;
    QWidget::mouseReleaseEvent(pEvent);
}

void QBayPicWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
    // Any window can be dragged: a free one pulls in the bay it is dropped on, or gives its mark.
    if (!(pEvent->buttons() & Qt::LeftButton) || m_bDragged || !SmartWndDragStarts(m_pressPos, pEvent->pos()))
        return QWidget::mouseMoveEvent(pEvent);
    m_bDragged = true;
    auto* pMime = new QMimeData;
    pMime->setData(QLatin1String(kWndMimeFormat),
                   QByteArray::number(quintptr(parentWidget())) + ',' + QByteArray::number(m_nIndex));
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(pMime);
    pDrag->exec(Qt::MoveAction);
}

void QBayPicWnd::SwapWith(QBayPicWnd& other)
{
    std::swap(m_strChannelId, other.m_strChannelId);
    std::swap(m_strBayName, other.m_strBayName);
    std::swap(m_nSequence, other.m_nSequence);
    std::swap(m_state, other.m_state);
    std::swap(m_strText, other.m_strText);
    std::swap(m_car, other.m_car);
    std::swap(m_bPictureShown, other.m_bPictureShown);
    std::swap(m_bBackdrop, other.m_bBackdrop);
    std::swap(m_bCarDrawn, other.m_bCarDrawn);
    std::swap(m_bMarked, other.m_bMarked);
    update();
    other.update();
}

void QBayPicWnd::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        emit sgnDoubleClicked(m_nIndex);
    QWidget::mouseDoubleClickEvent(pEvent);
}

void QBayPicWnd::contextMenuEvent(QContextMenuEvent* pEvent)
{
    emit sgnContextMenu(m_nIndex, pEvent->globalPos());
    pEvent->accept();
}

QRect QBayPicWnd::ScaledRect(const QRect& area, int nScale)
{
    // Width and height of each aspect; 0 fills the window.
    static const int kAspects[][2] = {{0, 0}, {1, 1},  {4, 3},  {3, 4}, {5, 4},
                                      {4, 5}, {16, 9}, {9, 16}, {64, 9}};
    if (nScale <= 0 || nScale >= int(sizeof kAspects / sizeof *kAspects) || area.isEmpty())
        return area;
    const QSize size =
        QSize(kAspects[nScale][0], kAspects[nScale][1]).scaled(area.size(), Qt::KeepAspectRatio);
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(area.center());
    return rect;
}

void QBayPicWnd::SetLook(const QSmartWnd::Look& look)
{
    m_bgColor = look.cellBg;
    m_bgPixmap = look.cellPixmap;
    m_textColor = look.cellText;
    m_frameColor = look.frameBg;
    m_currentFrameColor = look.frameLine;
    update();
}

void QBayPicWnd::SetScale(int nScale)
{
    m_nScale = nScale;
    update();
}

void QBayPicWnd::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_bgColor);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    // A text stands on the background alone; the latest car stays kept for the detail dialog
    // and saving, and is drawn again by a redraw or replaced by the next car. Reset, the window
    // draws its background picture, under the text it kept; a text set afterwards clears it.
    const QImageNotifyPtr car = m_bPictureShown ? DrawnCar() : QImageNotifyPtr();
    // The split layouts hold up to nine pictures; a car with more leaves the window cleared, its
    // colour alone.
    if (car && car->pictures.size() > 9) {
    } else if (car && !car->pictures.isEmpty()) {
        const QRect area = ScaledRect(inner, m_nScale);
        // The pictures share the window as the split layout of their count places them.
        const int n = int(car->pictures.size());
        for (int i = 0; i < n; ++i) {
            const QRectF cell = QPicViewWnd::PicSplitRect(n, i);
            p.drawImage(QRectF(area.x() + cell.x() * area.width(), area.y() + cell.y() * area.height(),
                               cell.width() * area.width(), cell.height() * area.height()),
                        car->pictures[i]);
        }
    } else if (!m_bgPixmap.isNull() && m_bBackdrop) {
        QRect pic(QPoint(0, 0), m_bgPixmap.size());
        pic.moveCenter(rect().center());
        p.drawPixmap(pic, m_bgPixmap);
    }
    // Texts from outside are drawn as they stand, never read as markup.
    // The state text as the split window's cells draw theirs: their font at its size (not one that
    // grows with the window), wrapped at a word or, for a long word, anywhere.
    p.setPen(m_textColor);
    p.setFont(QSmartWndVideo::StateTextFont());
    if (!m_strText.isEmpty() || (car && car->pictures.isEmpty())) {
        const QString strText =
            m_strText.isEmpty() ? tr("The pictures of this car could not be shown") : m_strText;
        QTextOption option(Qt::AlignCenter);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        p.drawText(QRectF(inner), strText, option);
    }
    p.setPen(m_bCurrent ? m_currentFrameColor : m_frameColor);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

QPicPlayWnd::QPicPlayWnd(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QPicPlayWnd"));
    resize(400, 300);
    setWindowTitle(tr("QPicPlayWnd"));
    setAcceptDrops(true);
    auto* pLayout = new QGridLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(2);
    setFocusPolicy(Qt::ClickFocus);
    m_pListener = new QANPRListener(this);
    connect(m_pListener, &QANPRListener::sgnGetANPRMonitorResult, this, &QPicPlayWnd::OnGetANPRMonitorResult,
            Qt::QueuedConnection);
    connect(m_pListener, &QANPRListener::sgnANPRMonitorRtpState, this, &QPicPlayWnd::OnANPRMonitorRtpState,
            Qt::QueuedConnection);
    connect(m_pListener, &QANPRListener::sgnPushANPRDataToCtrl, this, &QPicPlayWnd::OnPushANPRDataToCtrl,
            Qt::QueuedConnection);
    connect(m_pListener, &QANPRListener::sgnPCSClose, this, &QPicPlayWnd::OnPCSClose, Qt::QueuedConnection);
    connect(m_pListener, &QANPRListener::sgnCloseANPRMonitorResult, this,
            &QPicPlayWnd::OnCloseANPRMonitorResult, Qt::QueuedConnection);
    connect(m_pListener, &QANPRListener::sgnPCSLogin, this, &QPicPlayWnd::OnPCSLogin, Qt::QueuedConnection);
    connect(m_pListener, &QANPRListener::sgnRwalarmNotify, this, &QPicPlayWnd::OnRwalarmNotify,
            Qt::DirectConnection);
    connect(m_pListener, &QANPRListener::sgnWantedNotify, this, &QPicPlayWnd::OnWantedNotify,
            Qt::DirectConnection);
    connect(m_pListener, &QANPRListener::sgnGetEmapIpAddress, this, &QPicPlayWnd::OnGetEmapIpAddress,
            Qt::DirectConnection);
    m_pMenuCmd = new QANPRPicPlayMenuCmd(this);
    m_pPicView = new QPicViewWnd;
    connect(this, &QPicPlayWnd::sgnUpdateWndPic, this, &QPicPlayWnd::UpdateWndPics);
    connect(this, &QPicPlayWnd::sgnClearWnd, this, &QPicPlayWnd::ClearWnd);
    connect(this, &QPicPlayWnd::sgnSetWndPic, this, &QPicPlayWnd::ReUpdateWndPic);
    connect(this, &QPicPlayWnd::sgnWndScaleChanged, this, &QPicPlayWnd::OnWndScaleChanged);
    connect(this, &QPicPlayWnd::sgnDevGrantChg, this, &QPicPlayWnd::OnDevGrantChanged);
    // The windows look like the split window's cells, the gaps between them like its own.
    m_look = QSmartWnd::ConfigLook();
    SetSplit(4);
    SetPicturePath(QString());
}

QPicPlayWnd::~QPicPlayWnd()
{
    Uninit();
    delete m_pPicView;
}

int QPicPlayWnd::SetComponents(IANPRMonitorComponent* pMonitor, IDeviceInfoComponent* pInfo,
                               IPicAccessComponent* pPicAccess)
{
    if (!pMonitor)
        return -1;
    // A second start moves the adapter to the new component.
    if (m_pMonitor && m_bListening)
        m_pMonitor->DelListener(m_pListener, -1);
    m_pMonitor = pMonitor;
    m_pInfo = pInfo;
    m_pPicAccess = pPicAccess;
    m_bListening = pMonitor->AddListener(m_pListener, -1) == 0;
    return 0;
}

void QPicPlayWnd::Uninit()
{
    // The monitors stop with the page: the component lives on after it, and a monitor left
    // running keeps its stream open on the platform with nobody to show it.
    CloseAllBays();
    if (m_pMonitor && m_bListening)
        m_pMonitor->DelListener(m_pListener, -1);
    m_bListening = false;
    if (m_pPicView)
        m_pPicView->hide();
    m_cars.clear();
    m_pMonitor = nullptr;
    m_pInfo = nullptr;
}

bool QPicPlayWnd::IsSplitCount(int nCount)
{
    for (int n : kSplitCounts)
        if (n == nCount)
            return true;
    return false;
}

int QPicPlayWnd::SetSplit(int nCount)
{
    if (!IsSplitCount(nCount))
        return -1;
    // A smaller grid starts from window 0. Windows past the count are hidden;
    // their bays stay bound and keep their monitors, and show again in a larger grid.
    if (nCount < m_nCount)
        SelectWnd(0);
    // Windows are made as a larger grid first needs them and never deleted: one past the count is
    // only hidden, keeping its bay, text, car and mark, and shows again as it was in a larger grid.
    while (m_windows.size() < nCount) {
        auto* pWnd = new QBayPicWnd(m_windows.size(), this);
        pWnd->SetScale(m_nScale);
        pWnd->SetLook(m_look);
        connect(pWnd, &QBayPicWnd::sgnPressed, this, &QPicPlayWnd::SelectWnd);
        connect(pWnd, &QBayPicWnd::sgnClicked, this, &QPicPlayWnd::OnClick);
        connect(pWnd, &QBayPicWnd::sgnDoubleClicked, this, &QPicPlayWnd::OnLDblClick);
        connect(pWnd, &QBayPicWnd::sgnContextMenu, this, &QPicPlayWnd::OnWndContextMenu);
        m_windows.push_back(pWnd);
    }
    m_nCount = nCount;
    if (m_nCurrent >= nCount)
        m_nCurrent = 0;
    Relayout();
    for (int i = 0; i < nCount; ++i)
        if (!IsWndBound(i))
            ResetWndPic(i);
    return 0;
}

void QPicPlayWnd::Relayout()
{
    auto* pLayout = static_cast<QGridLayout*>(layout());
    // The layouts of 6, 8, 13 and 20 windows merge unit cells into larger windows.
    const TaskWndScheme scheme = TaskWndScheme::Preset(m_nCount);
    for (int i = 0; i < TaskWndScheme::kMaxSide; ++i) {
        pLayout->setRowStretch(i, i < scheme.rows ? 1 : 0);
        pLayout->setColumnStretch(i, i < scheme.cols ? 1 : 0);
    }
    for (int i = m_nCount; i < m_windows.size(); ++i) {
        pLayout->removeWidget(m_windows[i]);
        m_windows[i]->hide();
    }
    int nWnd = 0;
    for (int e = 0; e < scheme.rows * scheme.cols && nWnd < m_nCount; ++e) {
        const WndSplitEntry& entry = scheme.entries[e];
        if (!entry.enable)
            continue;
        QBayPicWnd* w = m_windows[nWnd++];
        pLayout->removeWidget(w);
        pLayout->addWidget(w, entry.y1, entry.x1, entry.y2 - entry.y1, entry.x2 - entry.x1);
        w->SetCurrent(w->Index() == m_nCurrent);
        w->show();
    }
}

QBayPicWnd* QPicPlayWnd::Window(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_windows.size() ? m_windows[nIndex] : nullptr;
}

QBayPicWnd* QPicPlayWnd::FindBay(const QString& strChannelId) const
{
    for (QBayPicWnd* w : m_windows)
        if (w->IsBound() && w->ChannelId() == strChannelId)
            return w;
    return nullptr;
}

bool QPicPlayWnd::IsWndBound(int nIndex) const
{
    const QBayPicWnd* pWnd = Window(nIndex);
    return pWnd && pWnd->IsBound();
}

QBayPicWnd* QPicPlayWnd::GetWndInfo(int nIndex) const
{
    return IsWndBound(nIndex) ? Window(nIndex) : nullptr;
}

std::string QPicPlayWnd::GetWndBayId(int nIndex) const
{
    std::string strBayId;
    GetWndBayId(nIndex, strBayId);
    return strBayId;
}

bool QPicPlayWnd::GetWndBayId(int nIndex, std::string& strBayId) const
{
    const QBayPicWnd* pWnd = GetWndInfo(nIndex);
    strBayId = pWnd ? pWnd->ChannelId().toStdString() : std::string();
    return pWnd != nullptr;
}

QImageNotifyPtr QPicPlayWnd::GetCarInfo(int nPoolIndex) const
{
    return m_cars.value(nPoolIndex);
}

int QPicPlayWnd::ResetWndPic(int nIndex)
{
    QBayPicWnd* pWnd = nIndex >= 0 && nIndex <= kMaxWindows ? Window(nIndex) : nullptr;
    if (!pWnd)
        return -1;
    pWnd->ResetPicture();
    return 0;
}

int QPicPlayWnd::SelectWndAtPoint(int x, int y)
{
    const QPoint point(x, y);
    const auto contains = [&](const QBayPicWnd* w) {
        return w && w->isVisible() && QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(point);
    };
    if (m_nCount <= 0)
        return -1;
    if (contains(Window(GetSelectedWnd())))
        return 0;
    for (int i = 0; i < m_nCount; ++i)
        if (contains(m_windows[i])) {
            SelectWnd(i);
            return 0;
        }
    return -1;
}

int QPicPlayWnd::CloseMonitor(int nSequence)
{
    return m_pMonitor ? m_pMonitor->StopPicMonitor(nSequence) : -1;
}

QBayPicWnd* QPicPlayWnd::BySequence(int nSequence) const
{
    if (nSequence <= 0)
        return nullptr;
    for (QBayPicWnd* w : m_windows)
        if (w->Sequence() == nSequence)
            return w;
    return nullptr;
}

QString QPicPlayWnd::ResultText(int nResult)
{
    switch (nResult) {
        case Opened:
            return tr("Requesting ...");
        case NoFreeWindow:
            return tr("No free window");
        case NoRight:
            return FailureText(tr("No Right"));
        case Offline:
            return tr("device offline");
        case StartFailed:
            return tr("Request failed");
        case Unknown:
            return tr("Unknown bay");
        case AlreadyOpened:
            return tr(" already opened!");
        default:
            return FailureText(MonitorResultText(nResult));
    }
}

QString QPicPlayWnd::FailureText(const QString& strReason)
{
    return tr("%1: %2").arg(tr("Open device Failed"), strReason);
}

QString QPicPlayWnd::MonitorResultText(int nError)
{
    switch (nError) {
        case 7:
            return tr("no rights");
        case 8:
            return tr("unknow device");
        case 9:
            return tr("unknow channel");
        case 10:
            return tr("device offline");
        case 11:
            return tr("rtsp connect failed");
        case 12:
            return tr("rtp listen failed");
        case 13:
            return tr("rtp connect failed");
        default:
            return QString::number(nError);
    }
}

bool QPicPlayWnd::IsDeviceOnline(IDeviceInfoComponent* pInfo, const std::string& strDevId)
{
    // A channel's own state word counts its open streams, not whether it is reachable.
    DeviceInfo device;
    const bool bDevice = pInfo->GetDeviceInfo(strDevId.c_str(), device) == 0;
    int nState = 0;
    if (pInfo->GetDeviceState(strDevId.c_str(), nState) != 0)
        nState = bDevice ? device.m_nStatus : 0;
    return nState != 0 && nState != 2;
}

int QPicPlayWnd::OpenBay(const QString& strChannelId)
{
    if (!m_pMonitor || !m_pInfo)
        return StartFailed;
    if (FindBay(strChannelId))
        return Opened;
    QBayPicWnd* pWnd = m_nCurrent < m_nCount ? Window(m_nCurrent) : nullptr;
    if (!pWnd || pWnd->IsBound()) {
        pWnd = nullptr;
        for (int i = 0; i < m_nCount && !pWnd; ++i)
            if (!m_windows[i]->IsBound())
                pWnd = m_windows[i];
    }
    if (!pWnd)
        return NoFreeWindow;
    return OpenBayIn(pWnd, strChannelId);
}

int QPicPlayWnd::OpenBayInWnd(int nIndex, const QString& strChannelId)
{
    QBayPicWnd* pWnd = Window(nIndex);
    if (!m_pMonitor || !m_pInfo || !pWnd)
        return StartFailed;
    QBayPicWnd* pShown = FindBay(strChannelId);
    if (pShown && pShown != pWnd)
        return Opened;
    CloseWnd(nIndex);
    return OpenBayIn(pWnd, strChannelId);
}

int QPicPlayWnd::OpenBayIn(QBayPicWnd* pWnd, const QString& strChannelId)
{
    // A released grid (its window closed) opens nothing.
    if (!m_pMonitor || !m_pInfo || !pWnd)
        return StartFailed;
    QString strName;
    const int nCheck = CheckBayRight(pWnd, strChannelId, strName);
    if (nCheck != 1)
        return nCheck;
    const int nSequence =
        m_pMonitor->StartPicMonitor(strChannelId.toUtf8().constData(), strName.toUtf8().constData());
    if (nSequence <= 0) {
        // Refused: the window stays without bay, marked failed.
        pWnd->SetBay(strChannelId, strName, 0);
        pWnd->SetState(QBayPicWnd::Refused,
                       nSequence == -1 ? tr("login PCS failed") : ResultText(StartFailed));
        pWnd->SetMarked(true);
        return StartFailed;
    }
    pWnd->SetBay(strChannelId, strName, nSequence);
    pWnd->SetState(QBayPicWnd::Requesting, ResultText(Opened));
    return Opened;
}

int QPicPlayWnd::CheckBayRight(QBayPicWnd* pWnd, const QString& strChannelId, QString& strName)
{
    if (!m_pInfo || !pWnd)
        return StartFailed;
    const QByteArray id = strChannelId.toUtf8();
    EncChannelInfo info;
    // Only a bay channel's two kinds carry a picture monitor.
    if (id.isEmpty() || m_pInfo->GetBayChannelInfo(id.constData(), info) != 0 ||
        (info.m_nChannelType != 2 && info.m_nChannelType != 3))
        return Unknown;
    strName = QString::fromStdString(info.m_strName);
    // The device's status comes before the right: an off-line device says so whatever the right.
    if (!IsDeviceOnline(m_pInfo, info.m_strDevId)) {
        // The window stays without bay; the bay tried is kept to open when its device returns.
        pWnd->SetBay(strChannelId, strName, 0);
        pWnd->SetState(QBayPicWnd::OffLine, ResultText(Offline));
        return Offline;
    }
    if ((info.m_nRights & kBayRight) == 0) {
        pWnd->SetBay(strChannelId, strName, 0);
        pWnd->SetState(QBayPicWnd::Failed, ResultText(NoRight));
        return NoRight;
    }
    return 1;
}

namespace {

// The window of this grid a window drag carries; -1 for another grid's or none.
int DraggedWnd(const QMimeData* pMime, const QWidget* pGrid)
{
    const QList<QByteArray> parts = pMime->data(QLatin1String(QBayPicWnd::kWndMimeFormat)).split(',');
    bool bGrid = false, bWnd = false;
    const quintptr grid = parts.size() == 2 ? parts[0].toULongLong(&bGrid) : 0;
    const int nWnd = parts.size() == 2 ? parts[1].toInt(&bWnd) : -1;
    return bGrid && bWnd && grid == quintptr(pGrid) ? nWnd : -1;
}

// Drops count only from a drag begun in this program.
bool IsDropForGrid(const QDropEvent* pEvent, const QWidget* pGrid)
{
    const QMimeData* pMime = pEvent->mimeData();
    return pEvent->source() != nullptr &&
           (pMime->hasFormat(QLatin1String(TreeDragPayload::kMimeFormat)) || DraggedWnd(pMime, pGrid) >= 0);
}

}  // namespace

int QPicPlayWnd::ShownWndAt(const QPoint& pos) const
{
    for (int i = 0; i < m_nCount && i < m_windows.size(); ++i)
        if (m_windows[i]->geometry().contains(pos))
            return i;
    return -1;
}

// The grid is the one drop target of its windows: a window dragged over itself is refused there from
// the drag's first move (Qt follows the enter with a move at once), as a cell refuses itself on entering.
void QPicPlayWnd::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (IsDropForGrid(pEvent, this))
        pEvent->acceptProposedAction();
}

void QPicPlayWnd::dragMoveEvent(QDragMoveEvent* pEvent)
{
    if (!IsDropForGrid(pEvent, this)) {
        pEvent->ignore();
        return;
    }
    const int nDragged = DraggedWnd(pEvent->mimeData(), this);
    const int nOver = ShownWndAt(pEvent->pos());
    if (nDragged >= 0 && nOver == nDragged) {
        pEvent->ignore(m_windows[nOver]->geometry());
        return;
    }
    pEvent->acceptProposedAction();
}

void QPicPlayWnd::OnWndSwitched(int nFrom, int nTo)
{
    QBayPicWnd* pFrom = nFrom < m_nCount ? Window(nFrom) : nullptr;
    QBayPicWnd* pTo = nTo < m_nCount ? Window(nTo) : nullptr;
    if (!pFrom || !pTo || pFrom == pTo)
        return;
    if (!pFrom->IsBound() && !pTo->IsBound()) {
        // Neither holds a bay: only a failure mark moves, each window keeping its text.
        if (pFrom->IsMarked() != pTo->IsMarked()) {
            const bool bFromMarked = pFrom->IsMarked();
            pFrom->SetMarked(!bFromMarked);
            pTo->SetMarked(bFromMarked);
        }
        return;
    }
    ResetWndPic(nFrom);
    ResetWndPic(nTo);
    pFrom->SwapWith(*pTo);
    // Each window's latest car is drawn again from what it keeps, a failed one's too (it stays
    // failed for the reopen); a window without a car keeps its bay's text rather than reading
    // "Requesting ..." over a failure. A window left without any bay (free, or refused or off line with
    // the bay it tried) holds its background alone.
    for (QBayPicWnd* w : {pFrom, pTo}) {
        if (w->Car()) {
            w->DrawCarAgain();
            emit sgnSetWndPic(w->Index());
        } else if (!w->IsBound()) {
            ClearWnd(w->Index());
            ResetWndPic(w->Index());
        } else {
            // Its text stands as a text is set: on the cleared window, without the background picture.
            w->ClearPictures();
            w->ShowPicture();
        }
    }
    SelectWnd(nTo);
}

void QPicPlayWnd::keyPressEvent(QKeyEvent* pEvent)
{
    emit sgnKeyPressed(pEvent);
    QWidget::keyPressEvent(pEvent);
}

void QPicPlayWnd::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), m_look.frameBg);
}

void QPicPlayWnd::OnClick(int nIndex, int x, int y)
{
    if (nIndex < 0)
        return;
    emit sgnWndClicked(nIndex, x, y);
}

void QPicPlayWnd::ClearWnd(int nIndex)
{
    if (QBayPicWnd* pWnd = Window(nIndex)) {
        pWnd->SetState(pWnd->GetState(), QString());
        pWnd->ClearPictures();
    }
}

void QPicPlayWnd::ReUpdateWndPic(int nIndex)
{
    QBayPicWnd* pWnd = GetWndInfo(nIndex);
    if (pWnd && pWnd->Car())
        ShowWndPics(nIndex, pWnd->Car());
}

void QPicPlayWnd::OnWndScaleChanged(int nScale)
{
    SetWndScale(nScale);
}

void QPicPlayWnd::dropEvent(QDropEvent* pEvent)
{
    if (!IsDropForGrid(pEvent, this))
        return;
    const int nDragged = DraggedWnd(pEvent->mimeData(), this);
    if (nDragged >= 0) {
        const int nOver = ShownWndAt(pEvent->pos());
        if (nOver >= 0 && nOver != nDragged)
            OnWndSwitched(nDragged, nOver);
        pEvent->acceptProposedAction();
        return;
    }
    if (!pEvent->mimeData()->hasFormat(QLatin1String(TreeDragPayload::kMimeFormat)))
        return;
    // The bays dropped open from the window they were dropped on.
    const QPoint point = mapToGlobal(pEvent->pos());
    SelectWndAtPoint(point.x(), point.y());
    pEvent->acceptProposedAction();
    quintptr nTreeWnd = 0, nItem = 0;
    if (TreeDragPayload::FromMime(pEvent->mimeData(), nTreeWnd, nItem))
        emit sgnTreeItemDrag(reinterpret_cast<void*>(nTreeWnd), reinterpret_cast<void*>(nItem));
}

void QPicPlayWnd::SetWndScale(int nScale)
{
    m_nScale = nScale;
    for (QBayPicWnd* w : m_windows)
        w->SetScale(nScale);
}

int QPicPlayWnd::OpenBayInSelected(const QString& strChannelId)
{
    const int nSelected = GetSelectedWnd();
    if (nSelected < 0) {
        SelectWnd(0);
        PageServicesOf(this).Tell(this, tr("Please select a window!"));
        return NoFreeWindow;
    }
    if (const QBayPicWnd* pShown = FindBay(strChannelId)) {
        PageServicesOf(this).Tell(this, pShown->BayName() + ResultText(AlreadyOpened));
        return AlreadyOpened;
    }
    // The selected window's bay, if any, gives way; a channel that is no bay leaves it so.
    CloseWnd(nSelected);
    SetWndText(nSelected, ResultText(Opened));
    const int nResult = OpenBayIn(Window(nSelected), strChannelId);
    // A bay without the right stays bound to its window, so the selection moves on for it too.
    if (nResult == Opened || nResult == NoRight) {
        const int nFree = FindFreeWnd(nSelected);
        SelectWnd(nFree < 0 ? 0 : nFree);
    }
    return nResult;
}

int QPicPlayWnd::FindFreeWnd(int nStart) const
{
    if (nStart < 0 || nStart >= m_nCount)
        return -1;
    for (int i = nStart; i < m_nCount; ++i)
        if (!m_windows[i]->IsBound())
            return i;
    for (int i = 0; i <= nStart; ++i)
        if (!m_windows[i]->IsBound())
            return i;
    return -1;
}

void QPicPlayWnd::SetWndText(int nIndex, const QString& strText)
{
    QBayPicWnd* pWnd = Window(nIndex);
    if (!pWnd)
        return;
    // The window is cleared first: the text stands alone, the car kept but not drawn.
    emit sgnClearWnd(nIndex);
    pWnd->SetState(pWnd->GetState(), strText);
    pWnd->ShowPicture();
}

void QPicPlayWnd::CloseWnd(int nIndex)
{
    QBayPicWnd* pWnd = Window(nIndex);
    if (!pWnd)
        return;
    // A window that never got a monitor has nothing to stop.
    if (pWnd->Sequence() > 0)
        CloseMonitor(pWnd->Sequence());
    pWnd->Clear();
}

void QPicPlayWnd::CloseBayById(const QString& strChannelId)
{
    for (int i = 0; i < m_windows.size(); ++i) {
        QBayPicWnd* w = m_windows[i];
        if (!w->IsBound() || w->ChannelId() != strChannelId)
            continue;
        const bool bMarked = w->IsMarked();
        CloseWnd(i);
        if (bMarked)
            w->SetMarked(true);
    }
}

void QPicPlayWnd::CloseAllBays()
{
    // Every bay and every failure mark goes; of the windows without a bay, only the shown are
    // cleared: a hidden one keeps its text for a larger grid.
    for (int i = 0; i < m_windows.size(); ++i) {
        if (i < m_nCount || m_windows[i]->IsBound())
            CloseWnd(i);
        else
            m_windows[i]->SetMarked(false);
    }
}

void QPicPlayWnd::SetPause(bool bPause)
{
    if (m_pMonitor)
        m_pMonitor->SetRefreshPaused(bPause);
}

void QPicPlayWnd::OnGetANPRMonitorResult(int nResult, long nHandle, long)
{
    // A granted open waits for the first vehicle in "Requesting ..."; a refusal says so in the
    // window of its monitor whatever it shows, the bay staying bound for closing or reopening.
    QBayPicWnd* pWnd = nResult != 0 ? BySequence(int(nHandle)) : nullptr;
    if (!pWnd)
        return;
    pWnd->SetState(QBayPicWnd::Failed, FailureText(MonitorResultText(nResult)));
    pWnd->SetMarked(true);
}

bool QPicPlayWnd::IsBayDeviceOnline(const QString& strBayId) const
{
    if (!m_pInfo)
        return false;
    DeviceInfo device;
    int nState = 0;
    return m_pInfo->GetDeviceInfoByChnlId(strBayId.toUtf8().constData(), device) == 0 &&
           m_pInfo->GetDeviceState(device.m_strId.c_str(), nState) == 0 && nState == 1;
}

void QPicPlayWnd::OnANPRMonitorRtpState(int nResult, long nHandle, long)
{
    // State 0 is the close notice of the monitor's stream; it names that monitor, so a notice
    // of a stream closed before its bay was opened again reaches no window. A break while the
    // device is away is the device status's to tell.
    QBayPicWnd* pWnd = nResult == 0 ? BySequence(int(nHandle)) : nullptr;
    if (pWnd && IsBayDeviceOnline(pWnd->ChannelId()))
        pWnd->SetState(QBayPicWnd::Failed, tr("RTSP connection break off!"));
}

void QPicPlayWnd::OnPushANPRDataToCtrl(GXM::QImageNotifyPtr car)
{
    // A car of a monitor no window holds (closed meanwhile) is dropped.
    if (!car || !BySequence(car->nSequence))
        return;
    KeepCarInfo(car);
    emit sgnUpdateWndPic(car->nPoolIndex, car->nSequence, car);
}

void QPicPlayWnd::KeepCarInfo(const QImageNotifyPtr& car)
{
    // The car kept before under the same pool number gives way (its reference is dropped).
    m_cars.insert(car->nPoolIndex, car);
}

void QPicPlayWnd::ShowWndPics(int nIndex, const QImageNotifyPtr& car)
{
    QBayPicWnd* pWnd = nIndex < 0 ? nullptr : Window(nIndex);
    if (!pWnd || !car)
        return;
    if (pWnd->Car() != car)
        pWnd->SetCar(car);
    else
        pWnd->DrawCarAgain();
}

void QPicPlayWnd::UpdateWndPics(int nPoolIndex, int nSequence, GXM::QImageNotifyPtr car)
{
    QBayPicWnd* pWnd = BySequence(nSequence);
    if (!pWnd || !car || m_cars.value(nPoolIndex) != car)
        return;
    // A car none of whose pictures decoded still becomes the window's car, which then says its pictures
    // could not be shown: the window's car is the one saved and opened in detail, and the previous
    // car's pictures left over it would pass for this car's.
    if (car->pictures.isEmpty())
        WBL_LOG("QPicPlayWnd", wbl::DPrintLog::LEVEL_ERROR, "m_PixmapList is empty,can not show pic");
    ShowWndPics(pWnd->Index(), car);
    emit sgnUpdateList(nPoolIndex);
    emit sgnCarShown(car, pWnd->BayName());
}

QVector<QPicPlayWnd::WndBayItem> QPicPlayWnd::BoundBays() const
{
    QVector<WndBayItem> items;
    for (int i = 0; i < m_windows.size(); ++i)
        if (IsWndBound(i) && !m_windows[i]->ChannelId().isEmpty())
            items.push_back({i, m_windows[i]->ChannelId()});
    return items;
}

bool QPicPlayWnd::IsBayOfDevice(const QString& strBayId, const std::string& strDeviceId)
{
    std::string strDevice;
    return GetDevIdFromChnlId(strBayId.toStdString(), strDevice) == 0 && strDevice == strDeviceId;
}

int QPicPlayWnd::GetWndByBayId(const std::string& strBayId) const
{
    const QBayPicWnd* pWnd = strBayId.empty() ? nullptr : FindBay(QString::fromStdString(strBayId));
    return pWnd ? pWnd->Index() : -1;
}

int QPicPlayWnd::OnDeviceChanged(const char* pszId, int nType)
{
    if (!pszId || !m_pInfo || (nType != 1 && nType != 2))
        return 0;
    for (const WndBayItem& item : BoundBays()) {
        if (!IsBayOfDevice(item.strBayId, pszId))
            continue;
        CloseWnd(item.nWnd);
        if (nType == 1) {
            SetWndText(item.nWnd, tr("Device has been removed"));
            continue;
        }
        // A device changed comes back with its bays unless the bay has no device any more.
        DeviceInfo device;
        if (m_pInfo->GetDeviceInfoByChnlId(item.strBayId.toUtf8().constData(), device) == 0)
            AddReopenBay(item.nWnd, item.strBayId);
    }
    return 0;
}

int QPicPlayWnd::OnDeviceStatusChanged(const char* pszId, int nType, int)
{
    // Only a device's own status counts; it is read from the organisation data.
    if (!pszId || !m_pInfo || nType != 1)
        return 0;
    const std::string strDevice = pszId;
    if (IsDeviceOnline(m_pInfo, strDevice)) {
        // Its remembered bays come back in their windows; so do bays that could not open
        // while it was away, even with nothing remembered: else they stay failed until the
        // operator opens them again by hand. The result is 0 either way, as the device's bays
        // are found by their ids in the windows and the list, not by walking its channels.
        ReopenBaysOfDevice(strDevice);
        for (int i = 0; i < HeldWindowCount(); ++i) {
            QBayPicWnd* w = Window(i);
            const QBayPicWnd::State state = w ? w->GetState() : QBayPicWnd::Free;
            if ((state == QBayPicWnd::Failed || state == QBayPicWnd::Refused ||
                 state == QBayPicWnd::OffLine) &&
                IsBayOfDevice(w->ChannelId(), strDevice))
                OpenBayInWnd(i, w->ChannelId());
        }
        return 0;
    }
    // Off line: its bays close, say so and are remembered; the operator is told once.
    int nClosed = 0;
    for (const WndBayItem& item : BoundBays()) {
        if (!IsBayOfDevice(item.strBayId, strDevice))
            continue;
        CloseWnd(item.nWnd);
        SetWndText(item.nWnd, ResultText(Offline));
        AddReopenBay(item.nWnd, item.strBayId);
        ++nClosed;
    }
    if (nClosed == 0)
        return -1;
    DeviceInfo device;
    if (m_pInfo->GetDeviceInfo(strDevice.c_str(), device) == 0)
        ShowNotify(QString::fromStdString(device.m_strName) + tr("bay device off line!"));
    return 0;
}

int QPicPlayWnd::SaveAndCloseAllBays()
{
    m_reopen += BoundBays();
    CloseAllBays();
    return 0;
}

void QPicPlayWnd::AddReopenBay(int nIndex, const QString& strBayId)
{
    // One item a window: a newer one takes the older one's place.
    for (int i = m_reopen.size() - 1; i >= 0; --i)
        if (m_reopen[i].nWnd == nIndex)
            m_reopen.remove(i);
    m_reopen.push_back({nIndex, strBayId});
}

void QPicPlayWnd::ReopenBay(const WndBayItem& item)
{
    // A window taken meanwhile, or a bay shown elsewhere meanwhile, is left as it is.
    const QBayPicWnd* w = Window(item.nWnd);
    if (!w || w->IsBound() || FindBay(item.strBayId))
        return;
    int nResult;
    if (item.nWnd < m_nCount) {
        SelectWnd(item.nWnd);
        nResult = OpenBayInSelected(item.strBayId);
    } else {
        // A window past the split keeps its bay hidden until the grid grows.
        nResult = OpenBayInWnd(item.nWnd, item.strBayId);
    }
    if (nResult >= 0)
        emit sgnNotifyChangeFlushState();
}

int QPicPlayWnd::ReopenBays()
{
    // A bay whose device is not on line waits for a later report.
    const QVector<WndBayItem> items = m_reopen;
    m_reopen.clear();
    for (const WndBayItem& item : items) {
        std::string strDevice;
        if (!m_pInfo || GetDevIdFromChnlId(item.strBayId.toStdString(), strDevice) != 0 ||
            !IsDeviceOnline(m_pInfo, strDevice))
            m_reopen.push_back(item);
        else
            ReopenBay(item);
    }
    return 0;
}

int QPicPlayWnd::ReopenBaysOfDevice(const std::string& strDeviceId)
{
    QVector<WndBayItem> mine;
    for (int i = m_reopen.size() - 1; i >= 0; --i)
        if (IsBayOfDevice(m_reopen[i].strBayId, strDeviceId)) {
            mine.prepend(m_reopen[i]);
            m_reopen.remove(i);
        }
    for (const WndBayItem& item : mine)
        ReopenBay(item);
    return mine.size();
}

int QPicPlayWnd::NotifyDevGrantChanged()
{
    emit sgnDevGrantChg();
    return 0;
}

void QPicPlayWnd::OnDevGrantChanged()
{
    // Every bay opens again in its window under the new rights: one whose right was
    // withdrawn says so there.
    const QVector<WndBayItem> items = BoundBays();
    CloseAllBays();
    for (const WndBayItem& item : items)
        ReopenBay(item);
}

void QPicPlayWnd::OnPCSClose(int)
{
    // The bays come back in their windows when the platform reports their devices again.
    SaveAndCloseAllBays();
    WBL_LOG("QPicPlayWnd", wbl::DPrintLog::LEVEL_INFO, "PCS disconnected");
}

int QPicPlayWnd::GetSelectedWnd() const
{
    return m_nCurrent >= 0 && m_nCurrent < m_nCount ? m_nCurrent : -1;
}

void QPicPlayWnd::SelectWnd(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_nCount)
        return;
    m_nCurrent = nIndex;
    for (QBayPicWnd* w : m_windows)
        w->SetCurrent(w->Index() == nIndex);
}

void QPicPlayWnd::SetModule(QObject* pModule)
{
    m_pMenuCmd->SetCommandTarget(this, pModule);
}

void QPicPlayWnd::BuildMenuFor(int nIndex)
{
    if (!m_pMenu)
        m_pMenu = new QANPRPicPlayMenu(this, m_pMenuCmd, m_nShowMode != 1, m_nShowMode != 1);
    QBayPicWnd* pWnd = Window(nIndex);
    bool bAny = false;
    for (QBayPicWnd* w : m_windows)
        bAny = bAny || w->IsBound() || w->IsMarked();
    m_pMenu->BuildMenu(pWnd && (pWnd->IsBound() || pWnd->IsMarked()), bAny, m_bFullScreen);
}

int QPicPlayWnd::OnLDblClick(int nIndex)
{
    QBayPicWnd* pWnd = Window(nIndex);
    if (!pWnd)
        return -1;
    if (!pWnd->IsBound())
        return -2;
    const QImageNotifyPtr car = pWnd->Car();
    if (!car)
        return 0;
    m_pPicView->SetCar(car, pWnd->BayName());
    m_pPicView->showNormal();
    m_pPicView->raise();
    return 0;
}

void QPicPlayWnd::OnWndContextMenu(int nIndex, const QPoint& globalPos)
{
    BuildMenuFor(nIndex);
    m_pMenu->ExecMenuCommand(m_pMenu->exec(globalPos));
}

void QPicPlayWnd::SetPicturePath(const QString& strPath)
{
    // The working folder is the program's, which is only read: with no folder
    // set, the pictures go where the other local pictures are by default.
    m_bDefaultFolder = strPath.isEmpty();
    if (m_bDefaultFolder) {
        // Made when a picture is saved, with its parents: it is ours.
        m_strPicturePath = QAppPaths::PictureFolder();
        return;
    }
    MakeDir(strPath, true);
    m_strPicturePath = strPath;
}

bool QPicPlayWnd::MakeDir(const QString& strPath, bool bCreate)
{
    if (strPath.isEmpty())
        return false;
    if (QDir(strPath).exists())
        return true;
    // One level only: a folder whose parent is missing is not made.
    return bCreate && QDir().mkdir(strPath);
}

QString QPicPlayWnd::SavedFileName(qint64 nCaptureTime, int nIndex)
{
    return QNoDstDateTime::fromTime_t(uint32_t(nCaptureTime))
               .toString(QStringLiteral("yyyy.MM.dd.hh.mm.ss.zzz")) +
           QStringLiteral("-%1.jpg").arg(nIndex);
}

void QPicPlayWnd::ShowNotify(const QString& strText)
{
    m_strLastNotice = strText;
    ++m_nNotices;
    PageServicesOf(this).Notify(strText);
}

void QPicPlayWnd::SavePicture()
{
    const int nSelected = GetSelectedWnd();
    if (nSelected < 0) {
        ShowNotify(tr("Failed to save picture!please select a wnd."));
        return;
    }
    QBayPicWnd* pWnd = Window(nSelected);
    const QImageNotifyPtr car = pWnd ? pWnd->Car() : QImageNotifyPtr();
    // A car whose entries all came without bytes has nothing to write, and that is no failure.
    if (!car || (car->jpegs.isEmpty() && car->nEmpty == 0)) {
        ShowNotify(tr("Failed to save picture!"));
        return;
    }
    if (!(m_bDefaultFolder ? QDir().mkpath(m_strPicturePath) : MakeDir(m_strPicturePath, true))) {
        ShowNotify(tr("Failed to save picture, directory created failed!"));
        return;
    }
    const QDir folder(m_strPicturePath);
    const QString strFolder = QDir::cleanPath(folder.absolutePath()) + QLatin1Char('/');
    // Pictures refused on arrival were not kept, so they cannot be saved.
    bool bOk = car->nRefused == 0;
    for (int i = 0; i < car->jpegs.size(); ++i) {
        const QByteArray& jpeg = car->jpegs[i];
        if (jpeg.isEmpty())
            continue;
        const QString strName =
            SavedFileName(car->nCaptureTime, i < car->indexes.size() ? car->indexes[i] : i);
        QFile file(folder.filePath(strName));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            bOk = false;
            continue;
        }
        if (file.write(jpeg) < jpeg.size())
            bOk = false;
        file.close();
        if (!m_pPicAccess)
            continue;
        PicCaptureInfo row(1);
        row.nLenth = jpeg.size();
        // Stored as the other local pictures are: local standard time all year.
        row.nFinishTime = LocalStandardSeconds(car->nCaptureTime);
        row.szFilePath = QFile::encodeName(strFolder).left(512).toStdString();
        row.szFileName = QFile::encodeName(strName).left(1024).toStdString();
        const QByteArray id = pWnd->ChannelId().toUtf8();
        EncChannelInfo channel;
        if (m_pInfo && m_pInfo->GetBayChannelInfo(id.constData(), channel) == 0) {
            row.szDevID = Field(QString::fromStdString(channel.m_strDevId));
            DeviceInfo device;
            if (m_pInfo->GetDeviceInfo(channel.m_strDevId.c_str(), device) == 0)
                row.szDevTitle = Field(QString::fromStdString(device.m_strName));
        }
        row.szChnlID = Field(pWnd->ChannelId());
        row.szChnlTitle = Field(pWnd->BayName());
        row.szRemark = Field(tr("BayPic"));
        m_pPicAccess->InsertPicCapture(&row);
    }
    ShowNotify(bOk ? tr("Success to save picture!") : tr("Failed to save picture!"));
}

void QPicPlayWnd::ShareCurrentVideo()
{
    QBayPicWnd* pWnd = Window(GetSelectedWnd());
    if (!pWnd || !pWnd->IsBound() || pWnd->ChannelId().isEmpty()) {
        ShowNotify(tr("Failed to Share video!"));
        return;
    }
    emit sgnOpenANPRUserNotifyDlg({pWnd->ChannelId()});
}

void QPicPlayWnd::ShareAllVideo()
{
    QStringList ids;
    for (QBayPicWnd* w : m_windows)
        if (w->IsBound() && !w->ChannelId().isEmpty())
            ids << w->ChannelId();
    if (ids.isEmpty()) {
        ShowNotify(tr("Failed to Share video!"));
        return;
    }
    emit sgnOpenANPRUserNotifyDlg(ids);
}

}  // namespace GXM
