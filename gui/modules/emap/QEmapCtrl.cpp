/*
 * Hosts the e-map web page in a widget and links it with the platform's components. Page commands
 * enter at OnWebCall, are parsed in MainCall and run as signals wired in the constructor; events
 * go out through CallPage, which drops them while the widget is disabled. Notices of the SDK and
 * the components are copied or queued so that their handlers run in the widget's thread.
 * InitComponents comes first; the page then loads as soon as both the server's address and a
 * widget size are there. Release takes the registrations back and nulls the component pointers,
 * which is why handlers test them.
 */
#include "gui/modules/emap/QEmapCtrl.h"

#include "gui/modules/emap/EmapStates.h"

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GeneralRightMsg.h"
#include "Src/msg/OrgChangeMsg.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/components/IPtzComponent.h"
#include "client/components/ITVMatrixTaskComponent.h"
#include "client/components/TVMatrixRecords.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "client/data/Login/IClientInitComponent.h"
#include "client/media/IPlaybackComponent.h"
#include "client/media/IRealStreamComponent.h"
#include "client/media/IRenderComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QEmapTVMatrixWnd.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/listeners/QAlarmListener.h"
#include "gui/common/listeners/QDeviceInfoListener.h"
#include "gui/common/listeners/QMatrixTaskListener.h"
#include "gui/common/playwnd/QPlayBackListener.h"
#include "gui/common/popupplay/QPlaybackCommonCtrl.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "wbl/doc/pugi.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/str/DStr.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <cstdlib>

namespace GXM {

// The buttons count as shown unless the file says otherwise: a missing or unreadable file, or one
// without BaseSettingInfo/PtzBtnShow, gives true. The value goes through atoi, so "2" shows them,
// while "0", an empty element or a word hides them.
bool QEmapCtrl::ReadPtzBtnShow(const QString& strConfigXml)
{
    wbl::pugi::xml_document doc;
    if (!QFileInfo(strConfigXml).isFile() || !doc.load_file(QFile::encodeName(strConfigXml).constData()))
        return true;
    const wbl::pugi::xml_node value = doc.child("BaseSettingInfo").child("PtzBtnShow");
    return !value || std::atoi(value.child_value()) != 0;
}

QEmapCtrl::QEmapCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QEmapCtrl"));
    resize(600, 400);
    setWindowTitle(tr("QEmapCtrl"));
    m_bPtzBtnShow = ReadPtzBtnShow(QAppPaths::ConfigFile(QStringLiteral("Config.xml")));
    m_pWeb = new QWebHost(this);
    m_pWeb->AddLinster(this);
    connect(m_pWeb, &QWebHost::sgnLoadFinished, this, &QEmapCtrl::OnLoadFinished);
    // Over the map while there is no page: what is awaited or went wrong.
    m_pStatus = new QWidget(this);
    m_pStatus->setObjectName(QStringLiteral("EmapStatus"));
    m_pStatus->setAttribute(Qt::WA_StyledBackground);
    m_pStatus->setStyleSheet(
        QStringLiteral("QWidget#EmapStatus{background:#1e1f22;}"
                       "QLabel{color:#e6e6e6;font-size:12pt;}"));
    auto* pStatusLayout = new QVBoxLayout(m_pStatus);
    pStatusLayout->addStretch(1);
    m_pStatusText = new QLabel(m_pStatus);
    m_pStatusText->setObjectName(QStringLiteral("EmapStatusText"));
    // The status text can contain the address the platform sent, so it is shown as plain text;
    // otherwise Qt could take parts of it for markup.
    m_pStatusText->setTextFormat(Qt::PlainText);
    m_pStatusText->setAlignment(Qt::AlignCenter);
    m_pStatusText->setWordWrap(true);
    pStatusLayout->addWidget(m_pStatusText);
    m_pReload = new QPushButton(tr("Reload"), m_pStatus);
    m_pReload->setObjectName(QStringLiteral("BTN_RELOAD"));
    pStatusLayout->addWidget(m_pReload, 0, Qt::AlignHCenter);
    pStatusLayout->addStretch(1);
    connect(m_pReload, &QPushButton::clicked, this, [this] { ReloadEmapPage(); });
    // ShowStatus uses the web host, the status layer, its label and the reload button, so this
    // first call has to come after all four are made.
    ShowStatus(tr("Waiting for the address of the e-map server from the platform..."), false);
    // A queued connection stores its arguments in an event, which Qt can do only for a registered
    // type. Without this line the SDK's messages would not reach OnRWSdkNotify.
    qRegisterMetaType<GXM::RWSdkMessagePtr>("GXM::RWSdkMessagePtr");
    connect(this, &QEmapCtrl::sgnRWSDKNotify, this, &QEmapCtrl::OnRWSdkNotify, Qt::QueuedConnection);
    connect(this, &QEmapCtrl::sgnAlarmhostChannelStatus, this, &QEmapCtrl::SendAlarmhostChannelStatus);
    connect(this, &QEmapCtrl::sgnDoorChannelStatus, this, &QEmapCtrl::SendDoorChannelStatus);
    connect(this, &QEmapCtrl::sgnNVRChannelStatus, this, &QEmapCtrl::SendNVRChannelStatus);
    // The page's commands reach their handlers while the command runs; a
    // state asked for comes later, from the event loop.
    connect(this, &QEmapCtrl::SgnInitComplete, this, &QEmapCtrl::OnInitComplete);
    // These connections must stay direct. MainCall passes a pointer into a vector of its own that
    // is gone once the command has run, so a queued slot would read freed memory.
    connect(this, &QEmapCtrl::SgnOpenVideo, this, &QEmapCtrl::OnOpenVideo);
    connect(this, &QEmapCtrl::SgnCloseAllVideo, this, &QEmapCtrl::OnCloseAllVideo);
    connect(this, QOverload<>::of(&QEmapCtrl::SgnOpenPicture), this, &QEmapCtrl::OnOpenPicture);
    connect(this, &QEmapCtrl::SgnCloseAllPicture, this, &QEmapCtrl::OnCloseAllPicture);
    connect(this, &QEmapCtrl::SgnOpenRecord, this, &QEmapCtrl::OnOpenRecord);
    connect(this, &QEmapCtrl::SgnCloseAllRecord, this, &QEmapCtrl::OnCloseAllRecord);
    connect(this, &QEmapCtrl::SgnToScreen, this, &QEmapCtrl::OnToScreen);
    connect(this, &QEmapCtrl::SgnRunPreTask, this, &QEmapCtrl::OnRunPreTask);
    connect(this, &QEmapCtrl::SgnCloseVideo, this, &QEmapCtrl::OnCloseVideo);
    // Emitted from the alarm component's thread. The default connection type compares the emitting
    // thread with the receiver's and queues the call, so the handler runs in the widget's thread.
    connect(this, &QEmapCtrl::sgnAlarmNotify, this, &QEmapCtrl::OnEmapAlarmNotify);
    connect(this, &QEmapCtrl::SgnOperatorDoorCtrl, this, &QEmapCtrl::OnOperatorDoorCtrl);
    connect(this, &QEmapCtrl::SgnOperatorAlarmHost, this, &QEmapCtrl::OnOperatorAlarmHost);
    connect(this, &QEmapCtrl::sgnOpenLinkVideo, this, &QEmapCtrl::OnOpenLinkVideo);
    connect(this, &QEmapCtrl::sgnStatusChanged, this, &QEmapCtrl::ChangeDevStatus, Qt::QueuedConnection);
    connect(this, &QEmapCtrl::sgnOperatingLockRecord, this, &QEmapCtrl::OnOperatingLockRecord);
    connect(this, &QEmapCtrl::sgnTVWallListNotify, this, &QEmapCtrl::OnTVWallListNotify);
}

QEmapCtrl::~QEmapCtrl()
{
    // Runs while the child widgets still exist, because QObject deletes children only after this
    // body. Release needs the web host and the popups alive.
    Release();
}

// Returns -1 for a null component, with nothing stored, and -3 when the SDK's general module is
// not there. In the second case the listeners are already registered and stay so until Release. A
// query object that cannot be set up is no failure here: it only leaves m_bQuerying false.
int QEmapCtrl::InitComponents(RWSdk::IRWSDKEntity* pEntity, IClientInitComponent* pLogin,
                              IDeviceInfoComponent* pInfo, IRealStreamComponent* pStream,
                              IRenderComponent* pRender, IAlarmAnalyse* pAlarm)
{
    if (!pEntity || !pLogin || !pInfo || !pStream || !pRender || !pAlarm)
        return -1;
    m_pEntity = pEntity;
    m_pLogin = pLogin;
    m_pInfo = pInfo;
    m_pStream = pStream;
    m_pRender = pRender;
    m_pAlarm = pAlarm;

    m_pAlarmListener = new QAlarmListener(this);
    m_pAlarm->AddListener(m_pAlarmListener);
    connect(m_pAlarmListener, &QAlarmListener::sgnGpsNotify, this, &QEmapCtrl::OnGpsAlarmNotify,
            Qt::QueuedConnection);
    // The slot is overloaded, so the full parameter list is spelled out to pick one. It has to
    // match the signal's arguments, and a change to either shows up when compiling.
    connect(m_pAlarmListener, &QAlarmListener::sgnAlarmIvsNotify, this,
            QOverload<QString, int, int, QString, QString, long long, QString, QByteArray, int, QByteArray,
                      int>::of(&QEmapCtrl::OnAlarmIvsNotify),
            Qt::QueuedConnection);
    connect(m_pAlarmListener, &QAlarmListener::sgnADSReportAlarm, this, &QEmapCtrl::OnADSReportAlarmNotify,
            Qt::QueuedConnection);
    // Linked alarms the module hears itself, so that one that comes before the page is ready is dropped
    // as it comes, not when its copy is handled.
    m_pAlarm->AddListener(this);
    m_pInfoListener = new QDeviceInfoListener(this);
    m_pInfo->AddListener(m_pInfoListener);
    connect(m_pInfoListener, &QDeviceInfoListener::SgnDevStatusChange, this, &QEmapCtrl::OnDevStatusChange,
            Qt::QueuedConnection);
    // The shell forwards no device or rights changes: the module hears them itself.
    connect(
        m_pInfoListener, &QDeviceInfoListener::SgnGrantChange, this, [this] { OnGrantChange(); },
        Qt::QueuedConnection);
    connect(
        m_pInfoListener, &QDeviceInfoListener::SgnDeviceChange, this,
        [this](int nKind, QString, QString strDevId) {
            OnDeviceChange(strDevId.toUtf8().constData(), nKind);
        },
        Qt::QueuedConnection);

    // The record popups' snapshots, taken from their cells' play ports.
    m_pSnap = new QSnapPic(this);
    m_pSnap->SetRender(pRender);

    // Kept for later: with false, OnOpenRecord still opens its popups but returns -1 instead of
    // sending a query, and Release has nothing to cancel or detach.
    m_bQuerying = m_query.SetWSdkPlayBack(pEntity) == 0;
    m_pQuerySubscriber = new QPopupQuerySubscriber(this);
    connect(m_pQuerySubscriber, &QPopupQuerySubscriber::SgnQueryInfoNotify, this,
            &QEmapCtrl::OnQueryInfoNotify, Qt::QueuedConnection);

    // The cast gives null both for a missing module and for one of another kind, so the single
    // test below covers both.
    m_pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(1));
    if (!m_pGeneral)
        return -3;
    // The callback goes in before the request, so that an answer arriving at once already has a
    // receiver. The configuration comes back through RWSdkCallback and OnRWSdkNotify, which starts
    // the page.
    m_pGeneral->AddCallbackInfo(&QEmapCtrl::RWSdkCallback, this);
    m_pGeneral->GetConfigInfo(0);
    return 0;
}

int QEmapCtrl::RWSdkCallback(int, RWSdk::RWSDKCBMessage* pMsg, void* pUser)
{
    // The SDK's thread: the SDK keeps its message, a copy of the ones the page needs is queued.
    auto* pSelf = static_cast<QEmapCtrl*>(pUser);
    if (!pSelf || !pMsg)
        return 0;
    RWSdkMessagePtr pCopy;
    if (pMsg->m_nTypeId == RWSdk::RWSDK_CMD_GET_CONFIG_INFO) {
        if (auto* pConfig = dynamic_cast<RWSdk::GetConfigInfoMsg*>(pMsg)) {
            auto pConfigCopy = std::make_shared<RWSdk::GetConfigInfoMsg>(*pConfig);
            // The copied address is closed at its last byte, so that OnRWSdkNotify can read it as
            // a C string even when the array came filled to the end.
            pConfigCopy->m_szAddr[sizeof pConfigCopy->m_szAddr - 1] = '\0';
            pCopy = pConfigCopy;
        }
    } else if (pMsg->m_nTypeId == RWSdk::RWSDK_CMD_ORG_CHANGE) {
        if (auto* pChange = dynamic_cast<RWSdk::OrgChangeMsg*>(pMsg))
            pCopy = std::make_shared<RWSdk::OrgChangeMsg>(*pChange);
    }
    // The shared pointer keeps the copy alive until the queued slot has run. Messages of other
    // kinds leave it null and are dropped here.
    if (pCopy)
        emit pSelf->sgnRWSDKNotify(pCopy);
    return 0;
}

void QEmapCtrl::OnRWSdkNotify(RWSdkMessagePtr pMsg)
{
    if (!pMsg)
        return;
    if (pMsg->m_nTypeId == RWSdk::RWSDK_CMD_ORG_CHANGE) {
        // The whole organisation was loaded again: the page reads its devices anew.
        const auto* pChange = dynamic_cast<const RWSdk::OrgChangeMsg*>(pMsg.get());
        // An empty id stands for no device in particular, and kind 2 is the "changed" method of
        // the page's devInfoChange message.
        if (pChange && pChange->m_nChangeKind == 9)
            OnDeviceChange("", 2);
        return;
    }
    const auto* pConfig = dynamic_cast<const RWSdk::GetConfigInfoMsg*>(pMsg.get());
    if (pMsg->m_nTypeId != RWSdk::RWSDK_CMD_GET_CONFIG_INFO || !pConfig || pConfig->m_nConfigType != 0 ||
        pConfig->m_nResult != 0)
        return;
    m_strEmapAddr = QString::fromUtf8(pConfig->m_szAddr);
    m_nEmapPort = pConfig->m_nPort;
    // Address and size can come in either order, and whichever comes last starts the page: this
    // handler when the widget is already laid out, otherwise resizeEvent. The address is kept so
    // that ReloadEmapPage can load it again.
    m_bConfigReceived = true;
    if (m_bLaidOut)
        SetEmapUrl(m_strEmapAddr.toUtf8().constData(), m_nEmapPort);
}

// Starts loading the page; 0 means only that loading has begun, and OnLoadFinished tells how it
// ended. Returns -1 without the login component, -2 when the login data cannot be read and -3 for
// an unusable address. These returns come before the page flags change, so they leave the page
// that is already loaded as it was.
int QEmapCtrl::SetEmapUrl(const char* pszAddress, int nPort)
{
    if (!m_pLogin)
        return -1;
    // A "test.html" the program ships stands in for the server's page; one in the working or data
    // folders, which others may write, does not.
    const QString strTestPage = QAppPaths::ProgramFile(QStringLiteral("test.html"));
    if (QFileInfo(strTestPage).isFile()) {
        WBL_LOG("Emap", wbl::DPrintLog::LEVEL_INFO,
                "warning: the e-map shows the local page %s instead of the server's",
                strTestPage.toUtf8().constData());
        const QUrl page = QUrl::fromLocalFile(strTestPage);
        // No login goes to the local page, so Logout must not send it a logOut call; that is what
        // this flag decides.
        m_bNewLoginForm = false;
        m_bPageReady = false;
        // A file has no origin the bridge could be given to: the page is told, it calls nothing.
        m_pWeb->SetAllowedOrigin(page);
        m_strPageUrl = page.toString(QUrl::FullyEncoded);
        ShowStatus(tr("Loading the e-map..."), false);
        m_pWeb->Load(page);
        return 0;
    }
    // This buffer holds the password from here on, and each way out wipes it: the failed read, the
    // unusable address and the built query. A return added in between has to do the same.
    ClientInfo info;
    InitClientInfo(info);
    if (m_pLogin->GetClientInfo(&info) != 0) {
        wbl::DStr::wipe(info.m_szPassword, sizeof info.m_szPassword);
        return -2;
    }
    const QString strVersion = QString::fromUtf8(info.m_szPlatformVersion);
    // The groups used are the three numbers after "_V". "X_V3.11.4.R.1" yields 3, 11 and 4 and
    // takes the new login form; "X_V4.2.0.R.1" fails on its second number and takes the old one. A
    // version text of another shape counts as new.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("(.*)_V(\\d+).(\\d+).(\\d+).R.(.*)")).match(strVersion);
    // Each number is tested on its own, as the server's own check does.
    const bool bNewForm =
        !match.hasMatch() ||
        (match.captured(2).toInt() >= 3 && match.captured(3).toInt() >= 11 && match.captured(4).toInt() >= 4);
    // The address has to be a bare host. A slash, question mark, hash, at sign or blank would move
    // part of it into another component of the URL, so such a text is refused and shown to the
    // operator together with the port.
    const QString strHost = QString::fromUtf8(pszAddress ? pszAddress : "").trimmed();
    if (strHost.isEmpty() || nPort <= 0 || nPort > 65535 ||
        strHost.contains(QRegularExpression("[/?#@\\s]"))) {
        wbl::DStr::wipe(info.m_szPassword, sizeof info.m_szPassword);
        ShowStatus(tr("The platform gave no usable address of the e-map server: %1")
                       .arg(strHost + QLatin1Char(':') + QString::number(nPort)),
                   true);
        return -3;
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(strHost);
    url.setPort(nPort);
    QUrlQuery query;
    // The current time in milliseconds, its low 32 bits as an unsigned number.
    const QString strTime =
        QString::number(quint32(quint64(QDateTime::currentMSecsSinceEpoch()) & 0xFFFFFFFFu));
    if (bNewForm) {
        m_strLoginName = info.m_szUserName;
        // The token is the MD5 of name, realm and password joined by colons, as 32 lower-case hex
        // digits. Name and token are kept in members because Logout sends the same pair again.
        const std::string strJoined = m_strLoginName + ":" + m_strRealm + ":" + info.m_szPassword;
        m_strLoginPass =
            QCryptographicHash::hash(QByteArray::fromStdString(strJoined), QCryptographicHash::Md5)
                .toHex()
                .toStdString();
        url.setPath(QStringLiteral("/emap"));
        query.addQueryItem(QStringLiteral("loginName"),
                           QUrl::toPercentEncoding(QString::fromStdString(m_strLoginName)));
        query.addQueryItem(QStringLiteral("loginPass"), QString::fromStdString(m_strLoginPass));
    } else {
        // The old form identifies the user by id and level. It sets no login name or token, which
        // is why Logout is tied to m_bNewLoginForm.
        url.setPath(QStringLiteral("/emap/gis/index.jsp"));
        query.addQueryItem(QStringLiteral("userId"), QString::number(info.m_nUserId));
        query.addQueryItem(QStringLiteral("userLevel"), QString::number(info.m_nUserLevel));
    }
    wbl::DStr::wipe(info.m_szPassword, sizeof info.m_szPassword);
    query.addQueryItem(QStringLiteral("time"), strTime);
    url.setQuery(query);
    m_bNewLoginForm = bNewForm;
    // The new page has to send initComplete before alarms, positions and wall lists go to it;
    // until then those handlers drop what arrives.
    m_bPageReady = false;
    // An origin is scheme, host and port only, so the path and the query with the login are left
    // out. It is set before Load, to be in place when the page starts running.
    QUrl origin;
    origin.setScheme(url.scheme());
    origin.setHost(url.host());
    origin.setPort(nPort);
    m_pWeb->SetAllowedOrigin(origin);
    m_strPageUrl = url.toString(QUrl::FullyEncoded);
    // The address as loaded, the token's value left out.
    QUrlQuery logged;
    for (const auto& item : query.queryItems(QUrl::FullyEncoded))
        logged.addQueryItem(item.first,
                            item.first == QLatin1String("loginPass") ? QStringLiteral("") : item.second);
    QUrl loggedUrl(url);
    loggedUrl.setQuery(logged);
    WBL_LOG("Emap", wbl::DPrintLog::LEVEL_INFO, "e-map page %s",
            loggedUrl.toString(QUrl::FullyEncoded).toUtf8().constData());
    ShowStatus(tr("Loading the e-map..."), false);
    m_pWeb->Load(url);
    return 0;
}

// An empty text hides the layer and uncovers the map. Without a web view the layer stays, showing
// the web host's own text in place of the given one. The layer and the web view are siblings, so
// raise keeps the layer on top.
void QEmapCtrl::ShowStatus(const QString& strText, bool bReload)
{
    // Without a web view there is no map to wait for or reload.
    const bool bNoView = m_pWeb->View() == nullptr;
    m_pStatusText->setText(bNoView ? QWebHost::MissingViewText() : strText);
    m_pReload->setVisible(bReload && !bNoView);
    m_pStatus->setVisible(bNoView || !strText.isEmpty());
    m_pStatus->raise();
}

QString QEmapCtrl::StatusText() const
{
    // isVisibleTo asks whether the layer would show if this widget did, so the text can also be
    // read while the whole module is hidden.
    return m_pStatus->isVisibleTo(this) ? m_pStatusText->text() : QString();
}

void QEmapCtrl::OnLoadFinished(bool bOk)
{
    // A load that ends after Disable must not replace or hide the message about the lost
    // connection.
    if (!m_bEnabled)
        return;
    if (bOk)
        ShowStatus(QString(), false);
    else
        ShowStatus(tr("The e-map page did not load. Check the address of the e-map server or the network."),
                   true);
}

// Returns -1 until the platform has sent an address once, and after that whatever SetEmapUrl
// returns. The login is read again on each reload, so a changed user is taken over.
int QEmapCtrl::ReloadEmapPage()
{
    if (!m_bConfigReceived)
        return -1;
    return SetEmapUrl(m_strEmapAddr.toUtf8().constData(), m_nEmapPort);
}

// Has an effect only after a page was loaded with the new login form, since only that one carries
// a name and token to give back. While the widget is disabled, CallPage drops the message.
void QEmapCtrl::Logout()
{
    if (!m_bNewLoginForm)
        return;
    WBL_LOG("Emap", wbl::DPrintLog::LEVEL_INFO, "e-map page: %s logs out", m_strLoginName.c_str());
    CallPage(QStringLiteral("logOut"), EmapPageText::LogoutMessage(m_strLoginName, m_strLoginPass));
}

// Closes what the page opened and logs it out, but leaves listeners and components in place. The
// widget can go on working afterwards, which it cannot after Release.
void QEmapCtrl::CloseAll()
{
    OnCloseAllRecord();
    OnCloseAllVideo();
    Logout();
}

// Null pointers become empty strings. An empty method matches no command and ends in the log line
// of MainCall, whose result is not passed on to the page.
int QEmapCtrl::OnWebCall(const char* pszMethod, const char* pszParams)
{
    MainCall(QString::fromUtf8(pszMethod ? pszMethod : ""), QString::fromUtf8(pszParams ? pszParams : ""));
    return 0;
}

// The command names, spellings such as "openVedio" included, are the page's and have to match
// exactly. When the argument cannot be parsed, the command does nothing. Items live in vectors
// local to their branch, so slots must take what they need before they return.
int QEmapCtrl::MainCall(const QString& strMethod, const QString& strParams)
{
    // The page's commands run whatever the connection state; only what goes back to the page waits
    // for the platform.
    if (strMethod == QLatin1String("initComplete")) {
        emit SgnInitComplete();
    } else if (strMethod == QLatin1String("getDeviceState")) {
        std::vector<EMapStateAsk> asks;
        if (EmapPageText::ParseStateAsks(strParams, asks))
            for (const EMapStateAsk& ask : asks)
                emit sgnStatusChanged(ask.nType, ask.strId);
    } else if (strMethod == QLatin1String("openVedio")) {
        std::vector<EMapOpenVideo> items;
        if (EmapPageText::ParseOpenVideo(strParams, items))
            emit SgnOpenVideo(items.data(), int(items.size()));
    } else if (strMethod == QLatin1String("closeAllVedio")) {
        emit SgnCloseAllVideo();
    } else if (strMethod == QLatin1String("openPicture")) {
        std::vector<EMapOpenVideo> items;
        if (EmapPageText::ParseOpenVideo(strParams, items)) {
            // Two signals of one name: the first, without arguments, is wired to OnOpenPicture in
            // the constructor; the second carries the items for whoever connects to it.
            emit SgnOpenPicture();
            emit SgnOpenPicture(items.data(), int(items.size()));
        }
    } else if (strMethod == QLatin1String("closeAllPicture")) {
        emit SgnCloseAllPicture();
    } else if (strMethod == QLatin1String("openRecord")) {
        std::vector<EMapOpenRecord> items;
        if (EmapPageText::ParseOpenRecord(strParams, items))
            emit SgnOpenRecord(items.data(), int(items.size()));
    } else if (strMethod == QLatin1String("closeAllRecord")) {
        emit SgnCloseAllRecord();
    } else if (strMethod == QLatin1String("toScreen")) {
        emit SgnToScreen();
    } else if (strMethod == QLatin1String("runPreTask")) {
        std::vector<EMapRunPreTask> items;
        if (EmapPageText::ParseRunPreTask(strParams, items))
            emit SgnRunPreTask(items.data(), int(items.size()));
    } else if (strMethod == QLatin1String("closeVedio")) {
        std::vector<EMapCloseVideo> items;
        if (EmapPageText::ParseCloseVideo(strParams, items))
            emit SgnCloseVideo(items.data(), int(items.size()));
    } else if (strMethod == QLatin1String("changeDoorState")) {
        std::vector<DoorCtrlMsg> items;
        if (EmapPageText::ParseDoorCtrl(strParams, items))
            emit SgnOperatorDoorCtrl(items.data(), int(items.size()));
    } else if (strMethod == QLatin1String("changeAHostState")) {
        std::vector<AlarmHostMsg> items;
        if (EmapPageText::ParseAlarmHost(strParams, items))
            emit SgnOperatorAlarmHost(items.data(), int(items.size()));
    } else if (strMethod == QLatin1String("OnOpenLinkVideo")) {
        std::vector<EMapOpenVideo> items;
        if (EmapPageText::ParseOpenVideo(strParams, items))
            emit sgnOpenLinkVideo(items.data(), int(items.size()));
    } else if (strMethod == QLatin1String("lockPtz") || strMethod == QLatin1String("unlockPtz")) {
        const bool bLock = strMethod == QLatin1String("lockPtz");
        WBL_LOG("Emap", wbl::DPrintLog::LEVEL_INFO, bLock ? "Lock All Camera" : "Unlock All Camera");
        LockPtz({QStringLiteral("all")}, bLock ? 4 : 3);
    } else if (strMethod == QLatin1String("lockLinePtz") || strMethod == QLatin1String("unlockLinePtz")) {
        QStringList cameras;
        if (EmapPageText::ParseIdList(strParams, cameras))
            LockPtz(cameras, strMethod == QLatin1String("lockLinePtz") ? 1 : 2);
    } else if (strMethod == QLatin1String("setChannelBindTV")) {
        int nOperateType = 0;
        QStringList channels;
        if (EmapPageText::ParseBindTV(strParams, nOperateType, channels)) {
            // The window comes up for whatever operate type was sent, while the channels are
            // handed over only for type 1. ShowTVMatrixWnd makes no window when a component is
            // absent, so the pointer is tested again afterwards.
            if (m_pTVMatrixWnd == nullptr || !m_pTVMatrixWnd->isVisible())
                ShowTVMatrixWnd();
            if (nOperateType == 1 && m_pTVMatrixWnd != nullptr) {
                std::vector<std::string> ids;
                for (const QString& strId : channels)
                    ids.push_back(strId.toStdString());
                m_pTVMatrixWnd->ShowTVWall(ids);
            }
        }
    } else if (strMethod == QLatin1String("OperatingRecordLock")) {
        EMapOperatorLockRecord record;
        if (EmapPageText::ParseLockRecord(strParams, record))
            emit sgnOperatingLockRecord(&record, 1);
    } else {
        WBL_LOG("Emap", wbl::DPrintLog::LEVEL_INFO, "page command %s is not served",
                strMethod.toUtf8().constData());
    }
    return -1;
}

int QEmapCtrl::OnInitComplete()
{
    // The two flags part ways later: SetEmapUrl and Disable clear m_bPageReady, while
    // m_bPageWasReady stays set, so that open popups still hear of device changes during a reload.
    m_bPageReady = true;
    m_bPageWasReady = true;
    // The burst of a large site goes in a few scripts, not a script per batch.
    EmapPageText::PageCallBatch batch([this](const QString& strScript) {
        // The batch goes to the web host without passing CallPage, so the test for the disabled
        // state is made here.
        if (m_bEnabled)
            m_pWeb->CallJavaScritp(strScript);
    });
    // SendAll finishes within this statement, so the sink may hold the batch by reference. Several
    // channel lists can share a script: 130 calls go out as scripts of 64, 64 and 2.
    EmapStates(m_pInfo, [&batch](const QString& strFunction, const std::string& strText) {
        batch.Add(strFunction, strText);
    }).SendAll();
    // Without this, the rest of the batch would run only in its destructor, after the wall list
    // below had gone out.
    batch.Flush();
    emit sgnTVWallListNotify();
    return 0;
}

int QEmapCtrl::OnRunPreTask(EMapRunPreTask* pItems, int nCount)
{
    // Only remembers the presets by channel id; no camera is moved here. A null array is taken as
    // an empty one.
    for (int i = 0; pItems && i < nCount; ++i)
        m_presets.insert(pItems[i].strChannelId, pItems[i]);
    return 0;
}

int QEmapCtrl::OnOperatorDoorCtrl(DoorCtrlMsg* pItems, int nCount)
{
    // The module does not work doors itself: each item is sent on as a signal with its values
    // unchanged, for the door module to act on.
    for (int i = 0; pItems && i < nCount; ++i)
        emit sgnDoorOperate(pItems[i].strDevId, pItems[i].nCmdType, pItems[i].nStart, pItems[i].nEnd);
    return 0;
}

int QEmapCtrl::OnSendMessToMap(int nCode)
{
    // The code goes as decimal text, so 27 reaches the page as downKeyHandle('27').
    CallPage(QStringLiteral("downKeyHandle"), std::to_string(nCode));
    return 0;
}

// The one gate for single calls: while disabled they are dropped, not kept for later. It does not
// test whether the page is ready, so a caller for which that matters tests m_bPageReady itself.
// PageCall quotes the text, so callers hand it over unescaped.
void QEmapCtrl::CallPage(const QString& strFunction, const std::string& strText)
{
    if (!m_bEnabled)
        return;
    m_pWeb->CallJavaScritp(EmapPageText::PageCall(strFunction, QString::fromStdString(strText)));
}

int QEmapCtrl::StateOf(const QString& strId, int nType)
{
    return States().StateOf(strId.toStdString(), nType);
}

EmapStates QEmapCtrl::States()
{
    // Built anew for each use, with the component pointer of that moment. A stored object would
    // still hold the old pointer after Release has set m_pInfo to null.
    return EmapStates(m_pInfo, [this](const QString& strFunction, const std::string& strText) {
        CallPage(strFunction, strText);
    });
}

// A device with a channel list is told by its channels, using the state read here; other ids go to
// SendOne. A device whose record or state cannot be read also lands there, and SendOne then tells
// the page nothing.
int QEmapCtrl::ChangeDevStatus(int nType, const QString& strId)
{
    if (!m_bEnabled || !m_pInfo)
        return -1;
    const std::string strDevice = strId.toStdString();
    DeviceInfo device;
    int nStatus = 0;
    if (nType == 1 && m_pInfo->GetDeviceInfo(strDevice.c_str(), device) == 0 &&
        m_pInfo->GetDeviceState(strDevice.c_str(), nStatus) == 0 &&
        EmapStates::HasChannelList(device.m_nDevType)) {
        // The page shows such a device by its channels only.
        const int nDevType = device.m_nDevType;
        if (nDevType >= 600 && nDevType <= 602)
            emit sgnAlarmhostChannelStatus(strDevice, nStatus);
        else if (nDevType >= 700 && nDevType <= 702)
            emit sgnDoorChannelStatus(strDevice, nStatus);
        else
            emit sgnNVRChannelStatus(strDevice, nStatus);
        return 0;
    }
    States().SendOne(nType, strDevice);
    return 0;
}

int QEmapCtrl::SendAlarmhostChannelStatus(std::string strDevId, int nStatus)
{
    // The same call serves alarm hosts, doors and NVRs, because SendChannels looks up the device's
    // type and picks the unit type and the page function from it.
    return m_pInfo ? States().SendChannels(strDevId, nStatus) : 0;
}

int QEmapCtrl::SendDoorChannelStatus(std::string strDevId, int nStatus)
{
    return m_pInfo ? States().SendChannels(strDevId, nStatus) : 0;
}

int QEmapCtrl::SendNVRChannelStatus(std::string strDevId, int nStatus)
{
    return m_pInfo ? States().SendChannels(strDevId, nStatus) : 0;
}

int QEmapCtrl::OpenVideoByChannel(const QString& strChannelId, int x, int y)
{
    EncChannelInfo camera;
    // The channel has to be known as a camera before a popup is tried. The position is passed on
    // as screen coordinates, and a failure of OnOpenVideo comes back as -1 whatever its own code
    // was.
    if (!m_pInfo || strChannelId.isEmpty() ||
        m_pInfo->GetChannelInfo(strChannelId.toUtf8().constData(), camera) != 0) {
        PageServicesOf(this).Tell(this, tr("This Chanel not exist!"));
        return -1;
    }
    EMapOpenVideo item;
    item.strChannelId = strChannelId;
    item.nScreenX = x;
    item.nScreenY = y;
    return OnOpenVideo(&item, 1) == 0 ? 0 : -1;
}

void QEmapCtrl::SetPicturePath(const QString& strFolder)
{
    // The snapshot object is made in InitComponents. A folder set before that is not kept, so this
    // has to be called afterwards.
    if (m_pSnap)
        m_pSnap->SetUploadPath(strFolder);
}

void QEmapCtrl::OnDevStatusChange(QString strId, int nNodeType, int)
{
    // Nothing before the page has reported itself ready once. A reload or a lost platform clears the
    // page's readiness but not the popups': one open across it would miss its device's return for good.
    if (!m_bPageWasReady || !m_pInfo)
        return;
    // Node types 0 and 1 both mean a device, and other values are taken as a channel. For a
    // channel only the page is told; the popups react to device changes alone.
    const bool bDevice = nNodeType == 1 || nNodeType == 0;
    // The page is told of a device and of each of its channels it shows.
    if (m_bPageReady)
        ChangeDevStatus(bDevice ? 1 : 2, strId);
    // The popups read the device's state themselves: a record popup stops its device recordings when it
    // is off line, a live popup stops its cells of it and plays them again when it is back. Only video
    // devices (types below 100 or above 206) concern them.
    DeviceInfo device;
    const QByteArray id = strId.toUtf8();
    if (!bDevice || m_pInfo->GetDeviceInfo(id.constData(), device) != 0 ||
        (device.m_nDevType >= 100 && device.m_nDevType <= 206))
        return;
    // The live popups are held by QPointer, which turns null when a popup is destroyed, so an
    // entry may be empty and is tested before use.
    for (const QPointer<QRealPlayWnd>& p : m_popups)
        if (p)
            p->OnDevStatusChange(1, strId);
    for (QPlaybackCommonCtrl* pWnd : m_mapPlaybackWnd)
        pWnd->OnDeviceOffline(id.constData());
}

int QEmapCtrl::OnAlarmNotify(AlarmLinkInfo* pInfo)
{
    // The alarm component's thread, its lock held: the record lives for the call only.
    if (!pInfo || !m_bPageReady)
        return -1;
    // The original is gone once this call returns, while the handler runs later in the widget's
    // thread. The shared copy carries the record across, and its reserved pointer is cleared so
    // that it does not lead back into the caller's data.
    const AlarmLinkInfoPtr copy(new AlarmLinkInfo(*pInfo));
    copy->reserved = nullptr;
    emit sgnAlarmNotify(copy);
    return 0;
}

void QEmapCtrl::OnEmapAlarmNotify(AlarmLinkInfoPtr pInfo)
{
    // The linked-alarm record carries no mark of its own for the map: every alarm that matched a
    // scheme is the map's.
    if (!pInfo)
        return;
    EMapAlarmInfo alarm;
    alarm.strAlarmId = pInfo->sourceId;
    alarm.strAlarmName = pInfo->sourceName;
    alarm.nAlarmType = pInfo->alarmType;
    alarm.nAlarmState = pInfo->alarmState;
    // The time is tested before the cast: a negative one would otherwise turn into a date far in
    // the future. With 0 or less, the text stays empty.
    if (pInfo->alarmTime > 0)
        alarm.strAlarmTime = QNoDstDateTime::fromTime_t(uint32_t(pInfo->alarmTime))
                                 .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                 .toStdString();
    alarm.nAlarmLevel = pInfo->grade;
    for (const auto& video : pInfo->videos)
        alarm.linkCameras.push_back(video.first);
    // The scheme's link actions are the alarm outputs it switches.
    for (const auto& action : pInfo->actions)
        alarm.linkAlarmOuts.push_back(action.first);
    const std::string strText = EmapPageText::AlarmMessage(alarm);
    // An empty text means that the message exceeds kMaxText. It is dropped whole, since a cut JSON
    // text could not be read by the page.
    if (strText.empty()) {
        WBL_LOG("Emap", wbl::DPrintLog::LEVEL_ERROR, "an alarm of %s is too long for the page",
                alarm.strAlarmId.c_str());
        return;
    }
    CallPage(QStringLiteral("alarmMessage"), strText);
}

void QEmapCtrl::SetTVWallComponents(ITVMatrixTaskComponent* pTask, void* pTreeMsg)
{
    // The old component gives up the listener before the pointer is replaced; otherwise it would
    // go on calling a listener nobody could take back from it. Passing null is the way to detach
    // without a successor.
    if (m_pTVTask != nullptr && m_pMatrixListener != nullptr)
        m_pTVTask->RemoveListener(m_pMatrixListener);
    m_pTVTask = pTask;
    m_pTreeMsg = pTreeMsg;
    if (pTask == nullptr)
        return;
    // The page hears of the walls whenever their list comes or changes, not only at its start.
    if (m_pMatrixListener == nullptr) {
        // Made once and used again for later components. Making the connections on each call would
        // send the wall list to the page several times per change.
        m_pMatrixListener = new QMatrixTaskListener(this);
        connect(
            m_pMatrixListener, &QMatrixTaskListener::SgnTaskNotify, this,
            [this](int nType, int, int, int) {
                if (nType == 602)
                    OnTVWallListNotify();
            },
            Qt::QueuedConnection);
        connect(
            m_pMatrixListener, &QMatrixTaskListener::SgnNotifyTVWallInfo, this,
            [this](int, uint32_t) { OnTVWallListNotify(); }, Qt::QueuedConnection);
    }
    // Listening starts before the query, so that the answer cannot slip past. It reaches
    // OnTVWallListNotify, which drops it if the page is not ready; OnInitComplete then sends the
    // list instead.
    pTask->AddListener(m_pMatrixListener);
    pTask->QueryTVWallList();
}

int QEmapCtrl::ShowTVMatrixWnd()
{
    void* const cores[9] = {m_pTVTask, m_pLogin,  m_pInfo,    m_pEntity, m_pStream,
                            m_pRender, m_pOprLog, m_pTreeMsg, m_pPtz};
    // Only the first eight entries are required. The ninth, m_pPtz, may be null, so the window
    // also opens without PTZ control. The order of the array is what Init goes by and must not be
    // changed on its own.
    for (int i = 0; i < 8; ++i)
        if (cores[i] == nullptr)
            return -1;
    if (m_pTVMatrixWnd == nullptr) {
        m_pTVMatrixWnd = new QEmapTVMatrixWnd(this);
        m_pTVMatrixWnd->setModal(false);
        m_pTVMatrixWnd->Init(cores, 0);
        m_pTVMatrixWnd->SelectTVWall(0);
        // The setting may have come through ApplyLocalSetting while there was no window to take
        // it, so the stored value is handed over once the window exists.
        HandTVWallMultiCast();
    }
    m_pTVMatrixWnd->show();
    m_pTVMatrixWnd->raise();
    return 0;
}

// Returns 0 in each case, so the caller cannot tell whether something was sent. An id with "@" in
// it is passed over silently. For a message that is too long, nLength still holds its full length,
// which the log line needs because the text itself comes back empty.
int QEmapCtrl::SendLocateAlarmDevInfo(EMapAlarmInfo& info)
{
    if (info.strAlarmId.find('@') != std::string::npos)
        return 0;
    size_t nLength = 0;
    const std::string strText = EmapPageText::AlarmMessage(info, &nLength);
    if (strText.empty()) {
        WBL_LOG("Emap", wbl::DPrintLog::LEVEL_ERROR, "[UIQT] SendLocateAlarmDevInfo() packmsg size %d > %d.",
                int(nLength), 2048);
        return 0;
    }
    CallPage(QStringLiteral("alarmMessage"), strText);
    WBL_LOG("Emap", wbl::DPrintLog::LEVEL_INFO, "[UIQT] SendLocateAlarmDevInfo()");
    return 0;
}

int QEmapCtrl::SetDevToMapCenter(const char* pszChannelId)
{
    if (pszChannelId == nullptr)
        return -1;
    const std::string strText = EmapPageText::ChannelLocateMessage(pszChannelId);
    // Returns -1 for a null id or one too long for a message. A 0 means only that the text went to
    // CallPage, which drops it while the widget is disabled.
    if (strText.empty())
        return -1;
    CallPage(QStringLiteral("setDevToMapCenter"), strText);
    return 0;
}

void QEmapCtrl::OnTVWallListNotify()
{
    // Called both when the page gets ready and when the walls change, so the one that comes second
    // delivers the list. A list without walls is not sent, and the page then keeps what it had.
    if (!m_bPageReady || m_pTVTask == nullptr)
        return;
    std::vector<TVWallItem> items;
    m_pTVTask->GetUsableTvWallList(&items);
    if (items.empty())
        return;
    std::vector<std::pair<int, std::string>> walls;
    for (const TVWallItem& item : items)
        walls.emplace_back(item.id, item.name);
    CallPage(QStringLiteral("tvMatrixNotify"), EmapPageText::TVWallListMessage(walls));
}

int QEmapCtrl::OnOperatorAlarmHost(AlarmHostMsg* pItems, int nCount)
{
    for (int i = 0; pItems && i < nCount; ++i) {
        const AlarmHostMsg& item = pItems[i];
        DeviceInfo device;
        // The page names a channel or its device.
        const std::string strId = item.strDevId.toStdString();
        if (!m_pInfo || (m_pInfo->GetChnlDeviceInfo(strId, device) != 0 &&
                         m_pInfo->GetDeviceInfo(strId.c_str(), device) != 0))
            continue;
        if (device.m_nDevType == 600 || device.m_nDevType == 601 || device.m_nDevType == 602) {
            emit sgnAlarmHostOperate(item.strDevId, item.nType, item.nCmdType, item.nStart, item.nEnd);
            continue;
        }
        // Not an alarm host: the page hears that the id is in no alarm state it can change.
        EMapAlarmInfo alarm;
        // The answer uses the same alarmMessage form as a real alarm, filled with just the id and
        // state 2; the other members keep their defaults.
        alarm.strAlarmId = item.strDevId.toStdString();
        alarm.nAlarmState = 2;
        const std::string strText = EmapPageText::AlarmMessage(alarm);
        if (strText.empty())
            return -1;
        CallPage(QStringLiteral("alarmMessage"), strText);
    }
    return 0;
}

int QEmapCtrl::OnGrantChange()
{
    // The live popups open their channels again with the new rights checked; the record popups play
    // again only once opened again.
    for (const QPointer<QRealPlayWnd>& p : m_popups)
        if (p)
            p->OnRightChange();
    for (QPlaybackCommonCtrl* pWnd : m_mapPlaybackWnd)
        pWnd->StopAllWnd();
    // The notice itself is the message, so its argument is empty. It goes out after the popups
    // have been dealt with.
    if (m_pInfo)
        CallPage(QStringLiteral("devRightChange"), std::string());
    return 0;
}

int QEmapCtrl::OnDeviceChange(const char* pszDevId, int nKind)
{
    if (!m_pInfo || !pszDevId)
        return 0;
    for (const QPointer<QRealPlayWnd>& p : m_popups)
        if (p)
            p->OnDeviceChange(QString::fromUtf8(pszDevId), nKind);
    // Kind 1 is a removal, and the record popups hear of nothing else. The live popups get each
    // kind and sort it out themselves.
    if (nKind == 1)
        for (QPlaybackCommonCtrl* pWnd : m_mapPlaybackWnd)
            pWnd->OnDeviceDelete(pszDevId);
    DeviceInfo device;
    // The page gets the real type only for alarm hosts and doors, and 1 for the rest: a 601 goes
    // as 601, an NVR of type 6 as 1. A removed device that can no longer be looked up also goes as
    // 1.
    int nType = 1;
    if (m_pInfo->GetDeviceInfo(pszDevId, device) == 0 &&
        ((device.m_nDevType >= 600 && device.m_nDevType <= 602) ||
         (device.m_nDevType >= 700 && device.m_nDevType <= 702)))
        nType = device.m_nDevType;
    const std::string strText = EmapPageText::DevInfoChangeMessage(pszDevId, nType, nKind);
    if (!strText.empty())
        CallPage(QStringLiteral("devInfoChange"), strText);
    return 0;
}

void QEmapCtrl::OnGpsAlarmNotify(ADSReportAlarmInfoPtr pReport)
{
    // Reached in two ways, from the listener's GPS signal and from OnADSReportAlarmNotify for type
    // 8, so it makes its own tests.
    if (!m_bPageReady || !m_pInfo || !pReport)
        return;
    const std::string strSource = pReport->m_szChannelId;
    DeviceInfo device;
    // Only vehicles' recorders report positions.
    if (m_pInfo->GetChnlDeviceInfo(strSource, device) != 0 &&
        m_pInfo->GetDeviceInfo(strSource.c_str(), device) != 0)
        return;
    if (device.m_nDevType != 5 && device.m_nDevType != 9)
        return;
    EMapGpsInfo gps;
    // All five values have to be in the report's text. If one is missing, nothing is sent, so a
    // vehicle does not jump to the 0 defaults of the record.
    if (!EmapPageText::ParseGpsValues(pReport->m_szMessage, gps))
        return;
    gps.strTitle = device.m_strName;
    gps.nDevType = device.m_nDevType;
    gps.strDevId = device.m_strId;
    gps.nChannelAmount = m_pInfo->GetUnitChannelCount(device.m_strId.c_str(), 1, 0);
    gps.strDateTime = QNoDstDateTime::fromTime_t(uint(pReport->m_nAlarmTime))
                          .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                          .toStdString();
    const std::string strText = EmapPageText::GpsMessage(gps);
    if (strText.empty()) {
        WBL_LOG("Emap", wbl::DPrintLog::LEVEL_ERROR, "the position of %s does not fit one page message",
                gps.strDevId.c_str());
        return;
    }
    CallPage(QStringLiteral("realGpsInfo"), strText);
}

// Type 8 is a position and takes the GPS way. Of the other types only the listed ones reach the
// page: 60 lies within 59 to 70 and is shown, while 45 and 71 are dropped.
void QEmapCtrl::OnADSReportAlarmNotify(ADSReportAlarmInfoPtr pReport)
{
    if (!m_bPageReady || !pReport)
        return;
    const int nType = pReport->m_nAlarmType;
    if (nType == 8) {
        OnGpsAlarmNotify(pReport);
        return;
    }
    const bool bShown = nType == 41 || nType == 43 || nType == 44 || nType == 46 || nType == 47 ||
                        (nType >= 52 && nType <= 55) || (nType >= 59 && nType <= 70) ||
                        (nType >= 81 && nType <= 85);
    if (!bShown)
        return;
    EMapAlarmInfo alarm;
    alarm.strAlarmId = pReport->m_szChannelId;
    alarm.strAlarmName = pReport->m_szChannelName;
    alarm.nAlarmType = nType;
    alarm.nAlarmState = pReport->m_nStatus;
    alarm.strAlarmTime = QNoDstDateTime::fromTime_t(uint(pReport->m_nAlarmTime))
                             .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                             .toStdString();
    alarm.nAlarmLevel = pReport->m_nAlarmLevel;
    // The cameras the alarm schemes link to this alarm.
    if (m_pAlarm)
        m_pAlarm->GetLinkVideoChannels(pReport->m_szChannelId, nType, pReport->m_nAlarmTime,
                                       alarm.linkCameras);
    // A message that is too long is left out as in OnEmapAlarmNotify, except that no log line is
    // written here.
    const std::string strText = EmapPageText::AlarmMessage(alarm);
    if (!strText.empty())
        CallPage(QStringLiteral("alarmMessage"), strText);
}

void QEmapCtrl::SetPlaybackComponent(IPlaybackComponent* pPlayback)
{
    // The first component stays until Release clears it, and later calls are ignored. Replacing it
    // here would leave the listener registered with the old one.
    if (m_pPlayback || !pPlayback)
        return;
    m_pPlayback = pPlayback;
    m_pPlaybackListener = new QPlayBackListener(this);
    connect(m_pPlaybackListener, &QPlayBackListener::SgnGeneralJsonNotify, this,
            &QEmapCtrl::OnGeneralJsonTransNotify, Qt::QueuedConnection);
    m_pPlayback->AddListen(m_pPlaybackListener, false);
}

void QEmapCtrl::ShowNotifyText(const QString& strText)
{
    PageServicesOf(this).Notify(strText);
}

// Sends the platform one lock request per channel and remembers it by its sequence number; the
// outcome comes later in OnGeneralJsonTransNotify. Only the first record is read, whatever the
// count. Without the playback component, or for a user whose level was read as other than 1, it
// returns -1.
int QEmapCtrl::OnOperatingLockRecord(EMapOperatorLockRecord* pItems, int nCount)
{
    if (!pItems || nCount < 1 || !m_pPlayback)
        return -1;
    const EMapOperatorLockRecord& record = pItems[0];
    ClientInfo user;
    InitClientInfo(user);
    if (m_pLogin && m_pLogin->GetClientInfo(&user) == 0) {
        if (user.m_nUserLevel != 1) {
            ShowNotifyText(tr("The lower level user can not operator to lock record!"));
            return -1;
        }
    } else {
        InitClientInfo(user);
    }
    // More than ten channels at once is not a lock the page may ask for.
    if (record.channels.size() > 10)
        return 0;
    for (const QString& strChannel : record.channels) {
        // An empty part of the list names no channel: the platform would only refuse it.
        if (strChannel.isEmpty())
            continue;
        // A request of its own for each channel gives each its own sequence number, so the
        // operator later gets one notice per channel: three channels give three requests and up to
        // three notices.
        RecordLockOperation operation;
        RecordLockChannel channel;
        channel.strChannelId = strChannel.toStdString();
        channel.strBeginTime = record.strBeginTime.toStdString();
        channel.strEndTime = record.strEndTime.toStdString();
        operation.channels.push_back(channel);
        operation.nRecordSource = record.nRecSrcType;
        operation.nOwnerId = uint32_t(user.m_nUserId);
        // Reads no further than 45 characters, or up to the terminator if that comes sooner, so
        // the field need not be terminated within that length.
        operation.strOwnerIp = std::string(user.m_szLocalIp, strnlen(user.m_szLocalIp, 45));
        // At most 255 characters, cut between characters.
        operation.strReason = record.strReason.left(255).toStdString();
        operation.strOperatorTime =
            QNoDstDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
        operation.nOperatingType = record.nOperatingType;
        const int nSequence = m_pPlayback->OperatorLockRecord(operation);
        // A result below 1 is no sequence number, so no answer could be matched to it and nothing
        // is stored.
        if (nSequence >= 1)
            m_pendingLocks[nSequence] = operation;
    }
    return 0;
}

void QEmapCtrl::OnGeneralJsonTransNotify(int nResult, int nSequence, GXM::IPlaybackListener* pListener)
{
    // Answers meant for other listeners are ignored, and so is a sequence number that is not in
    // m_pendingLocks, which means the request was not made here or was already answered.
    if (pListener != m_pPlaybackListener || !m_pInfo)
        return;
    auto it = m_pendingLocks.find(nSequence);
    if (it == m_pendingLocks.end())
        return;
    // Copied before the erase, because the entry and the iterator to it are gone afterwards.
    const RecordLockOperation operation = it->second;
    m_pendingLocks.erase(it);
    std::string strChannelName;
    std::string strDeviceName;
    if (!operation.channels.empty())
        m_pInfo->GetChannelAndDeviceName(operation.channels.front().strChannelId.c_str(), strChannelName,
                                         strDeviceName);
    QString strDevice = QString::fromStdString(strDeviceName);
    QString strChannel = QString::fromStdString(strChannelName);
    if (strDevice.size() > 14)
        strDevice = strDevice.left(15) + tr("...");
    if (strChannel.size() > 11)
        strChannel = strChannel.left(12) + tr("...");
    // The form of arg with several texts fills the places in one pass, so a device name that
    // itself contains "%3" is shown as it is and not filled in again.
    QString strText =
        QStringLiteral("%1:%2\n%3:%4 ").arg(tr("Device Name"), strDevice, tr("Channel Name"), strChannel);
    static const char* const kOutcomes[3][2] = {
        {"Success to Lock Record", "Failed to Lock Record"},
        {"Success to UnLock Record", "Failed to UnLock Record"},
        {"Success to ForceUnLock Record", "Failed to ForceUnLock Record"}};
    // The type selects the row and the result the column: type 2 with result 5 reads
    // kOutcomes[1][1], "Failed to UnLock Record". A type outside 1 to 3 would leave the table, so
    // the notice then carries the names only.
    if (operation.nOperatingType >= 1 && operation.nOperatingType <= 3)
        strText += QCoreApplication::translate("QEmapCtrl",
                                               kOutcomes[operation.nOperatingType - 1][nResult == 0 ? 0 : 1]);
    ShowNotifyText(strText);
}

// Callers use flags 1 and 2 to lock and unlock the listed cameras, and 4 and 3 to do so with the
// single id "all". Without the PTZ component the command has no effect.
void QEmapCtrl::LockPtz(const QStringList& cameras, int nLockFlag)
{
    if (!m_pPtz)
        return;
    // Lock mode 2: the platform's central lock.
    for (const QString& strCamera : cameras)
        m_pPtz->SetLock(strCamera.toUtf8().constData(), nLockFlag, 2);
}

// Opens or reuses one popup per channel and then asks for the recordings of all accepted channels
// in a single query. An element that fails a test is skipped and the others go on. Returns 0 when
// nothing was left to ask, -1 when a needed component is absent, otherwise the query's result.
// OnQueryInfoNotify brings the recordings.
int QEmapCtrl::OnOpenRecord(EMapOpenRecord* pItems, int nCount)
{
    if (!pItems || nCount <= 0)
        return 0;
    const std::vector<EMapOpenRecord> items(pItems, pItems + nCount);
    if (!m_pInfo || !m_pPlayback || !m_pRender || !m_pOprLog)
        return -1;
    std::vector<QueryRecordParam> params;
    QStringList queried;
    int nCascade = 0;
    for (const EMapOpenRecord& item : items) {
        // The limit holds before every element, whether it would open a popup or reuse one; the
        // elements taken so far are still queried.
        if (m_mapPlaybackWnd.size() >= kMaxRecordPopups) {
            PageServicesOf(this).Tell(this, tr("The max wnds of Record Played is %1!").arg(kMaxRecordPopups));
            break;
        }
        // Looked up inside the loop, so a channel named twice in one request finds the popup its
        // first element has just opened and reuses it.
        const bool bKnown = m_channelPlayback.count(item.strChannelId) != 0;
        // Not a span (a time missing or the end not after the begin): the platform would be asked
        // for a query that can find nothing, behind a popup waiting for it; skipped, logged.
        if (!item.begin.isValid() || !item.end.isValid() || !(item.begin < item.end)) {
            WBL_LOG("Emap", wbl::DPrintLog::LEVEL_INFO, "openRecord: %s without a valid span",
                    item.strChannelId.toUtf8().constData());
            continue;
        }
        const QByteArray id = item.strChannelId.toUtf8();
        DeviceInfo device;
        ChannelInfo channel;
        int nDevState = 0;
        if (item.strChannelId.isEmpty() || m_pInfo->GetDeviceInfoByChnlId(id.constData(), device) != 0 ||
            m_pInfo->GetDeviceState(device.m_strId.c_str(), nDevState) != 0 ||
            m_pInfo->GetChannelBaseInfo(id.constData(), channel) != 0)
            continue;
        int nChnlState = 0;
        if (m_pInfo->GetChannelState(id.constData(), nChnlState) != 0)
            nChnlState = 0;
        std::string strName;
        std::string strDevice;
        m_pInfo->GetChannelAndDeviceName(id.constData(), strName, strDevice);
        const QString strChannelName = QString::fromStdString(strName.empty() ? id.toStdString() : strName);
        // This test concerns source 2 only; other sources are queried even when the device is off
        // line. The message names the device when that is what is off, otherwise the channel.
        if (item.nSource == 2 && (nDevState != 1 || nChnlState == 8)) {
            PageServicesOf(this).Tell(
                this, tr("%1 is offline, donot support playbacking!")
                          .arg(nDevState != 1 ? QString::fromStdString(device.m_strName) : strChannelName));
            continue;
        }
        if (!m_pInfo->IsRight(id.constData(), 2, 1)) {
            PageServicesOf(this).Tell(this, tr("%1 has no right to playback!").arg(strChannelName));
            continue;
        }
        QPlaybackCommonCtrl* pWnd = nullptr;
        if (!bKnown) {
            // The number is used up even when Init fails below, so two popups do not share an id.
            // A popup that fails is in neither map yet, which is why it can simply be deleted.
            const qint64 nId = m_nNextPlayback++;
            pWnd = new QPlaybackCommonCtrl(nId, item.nScreenX, item.nScreenY, this);
            if (pWnd->Init(m_pInfo, m_pPlayback, m_pRender, nullptr, m_pOprLog) != 0) {
                delete pWnd;
                continue;
            }
            pWnd->SetSnapshot(m_pSnap);
            // Direct, as the live popups' closing: the popup is freed later, never inside its notice.
            connect(pWnd, &QPlaybackCommonCtrl::SgnClosePlayback, this, &QEmapCtrl::OnClosePlayback);
            // Two maps lead to a popup, from channel to number and from number to window. They
            // have to change together: an entry left in the first would make the channel count as
            // open and block it from opening again.
            m_channelPlayback[item.strChannelId] = nId;
            m_mapPlaybackWnd.insert(nId, pWnd);
            // A single record keeps the position the page gave. Several are cascaded, and only
            // newly made popups are counted, so reused ones leave no gap in the row.
            if (items.size() > 1)
                pWnd->move(CascadePos(nCascade++, pWnd->size()));
            pWnd->show();
        } else {
            pWnd = m_mapPlaybackWnd.value(m_channelPlayback[item.strChannelId]);
            if (!pWnd)
                continue;
            // What the popup is playing is stopped before its new span is asked for.
            pWnd->StopAllWnd();
            pWnd->raise();
        }
        QueryRecordParam param = pWnd->FillQueryParam(item);
        // The module's subscriber hands each window its channel's result.
        param.pSubscriber = m_pQuerySubscriber;
        params.push_back(param);
        queried << item.strChannelId;
    }
    if (params.empty())
        return 0;
    int nResult = m_bQuerying ? m_query.QueryRecord(params.data(), int(params.size())) : -1;
    if (nResult == RecordQueryResult::kBusy) {
        // A batch still runs: the operator is told, the pending one is always cancelled and this one
        // sent once more; the popups are not told that it runs.
        PageServicesOf(this).Tell(this, tr("Querying now,cancel or not!"));
        m_query.CanncelQueryRequest();
        return m_query.QueryRecord(params.data(), int(params.size()));
    }
    if (nResult != 0)
        return nResult;
    // Only after the query was accepted do the popups show that it runs; otherwise they would wait
    // for an answer that does not come. They are looked up again by channel.
    for (const QString& strChannel : queried)
        if (QPlaybackCommonCtrl* pWnd = PlaybackPopupOf(strChannel))
            pWnd->ShowQuerying(0, strChannel);
    return 0;
}

void QEmapCtrl::OnQueryInfoNotify(PopupRecordSetPtr pSet)
{
    if (!pSet)
        return;
    for (const QueryRecFileChannel& entry : pSet->channels) {
        QPlaybackCommonCtrl* pWnd = PlaybackPopupOf(QString::fromStdString(entry.strChannelId));
        if (!pWnd)
            continue;
        // Each window gets a set holding just its own channel. The received set is shared, so it
        // is copied, not cut down: a set of three channels becomes three sets with nChannelCount
        // 1. A channel whose popup was closed in the meantime is skipped.
        auto one = std::make_shared<QueryRecFileSet_t>(*pSet);
        one->channels = {entry};
        one->nChannelCount = 1;
        pWnd->StopAllWnd();
        pWnd->OnQueryInfoNotify(one);
    }
}

int QEmapCtrl::OnCloseAllRecord()
{
    // The popups are deleted at once, unlike in OnClosePlayback, so this must not run from inside
    // a popup's own notice. Playing is stopped first, while the popup is still whole.
    for (QPlaybackCommonCtrl* pWnd : m_mapPlaybackWnd) {
        pWnd->StopAllWnd();
        pWnd->StopPlay();
        delete pWnd;
    }
    m_mapPlaybackWnd.clear();
    m_channelPlayback.clear();
    return 0;
}

void QEmapCtrl::OnClosePlayback(int nWndId)
{
    // take removes the entry in the same step, so a second notice for the same number finds
    // nothing and returns.
    QPlaybackCommonCtrl* pWnd = m_mapPlaybackWnd.take(qint64(nWndId));
    if (!pWnd)
        return;
    // Later: this runs inside the popup's own notice.
    pWnd->deleteLater();
    // The map leads from channel to number, so the number has to be searched for. Each popup is
    // entered under one channel, so the search ends at the first hit.
    for (auto it = m_channelPlayback.begin(); it != m_channelPlayback.end(); ++it)
        if (it->second == qint64(nWndId)) {
            m_channelPlayback.erase(it);
            break;
        }
}

QList<QPlaybackCommonCtrl*> QEmapCtrl::PlaybackPopups() const
{
    return m_mapPlaybackWnd.values();
}

QPlaybackCommonCtrl* QEmapCtrl::PlaybackPopupOf(const QString& strChannelId) const
{
    const auto it = m_channelPlayback.find(strChannelId);
    return it == m_channelPlayback.end() ? nullptr : m_mapPlaybackWnd.value(it->second);
}

// Takes the module apart in a fixed order: page, query, popups, registrations, adapters, pointers.
// The destructor calls it too; after an explicit call it finds the pointers null and takes nothing
// back twice.
int QEmapCtrl::Release()
{
    // The page first: a call of its during the popups' closing would reach components about to go.
    m_pWeb->AddLinster(nullptr);
    // The running query goes before the popups its answer is meant for, and while the playback SDK
    // object it was set up with is still there.
    if (m_bQuerying) {
        m_query.CanncelQueryRequest();
        m_query.DetachComponent();
        m_bQuerying = false;
    }
    OnCloseAllRecord();
    OnCloseAllVideo();
    if (m_pSnap)
        m_pSnap->Release();
    m_pendingLocks.clear();
    // Nothing calls in any more: the adapters go.
    if (m_pPlayback && m_pPlaybackListener)
        m_pPlayback->DeleteListen(m_pPlaybackListener);
    if (m_pAlarm) {
        m_pAlarm->RemoveListener(this);
        if (m_pAlarmListener)
            m_pAlarm->RemoveListener(m_pAlarmListener);
    }
    if (m_pInfo && m_pInfoListener)
        m_pInfo->RemoveListener(m_pInfoListener);
    if (m_pTVTask && m_pMatrixListener)
        m_pTVTask->RemoveListener(m_pMatrixListener);
    if (m_pGeneral)
        m_pGeneral->DelCallbackInfo(&QEmapCtrl::RWSdkCallback, this);
    // The adapters are deleted only now that no component holds them; the other way round, a
    // component could call a deleted listener.
    delete m_pPlaybackListener;
    m_pPlaybackListener = nullptr;
    delete m_pAlarmListener;
    m_pAlarmListener = nullptr;
    delete m_pInfoListener;
    m_pInfoListener = nullptr;
    delete m_pMatrixListener;
    m_pMatrixListener = nullptr;
    // A queued notice posted before this point can still arrive afterwards. The null pointers are
    // what makes its handler return instead of using a component that is gone.
    m_pEntity = nullptr;
    m_pGeneral = nullptr;
    m_pLogin = nullptr;
    m_pInfo = nullptr;
    m_pStream = nullptr;
    m_pRender = nullptr;
    m_pAlarm = nullptr;
    m_pPtz = nullptr;
    m_pOprLog = nullptr;
    m_pTalk = nullptr;
    m_pRecordAccess = nullptr;
    m_pIvsDraw = nullptr;
    m_pPlayback = nullptr;
    m_pTVTask = nullptr;
    m_pTreeMsg = nullptr;
    // The TV-wall window's task control lets go of the wall component.
    if (m_pTVMatrixWnd)
        m_pTVMatrixWnd->Release();
    return 0;
}

// For a lost platform connection. From here CallPage drops calls, and clearing the ready flag
// keeps alarms and positions back until a newly loaded page reports itself.
int QEmapCtrl::Disable()
{
    m_bEnabled = false;
    m_bPageReady = false;
    // The record popups stay, each cell saying the platform is gone.
    for (QPlaybackCommonCtrl* pWnd : m_mapPlaybackWnd)
        pWnd->OnCmsOffline();
    // The live popups stay too, their cells saying so.
    for (const QPointer<QRealPlayWnd>& p : m_popups)
        if (p)
            p->OnCmsOffline();
    ShowStatus(tr("The connection to the platform is lost; the map shows no changes until it is back."),
               false);
    return 0;
}

int QEmapCtrl::Enable()
{
    // Set before the reload, because OnLoadFinished ignores results while disabled and the status
    // layer would stay over the map.
    m_bEnabled = true;
    // Without a known address, or when loading cannot start, this is -1, but the popups are still
    // told that the platform is back.
    const int nResult = ReloadEmapPage() == 0 ? 0 : -1;
    for (const QPointer<QRealPlayWnd>& p : m_popups)
        if (p)
            p->OnCmsOnline();
    return nResult;
}

void QEmapCtrl::SetRecordPath(const QString& strFolder)
{
    // An empty folder is ignored, so the one set before stays in force. A new one is kept and also
    // goes to the live popups that are already open.
    if (strFolder.isEmpty())
        return;
    m_strRecordPath = strFolder;
    for (const QPointer<QRealPlayWnd>& p : m_popups)
        if (p)
            p->SetRecordPath(strFolder);
}

void QEmapCtrl::SetPtzBtnShow(bool bShow)
{
    // Kept only: the flag shows or hides PTZ buttons drawn over the video, and the popups' cells have
    // none (their grid is the common layer's, not the live view's). Their PTZ panel below the cells
    // is not governed by it and stays.
    m_bPtzBtnShow = bShow;
}

int QEmapCtrl::ApplyLocalSetting(bool bMultiCast)
{
    // Kept even without the TV-wall window: the live popups take it when they are made.
    m_bMultiCast = bMultiCast;
    return HandTVWallMultiCast();
}

int QEmapCtrl::HandTVWallMultiCast()
{
    // The task control is the TV-wall module's widget, reached by its invokable method.
    QWidget* pTask = m_pTVMatrixWnd ? m_pTVMatrixWnd->TaskWidget() : nullptr;
    // Stays -1 when there is no task widget or the method cannot be called. The method is found by
    // name and argument types at run time, so renaming it there breaks this without a compile
    // error. The call has to be direct, since a queued one cannot return a value.
    int nResult = -1;
    if (pTask)
        QMetaObject::invokeMethod(pTask, "ApplyLocalSetting", Qt::DirectConnection,
                                  Q_RETURN_ARG(int, nResult), Q_ARG(bool, m_bMultiCast));
    return nResult;
}

void QEmapCtrl::setVisible(bool bVisible)
{
    QWidget::setVisible(bVisible);
    // The popups are windows of their own: they come and go with the page.
    for (QRealPlayWnd* pPopup : Popups())
        pPopup->setVisible(bVisible);
    for (QPlaybackCommonCtrl* pPopup : PlaybackPopups())
        pPopup->setVisible(bVisible);
    // Sent last, when the page and its popups already have their new visibility.
    emit sgnEmapVisible(bVisible);
}

void QEmapCtrl::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    // There is no layout: the web view and the status layer are both stretched over the whole
    // widget by hand, one on top of the other.
    m_pWeb->setGeometry(rect());
    m_pStatus->setGeometry(rect());
    // Acts once, at the first size with a width. If the address came earlier, the page loads here;
    // if not, OnRWSdkNotify sees m_bLaidOut and loads it when the address arrives.
    if (!m_bLaidOut && pEvent->size().width() > 0) {
        m_bLaidOut = true;
        if (m_bConfigReceived)
            SetEmapUrl(m_strEmapAddr.toUtf8().constData(), m_nEmapPort);
    }
}

}  // namespace GXM
