/*
 * Shows the cars passing one bay, with a table of recent cars and a picture fetched over HTTP.
 * SdkCallback runs on the SDK's thread, filters by channel, copies the message into a notice and
 * emits a queued signal; the rest of the handling happens on the GUI thread. There a row is added,
 * ResolvePicture finds which of the notice's two picture servers answers, and FetchPicture loads
 * the image. Call Init before SetBayChannel, since the channel checks need the device information
 * it stores. UnInit ends the callbacks and must come before the view goes away.
 */
#include "gui/modules/anpr/QANPRForEntrance.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QRunnable>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QThreadPool>
#include <QVBoxLayout>

#include <cstring>

#include "Src/IRWSDKBay.h"
#include "Src/IRWSDKEntity.h"
#include "Src/msg/BayNotifyMsg.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"
#include "wbl/net/DNetUtil.h"
#include "wbl/str/DStr.h"

namespace GXM {

namespace {

const char kPictureSheet[] = "background:#5C6576; color:#C2C2C5; font-size:18px;";

// The fixed arrays of the SDK message may be full to the last byte with no terminator, so the
// length is capped at the array size: a 4-byte array holding "ABCD" gives four characters.
QString Bounded(const char* psz, size_t nSize)
{
    return QString::fromUtf8(psz, int(strnlen(psz, nSize)));
}

// Keeps the bytes as they are, for the channel comparison and for the server addresses that serve
// as keys of m_servers.
std::string BoundedStd(const char* psz, size_t nSize)
{
    return std::string(psz, strnlen(psz, nSize));
}

QStandardItem* Cell(const QString& strText)
{
    auto* pItem = new QStandardItem(strText);
    pItem->setEditable(false);
    return pItem;
}

}  // namespace

QANPRForEntrance::QANPRForEntrance(QWidget* pParent, int x, int y) : QBmpDialog(pParent)
{
    // A queued signal stores its argument by type name, so the type must be registered under the
    // exact name used in the signal's signature; otherwise Qt cannot queue the notice.
    qRegisterMetaType<GXM::QBayCarNoticePtr>("GXM::QBayCarNoticePtr");
    setObjectName(QStringLiteral("QANPRForEntrance"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    // Closing schedules deletion of the view, so owners must not keep a plain pointer to it past
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("QANPRForEntrance"));
    resize(480, 450);

    auto* pOuter = new QVBoxLayout(Background());
    pOuter->setSpacing(5);
    pOuter->setContentsMargins(5, 5, 5, 5);
    auto* pInner = new QVBoxLayout;
    pInner->setSpacing(6);
    pOuter->addLayout(pInner);

    auto* pTop = new QHBoxLayout;
    m_pLabel = new QLabel(Background());
    m_pLabel->setObjectName(QStringLiteral("label"));
    m_pLabel->setFixedSize(300, 22);
    // The label later shows a channel name from the device data; plain text stops Qt from reading
    // markup in it.
    m_pLabel->setTextFormat(Qt::PlainText);
    pTop->addWidget(m_pLabel);
    pTop->addStretch(1);
    m_pClose = new QPushButton(Background());
    m_pClose->setObjectName(QStringLiteral("m_btnClose"));
    m_pClose->setFixedSize(20, 20);
    m_pClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_pClose->setToolTip(tr("Close"));
    pTop->addWidget(m_pClose);
    pInner->addLayout(pTop, 22);

    m_pPicture = new QLabel(Background());
    m_pPicture->setObjectName(QStringLiteral("picture"));
    m_pPicture->setContextMenuPolicy(Qt::NoContextMenu);
    m_pPicture->setTextFormat(Qt::PlainText);
    m_pPicture->setAlignment(Qt::AlignCenter);
    m_pPicture->setWordWrap(true);
    // The image is stretched to the label's size, and its proportions are not kept.
    m_pPicture->setScaledContents(true);
    m_pPicture->setMinimumSize(1, 1);
    // Together with the tiny minimum size this keeps a large pixmap from dictating the layout; the
    // picture and the table share the height by their stretch factors, 270 to 180.
    m_pPicture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pPicture->setStyleSheet(QString::fromLatin1(kPictureSheet));
    pInner->addWidget(m_pPicture, 270);

    m_pTable = new QTableView(Background());
    m_pTable->setObjectName(QStringLiteral("tableView"));
    pInner->addWidget(m_pTable, 180);

    // The nine columns follow the Column enum, and so must the headers and the cells appended for
    // each car; a new column has to be added in all of these places.
    m_pModel = new QStandardItemModel(0, 9, this);
    // The first five headers are the common ones.
    const QString headers[9] = {QCoreApplication::translate("QObject", "PlateNum"),
                                QCoreApplication::translate("QObject", "CarOwner"),
                                QCoreApplication::translate("QObject", "Phone"),
                                QCoreApplication::translate("QObject", "CarType"),
                                QCoreApplication::translate("QObject", "CapTime"),
                                tr("ChnlNo"),
                                tr("CarColor"),
                                tr("CarDirect"),
                                tr("Url")};
    for (int c = 0; c < 9; ++c) {
        m_pModel->setHeaderData(c, Qt::Horizontal, headers[c]);
        m_pModel->setHeaderData(c, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                                Qt::TextAlignmentRole);
    }
    m_pTable->setModel(m_pModel);
    // Replaced before the stretch, widths and hidden columns are set, because the header holds
    // those settings and they would be lost with the old one.
    m_pTable->setHorizontalHeader(new QHeaderView(Qt::Horizontal, m_pTable));
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(20);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pTable->setAlternatingRowColors(true);
    m_pTable->setColumnWidth(ColPlate, 75);
    m_pTable->setColumnWidth(ColOwner, 50);
    m_pTable->setColumnWidth(ColPhone, 70);
    m_pTable->setColumnWidth(ColCarType, 70);
    // These columns stay in the model as storage for a double click, which reads them back to
    // reload the picture and report the car.
    for (int c : {ColChannel, ColColor, ColDirect, ColUrl})
        m_pTable->setColumnHidden(c, true);

    ShowMessage(QString());
    move(x, y);

    m_pNet = new QNetworkAccessManager(this);
    connect(m_pClose, &QPushButton::clicked, this, &QANPRForEntrance::OnBtnClose);
    // The signal is emitted on the SDK's thread, so the queued connection is what brings the
    // notice to the GUI thread, where widgets may be touched.
    connect(this, &QANPRForEntrance::sgnBayCarInfoNotify, this, &QANPRForEntrance::OnBayCarInfoNotify,
            Qt::QueuedConnection);
    connect(m_pTable, &QTableView::doubleClicked, this, &QANPRForEntrance::OnListDoubleClicked);
    LoadModuleStyleSheet(this, QStringLiteral("QEmapCtrl"), objectName());
}

QANPRForEntrance::~QANPRForEntrance()
{
    // Covers a view destroyed without its close button. After an earlier UnInit the pointers are
    // null and this call does nothing more.
    UnInit();
}

int QANPRForEntrance::Init(IANPRMonitorComponent* pMonitor, RWSdk::IRWSDKEntity* pEntity,
                           IDeviceInfoComponent* pInfo)
{
    m_pMonitor = pMonitor;
    m_pInfo = pInfo;
    // Without an entity, or with a module of another type, m_pBay stays null: the view still works
    // as a window but receives no cars, and the return value is 0 all the same.
    m_pBay =
        pEntity ? dynamic_cast<RWSdk::IRWSDKBay*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_BAY)) : nullptr;
    if (m_pBay)
        m_pBay->AddCallbackInfo(&QANPRForEntrance::SdkCallback, this);
    return 0;
}

void QANPRForEntrance::UnInit()
{
    // Returns only once no call into this view runs any more.
    if (m_pBay)
        m_pBay->DelCallbackInfo(&QANPRForEntrance::SdkCallback, this);
    m_pBay = nullptr;
    m_pInfo = nullptr;
    m_pMonitor = nullptr;
}

QString QANPRForEntrance::ChannelId() const
{
    // Returns a copy made under the lock, so no reference to the guarded string leaves this
    // method.
    std::lock_guard<std::mutex> guard(m_idLock);
    return QString::fromStdString(m_strChannelId);
}

void QANPRForEntrance::ShowMessage(const QString& strText)
{
    // Recorded along with the label's text so that PictureMessage() reports what is on screen;
    // OnPictureFetched clears it when an image takes over.
    m_strMessage = strText;
    m_pPicture->setPixmap(QPixmap());
    m_pPicture->setText(strText);
}

void QANPRForEntrance::SetBayChannel(const char* pszChannelId)
{
    // A null or empty id is ignored and the current channel stays.
    if (!pszChannelId || !*pszChannelId)
        return;
    {
        // The lock covers just the assignment, since SdkCallback compares against this string; the
        // lookups below run without holding up the SDK's thread.
        std::lock_guard<std::mutex> guard(m_idLock);
        m_strChannelId = pszChannelId;
    }
    EncChannelInfo channel;
    // The checks run from the channel record to its type and then the device state, and the first
    // one that fails leaves its message in the picture area.
    if (!m_pInfo || m_pInfo->GetBayChannelInfo(pszChannelId, channel) != 0) {
        ShowMessage(tr("No Right"));
        return;
    }
    if (channel.m_nChannelType != 2 && channel.m_nChannelType != 3) {
        ShowMessage(tr("No Right"));
        return;
    }
    m_pLabel->setText(QString::fromStdString(channel.m_strName));
    setWindowTitle(QString::fromStdString(channel.m_strName));
    DeviceInfo device;
    const bool bDevice = m_pInfo->GetDeviceInfo(channel.m_strDevId.c_str(), device) == 0;
    // The status in the device record is the starting value and the fallback. If the record says 1
    // and GetDeviceState succeeds with 2, the device counts as offline; if that call fails, the 1
    // is put back, whatever the call may have written into nState.
    int nState = bDevice ? device.m_nStatus : 0;
    if (m_pInfo->GetDeviceState(channel.m_strDevId.c_str(), nState) != 0 && bDevice)
        nState = device.m_nStatus;
    if (nState == 0 || nState == 2) {
        ShowMessage(tr("Device is offline"));
        return;
    }
    // Keeps the low 32 bits, which include kBayRight: 0x100002000 becomes 0x2000 and passes the
    // test below.
    m_nRights = int(channel.m_nRights & 0xFFFFFFFFu);
    if ((m_nRights & kBayRight) == 0)
        ShowMessage(tr("No Right"));
    else
        ShowMessage(tr("Waiting for cars..."));
}

// Runs on the SDK's thread, so it must not touch widgets or the model. pUser is the view given to
// AddCallbackInfo, and UnInit has to remove that same pair of function and pointer.
int QANPRForEntrance::SdkCallback(int, RWSdk::RWSDKCBMessage* pMsg, void* pUser)
{
    auto* pView = static_cast<QANPRForEntrance*>(pUser);
    if (!pMsg || !pView || pMsg->m_nTypeId != RWSdk::RWSDK_CMD_BAY_CAR_INFO_NOTIFY)
        return 0;
    // The type id is checked first, and the cast then confirms the object's real class before its
    // fields are read.
    auto* pIn = dynamic_cast<RWSdk::BayCarInfoNotifyMsg*>(pMsg);
    if (!pIn)
        return 0;
    {
        // SetBayChannel may replace the id at the same moment. Cars of other channels are dropped
        // here, before anything is copied.
        std::lock_guard<std::mutex> guard(pView->m_idLock);
        if (BoundedStd(pIn->m_szChannel, sizeof pIn->m_szChannel) != pView->m_strChannelId)
            return 0;
    }
    // Copies the fields into an object of its own, so the queued signal holds no pointer into pMsg
    // once this call returns.
    auto notice = QSharedPointer<QBayCarNotice>::create();
    notice->strChannel = Bounded(pIn->m_szChannel, sizeof pIn->m_szChannel);
    notice->strPlate = Bounded(pIn->m_szPlateNumber, sizeof pIn->m_szPlateNumber);
    notice->nCarNoType = pIn->m_nCarNoType;
    notice->nLicenType = pIn->m_nLicenType;
    notice->nCarColor = pIn->m_nCarColor;
    notice->nCarType = pIn->m_nCarType;
    notice->nCarDirect = pIn->m_nCarDirect;
    notice->nCarLogo = pIn->m_nCarLogo;
    notice->nCapTime = pIn->m_nCapTime;
    notice->nAlarmType = pIn->m_nAlarmType;
    notice->strOwnerName = Bounded(pIn->m_szOwnerName, sizeof pIn->m_szOwnerName);
    notice->strOwnerTel = Bounded(pIn->m_szOwnerTel, sizeof pIn->m_szOwnerTel);
    for (int i = 0; i < 3; ++i)
        notice->strCarImgUrl[i] = Bounded(pIn->m_szCarImgUrl[i], sizeof pIn->m_szCarImgUrl[i]);
    notice->strPtsIp = BoundedStd(pIn->m_szPtsIp, sizeof pIn->m_szPtsIp);
    notice->strPtsIpY = BoundedStd(pIn->m_szPtsIpY, sizeof pIn->m_szPtsIpY);
    notice->nPicPort = pIn->m_nPicPort;
    notice->nPicPortY = pIn->m_nPicPortY;
    emit pView->sgnBayCarInfoNotify(notice);
    return 0;
}

QString QANPRForEntrance::PicturePath(const QBayCarNotice& notice)
{
    // The platform puts four characters of its own before the path.
    return notice.strCarImgUrl[0].mid(4);
}

// Gives an empty URL when there is no usable host, the bare server address when the path is
// missing or rejected, and otherwise the full address. Callers pair each address with its own port
// from the notice.
QUrl QANPRForEntrance::BuildUrl(const QBayCarNotice& notice, const std::string& strIp, int nPort)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QString::fromStdString(strIp));
    // A port outside 1 to 65535 is left out, because setPort would make the URL invalid above that
    // range; HTTP's default port then applies.
    if (nPort > 0 && nPort < 65536)
        url.setPort(nPort);
    if (strIp.empty() || !url.isValid())
        return QUrl();
    const QString strPath = PicturePath(notice);
    if (strPath.isEmpty())
        return url;
    // The path stays on the server that answered: anything naming another
    // host, or no path at all, gives the server's root.
    const QUrl rel(strPath, QUrl::TolerantMode);
    // The leading slash alone is not enough: "//other/a.jpg" has one too, yet parses with the host
    // "other" and is therefore rejected.
    if (!rel.isValid() || !rel.isRelative() || !rel.host().isEmpty() || !strPath.startsWith(QLatin1Char('/')))
        return url;
    // Path and query are set apart, as setPath would encode a "?" into the path: "/a/1.jpg?x=1"
    // splits into "/a/1.jpg" and "x=1". Tolerant mode keeps existing escapes; the default decoded
    // mode would turn "%20" into "%2520".
    url.setPath(rel.path(QUrl::FullyEncoded), QUrl::TolerantMode);
    url.setQuery(rel.query(QUrl::FullyEncoded), QUrl::TolerantMode);
    return url;
}

void QANPRForEntrance::OnBayCarInfoNotify(GXM::QBayCarNoticePtr notice)
{
    // The right is checked on the GUI thread, where SetBayChannel also writes m_nRights, so it
    // needs no lock.
    if (!notice || (m_nRights & kBayRight) == 0)
        return;
    // Removing the oldest row before appending keeps the table at kMaxRows at most. With 100 rows,
    // row 0 goes and the new car becomes row 99.
    if (m_pModel->rowCount() >= kMaxRows)
        m_pModel->removeRow(0);
    QString strCarType;
    if (notice->nAlarmType == 1)
        strCarType = tr("内部车");
    else if (notice->nAlarmType == 2)
        strCarType = tr("外部车");
    const QString strTime = QNoDstDateTime::fromTime_t(uint32_t(notice->nCapTime))
                                .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // The position of each cell is its Column value. The last one, the URL, starts empty and is
    // filled by SetRowUrl once a server is known.
    const QList<QStandardItem*> row = {Cell(notice->strPlate),
                                       Cell(notice->strOwnerName),
                                       Cell(notice->strOwnerTel),
                                       Cell(strCarType),
                                       Cell(strTime),
                                       Cell(notice->strChannel),
                                       Cell(QString::number(notice->nLicenType)),
                                       Cell(QString::number(notice->nCarDirect)),
                                       Cell(QString())};
    m_pModel->appendRow(row);
    const int nRow = m_pModel->rowCount() - 1;
    m_pTable->selectRow(nRow);
    // A probe can outlast several new cars, and removed rows shift the numbers; the persistent
    // index follows its row and turns invalid if that row is removed.
    ResolvePicture(QPersistentModelIndex(m_pModel->index(nRow, ColUrl)), notice);
}

// Picks the address for one car's picture. A server that has answered before is used at once, the
// notice's first address ahead of its second; otherwise the car waits for a probe, unless one
// failed less than kRetryProbeMs (30 seconds) ago.
void QANPRForEntrance::ResolvePicture(const QPersistentModelIndex& row, const QBayCarNoticePtr& notice)
{
    if (m_servers.count(notice->strPtsIp)) {
        SetRowUrl(row, BuildUrl(*notice, notice->strPtsIp, notice->nPicPort), true);
        return;
    }
    if (m_servers.count(notice->strPtsIpY)) {
        SetRowUrl(row, BuildUrl(*notice, notice->strPtsIpY, notice->nPicPortY), true);
        return;
    }
    // A probe that found nothing a moment ago is not run again for every car.
    if (m_sinceFailedProbe.isValid() && m_sinceFailedProbe.elapsed() < kRetryProbeMs) {
        // With no server known, the row gets the first address without path or query, and the
        // fetch is still tried with it.
        SetRowUrl(row,
                  BuildUrl(*notice, notice->strPtsIp, notice->nPicPort)
                      .adjusted(QUrl::RemovePath | QUrl::RemoveQuery),
                  true);
        return;
    }
    // Queued before the check below, so that cars arriving during a probe share its result instead
    // of starting another.
    m_pending.push_back({row, notice});
    if (m_bProbing)
        return;
    m_bProbing = true;
    // The connect test blocks for up to its time-out, so it runs off the GUI thread.
    std::vector<wbl::RemoteAddrStat> addrs(2);
    // The order matters: the first address is listed first, and OnProbeDone takes the first that
    // answered.
    wbl::DStr::strcpy_x(addrs[0].szIp, sizeof addrs[0].szIp, notice->strPtsIp.c_str());
    addrs[0].nPort = notice->nPicPort;
    wbl::DStr::strcpy_x(addrs[1].szIp, sizeof addrs[1].szIp, notice->strPtsIpY.c_str());
    addrs[1].nPort = notice->nPicPortY;
    // The view may be deleted during the probe. The worker merely carries this pointer; it is
    // tested and used in the inner call, on the GUI thread.
    QPointer<QANPRForEntrance> self(this);
    // The task owns its copy of the addresses, and mutable lets CheckTcpConnect work on that copy,
    // whose bReachable marks are read afterwards.
    QThreadPool::globalInstance()->start(QRunnable::create([self, addrs]() mutable {
        std::vector<std::pair<std::string, int>> answered;
        if (wbl::DNetUtil::CheckTcpConnect(addrs, kProbeTimeoutMs) > 0)
            for (const auto& a : addrs)
                if (a.bReachable)
                    answered.emplace_back(a.szIp, a.nPort);
        // Posted to the application object rather than the view, which may no longer exist when
        // the probe ends.
        QMetaObject::invokeMethod(
            qApp,
            [self, answered] {
                if (self)
                    self->OnProbeDone(answered);
            },
            Qt::QueuedConnection);
    }));
}

void QANPRForEntrance::OnProbeDone(const std::vector<std::pair<std::string, int>>& answered)
{
    // Cleared first, so the next car with unknown servers can start a probe of its own.
    m_bProbing = false;
    if (answered.empty())
        m_sinceFailedProbe.start();
    else {
        // When both addresses answered, just the first is remembered. Entries are not removed
        // later, so a known server is not probed again while the view lives.
        m_servers[answered.front().first] = answered.front().second;
        m_sinceFailedProbe.invalidate();
    }
    std::vector<Pending> pending;
    // Takes the whole waiting list and leaves m_pending empty for cars that come later.
    pending.swap(m_pending);
    for (size_t i = 0; i < pending.size(); ++i) {
        const QBayCarNotice& n = *pending[i].notice;
        QUrl url;
        if (m_servers.count(n.strPtsIp))
            url = BuildUrl(n, n.strPtsIp, n.nPicPort);
        else if (m_servers.count(n.strPtsIpY))
            url = BuildUrl(n, n.strPtsIpY, n.nPicPortY);
        else
            url = BuildUrl(n, n.strPtsIp, n.nPicPort).adjusted(QUrl::RemovePath | QUrl::RemoveQuery);
        // Each waiting row gets its URL, but the picture is fetched just for the newest car: of
        // three waiting, the one with i = 2.
        SetRowUrl(pending[i].row, url, i + 1 == pending.size());
    }
}

void QANPRForEntrance::SetRowUrl(const QPersistentModelIndex& row, const QUrl& url, bool bShow)
{
    // The row may have been removed while the car waited. The picture is still fetched when asked
    // for, since it does not depend on the row.
    if (row.isValid())
        m_pModel->setData(row, url.toString(QUrl::FullyEncoded));
    if (bShow)
        FetchPicture(url);
}

void QANPRForEntrance::FetchPicture(const QUrl& url)
{
    if (m_pReply) {
        QNetworkReply* pOld = m_pReply;
        // Must be cleared before abort(), which emits finished() at once: OnPictureFetched then
        // sees a reply that is no longer current and leaves the display alone.
        m_pReply = nullptr;
        pOld->abort();
        pOld->deleteLater();
    }
    m_pictureUrl = url;
    if (!url.isValid() || url.scheme() != QLatin1String("http")) {
        ShowMessage(tr("The car's picture has no address"));
        return;
    }
    QNetworkRequest request(url);
    // Redirects are not followed, so the request stays with the server chosen in BuildUrl.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* pReply = m_pNet->get(request);
    m_pReply = pReply;
    connect(pReply, &QNetworkReply::downloadProgress, this, [this, pReply](qint64 nReceived, qint64 nTotal) {
        // nTotal is -1 while the size is unknown, so the received count is checked as well. The
        // abort ends in finished() with an error, and OnPictureFetched then shows its failure
        // message.
        if (pReply == m_pReply && (nReceived > kMaxPictureBytes || nTotal > kMaxPictureBytes))
            pReply->abort();
    });
    connect(pReply, &QNetworkReply::finished, this, [this, pReply] { OnPictureFetched(pReply); });
}

void QANPRForEntrance::OnPictureFetched(QNetworkReply* pReply)
{
    // Comes before the check for the current reply, so that replaced replies are released too.
    pReply->deleteLater();
    if (pReply != m_pReply)
        return;
    m_pReply = nullptr;
    // An error or an oversized body becomes an empty array, which leaves the image null; network
    // failures and undecodable data thus end in the same message.
    const QByteArray bytes =
        pReply->error() == QNetworkReply::NoError && pReply->bytesAvailable() <= kMaxPictureBytes
            ? pReply->readAll()
            : QByteArray();
    QImage image;
    if (!bytes.isEmpty())
        image.loadFromData(bytes);
    if (image.isNull()) {
        ShowMessage(tr("The car's picture could not be loaded"));
        return;
    }
    m_strMessage.clear();
    m_pPicture->setText(QString());
    m_pPicture->setPixmap(QPixmap::fromImage(image));
}

void QANPRForEntrance::OnListDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int r = index.row();
    // Reads by column from the model, so hidden columns work whichever visible cell was clicked.
    auto text = [this, r](int c) { return m_pModel->data(m_pModel->index(r, c)).toString(); };
    // The row's own picture comes back into view.
    const QUrl url(text(ColUrl), QUrl::StrictMode);
    // A row still waiting for its server has an empty URL; the current picture then stays, while
    // the details are reported below regardless.
    if (url.isValid() && !url.isEmpty())
        FetchPicture(url);
    emit sgnNotifyCarDetailInfo(text(ColPlate), text(ColColor).toInt(), text(ColChannel),
                                text(ColDirect).toInt(), text(ColCapTime), text(ColUrl));
}

void QANPRForEntrance::OnBtnClose()
{
    // Deletion on close is deferred to the event loop, so the object still exists for UnInit and
    // for the signal.
    close();
    UnInit();
    emit sgnWndClose();
}

void QANPRForEntrance::keyPressEvent(QKeyEvent* pEvent)
{
    // The view stays open until its close button is used.
    if (pEvent->key() == Qt::Key_Escape) {
        // Accepting the event ends its handling here; passed on, Escape would reach the base
        // dialog, while other keys do go there.
        pEvent->accept();
        return;
    }
    QBmpDialog::keyPressEvent(pEvent);
}

}  // namespace GXM
