/*
 * Hosts the pass record search page in a web view that fills the widget and answers the calls the
 * page makes back into the client. InitPage takes the server and port from the log-in and the
 * language from the settings, then StartPage limits callbacks to that origin and loads the
 * address. Calls arrive in OnWebCall, which picks the work by method name. A request for linked
 * recordings becomes time segments that leave by signal, or a notice when there are none. InitPage
 * must run before ReloadPage has an address to load and before bays can be looked up.
 */
#include "gui/modules/anpr/QAnprCarQueryCtrl.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QResizeEvent>

#include <vector>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "client/data/Login/IClientInitComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QNoDstDateTime.h"
#include "wbl/net/DNetUtil.h"

namespace GXM {

namespace {

const char kRecordPath[] = "/admin/pbn/pbnRecord_listWithPing.action";

}  // namespace

QAnprCarQueryCtrl::QAnprCarQueryCtrl(QWidget* pParent) : QWidget(pParent)
{
    // A queued connection copies the signal's argument by its type name, so the name registered
    // here must match the one in the signal's declaration.
    qRegisterMetaType<QVector<GXM::AnprRecordSegment>>("QVector<GXM::AnprRecordSegment>");
    setObjectName("QAnprCarQueryCtrl");
    setWindowTitle(tr("Form"));
    resize(518, 447);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setObjectName("horizontalLayout");
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pWeb = new QWebHost(this);
    pLayout->addWidget(m_pWeb);
    m_pWeb->AddLinster(this);
    // The page waits for the address test's answer.
    m_pWeb->SetDirectMethods({QStringLiteral("checkConnection")});
    LoadModuleStyleSheet(this, "QANPRMonitorCtrl", objectName());
}

QAnprCarQueryCtrl::~QAnprCarQueryCtrl()
{
    // The web host is a child widget and is destroyed only after this class's own part is gone, so
    // it must lose its listener first.
    if (m_pWeb)
        m_pWeb->AddLinster(nullptr);
}

// Language 1 gives locale=zh-cn; 0, 2 or any other number gives locale=en.
QUrl QAnprCarQueryCtrl::BuildUrl(const QString& strServer, int nPort, int nLanguage)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(strServer);
    url.setPort(nPort);
    url.setPath(QString::fromLatin1(kRecordPath));
    url.setQuery(QStringLiteral("includeCssJs=true&locale=") +
                 (nLanguage == 1 ? QStringLiteral("zh-cn") : QStringLiteral("en")));
    return url;
}

int QAnprCarQueryCtrl::InitPage(RWSdk::IRWSDKEntity* pEntity, IClientInitComponent* pLogin,
                                IDeviceInfoComponent* pDeviceInfo)
{
    m_pEntity = pEntity;
    m_pLogin = pLogin;
    m_pDeviceInfo = pDeviceInfo;
    ClientInfo info;
    // The defaults are set first, as without a log-in component the address is built from them
    // alone.
    InitClientInfo(info);
    if (m_pLogin)
        m_pLogin->GetClientInfo(&info);
    QIniSettings settings(QAppPaths::SettingsFile());
    // A missing entry counts as 1; a text that is no number converts to 0 and so selects English.
    const int nLanguage = settings.ReadString("Language", "type", "1").toInt();
    m_url = BuildUrl(QString::fromLatin1(info.m_szServerIp), info.m_nWebPort, nLanguage);
    StartPage();
    return 0;
}

// Sets the origin before loading, so that the page's first call is already checked against it. The
// origin is scheme, host and port, without path or query.
void QAnprCarQueryCtrl::StartPage()
{
    // Only the platform's own pages may call back into the client.
    QUrl origin;
    origin.setScheme(m_url.scheme());
    origin.setHost(m_url.host());
    origin.setPort(m_url.port());
    m_pWeb->SetAllowedOrigin(origin);
    m_pWeb->Load(m_url);
}

void QAnprCarQueryCtrl::ReloadPage()
{
    if (m_url.isEmpty())
        return;
    StartPage();
}

void QAnprCarQueryCtrl::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    m_pWeb->setGeometry(0, 0, pEvent->size().width(), pEvent->size().height());
}

// Gives 0 for anything it cannot read as host and port: "host" has one part, "host:abc" no number,
// and "host:70000" is past the port range. Only a well-formed pair reaches the connection test.
int QAnprCarQueryCtrl::CheckConnection(const QString& strParam)
{
    const QStringList parts = strParam.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return 0;
    bool bOk = false;
    const int nPort = parts.at(1).toInt(&bOk);
    if (!bOk || nPort <= 0 || nPort > 65535)
        return 0;
    std::vector<wbl::RemoteAddrStat> addrs(1);
    const QByteArray host = parts.at(0).left(45).toLatin1();
    // qstrncpy ends the text with a zero within the size given, so a long host is cut rather than
    // written past the field.
    qstrncpy(addrs[0].szIp, host.constData(), sizeof addrs[0].szIp);
    addrs[0].nPort = nPort;
    wbl::DNetUtil::CheckTcpConnect(addrs, 3000);
    return addrs[0].bReachable ? 1 : 0;
}

// Gives up to four segments, one for each linked camera whose device is known. A malformed request
// returns an empty list and leaves strNotice untouched, which the caller then passes over in
// silence.
QVector<AnprRecordSegment> QAnprCarQueryCtrl::LinkedSegments(const QString& strParam,
                                                             QString& strNotice) const
{
    QVector<AnprRecordSegment> segments;
    const QStringList fields = strParam.split(QLatin1Char(','));
    if (fields.size() < 2 || !fields.at(0).contains(QLatin1Char('*')) || !m_pDeviceInfo)
        return segments;
    const QDateTime when =
        QNoDstDateTime::fromString(fields.at(1), QStringLiteral("yyyy-MM-dd hh:mm:ss")).toQDateTime();
    // The bay's id is what stands before the first star: "A7*x" asks for bay "A7".
    const QByteArray bay = fields.at(0).split(QLatin1Char('*')).at(0).toUtf8();
    EncChannelInfo channel;
    m_pDeviceInfo->GetBayChannelInfo(bay.constData(), channel);
    // The first slot decides: when it is empty, the bay counts as unlinked and the other three are
    // not looked at.
    if (channel.m_strLinkChl[0].empty()) {
        strNotice = QString::fromStdString(channel.m_strName) + tr(" has no linked record!");
        return segments;
    }
    // Location 1 becomes source 2; every other value, an empty text included, becomes source 3.
    const int nSource = QString::fromStdString(channel.m_strRecordLocation).toInt() == 1 ? 2 : 3;
    // Whole seconds on each side: a span of 20 around 10:00:00 runs from 09:59:50 to 10:00:10, and
    // a span of 21 gives the same.
    const int nHalf = m_nRecordSpan / 2;
    for (int i = 0; i < 4; ++i) {
        const std::string& camera = channel.m_strLinkChl[i];
        if (camera.empty())
            continue;
        std::string device;
        int nState = 0;
        // Both lookups must succeed, but the state read is not judged, so its value does not keep
        // a camera out.
        if (m_pDeviceInfo->GetDevIdByChnlId(camera, device) != 0 ||
            m_pDeviceInfo->GetDeviceState(device.c_str(), nState) != 0)
            continue;
        AnprRecordSegment segment;
        segment.strCameraId = QString::fromStdString(camera);
        segment.begin = when.addSecs(-nHalf);
        segment.end = when.addSecs(nHalf);
        segment.nSource = nSource;
        // The place follows the slot, not the position in the list: slot 0 gives 100,200 and slot
        // 2 gives 500,280 even when slot 1 was skipped.
        segment.nX = 100 + 200 * i;
        segment.nY = 200 + 40 * i;
        segment.nSlot = i;
        segments.push_back(segment);
    }
    if (segments.isEmpty())
        strNotice = tr(" has no linked record!");
    return segments;
}

// With slot 0 skipped, the first segment may be slot 1 at 300,240; the corner is used then, not
// that place.
QPoint QAnprCarQueryCtrl::PopupPosition(const QVector<AnprRecordSegment>& segments)
{
    if (segments.isEmpty() || segments.front().nSlot != 0)
        return QPoint(0, 0);
    return QPoint(segments.front().nX, segments.front().nY);
}

int QAnprCarQueryCtrl::OnWebCall(const char* pszMethod, const char* pszParams)
{
    // A null name or parameter becomes an empty text; an empty name matches no branch and returns
    // 0.
    const QString method = QString::fromUtf8(pszMethod ? pszMethod : "");
    const QString params = QString::fromUtf8(pszParams ? pszParams : "");
    if (method == QLatin1String("checkConnection"))
        return CheckConnection(params);
    if (method == QLatin1String("openBayPicture")) {
        // Only a web address goes to the desktop's browser, never a file or a program.
        const QUrl url(params, QUrl::StrictMode);
        if (url.isValid() &&
            (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
            QDesktopServices::openUrl(url);
        return 0;
    }
    if (method == QLatin1String("bayLinkRecord")) {
        QString notice;
        const QVector<AnprRecordSegment> segments = LinkedSegments(params, notice);
        if (segments.isEmpty())
            ShowNotice(notice);
        else
            emit sgnPlayLinkedRecords(segments);
    }
    return 0;
}

void QAnprCarQueryCtrl::ShowNotice(const QString& strText)
{
    if (strText.isEmpty())
        return;
    PageServicesOf(this).Notify(strText);
}

}  // namespace GXM
