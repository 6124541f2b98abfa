/*
 * Hosts a web page inside a widget and carries the page's calls to one listener. The view comes
 * from the plug-in, and its events return through the private event overrides, where a newly
 * cleared script window gets the bridge if the page's origin fits. A page call enters through the
 * bridge into Receive(), which checks origin and argument types again and then either calls the
 * listener directly or queues the call through sgnWebCall. SetAllowedOrigin() has to come before
 * Load(), or the page's window is cleared while no origin is allowed yet.
 */
#include "gui/common/webhost/QWebHost.h"

#include "gui/common/webhost/CWebViewPlugin.h"
#include "wbl/log/DPrintLog.h"

#include <QLabel>
#include <QVBoxLayout>

namespace GXM {

namespace {

// An invalid address, or an empty scheme or host in the first one, matches nothing, so a host
// whose origin was never set allows no page.
bool SameOrigin(const QUrl& a, const QUrl& b)
{
    if (!a.isValid() || !b.isValid() || a.scheme().isEmpty() || a.host().isEmpty())
        return false;
    const int nDefault = a.scheme() == QLatin1String("https") ? 443 : 80;
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(nDefault) == b.port(nDefault);
}

}  // namespace

QWebHost::QWebHost(QWidget* pParent) : QWebHost(pParent, CWebViewPlugin::Program()) {}

// Either the view or the notice exists afterwards, never both; the methods that use m_pView test
// it for null.
QWebHost::QWebHost(QWidget* pParent, CWebViewPlugin& plugin) : QWidget(pParent)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pView = plugin.Create(this, WebViewKind::Scripted, this);
    if (m_pView) {
        m_pView->Widget()->setObjectName(QStringLiteral("WebHostView"));
        pLayout->addWidget(m_pView->Widget());
    } else {
        m_pNotice = new QLabel(MissingViewText(), this);
        m_pNotice->setObjectName(QStringLiteral("WebHostNotice"));
        m_pNotice->setAlignment(Qt::AlignCenter);
        m_pNotice->setWordWrap(true);
        pLayout->addWidget(m_pNotice);
    }
    m_pBridge = new QWebHostBridge(this);
    // Page calls are carried out after the script returns: a handler that
    // opens a dialog or reloads the page never runs inside the page's call.
    connect(this, &QWebHost::sgnWebCall, this, &QWebHost::OnWebCallQueued, Qt::QueuedConnection);
}

// The listener is dropped first, so nothing that happens during the teardown reaches it, and
// m_bClosing silences the view's events.
QWebHost::~QWebHost()
{
    m_pListener = nullptr;
    // The view goes while this is still whole: a page torn down later, by
    // QObject's child deletion, would call into a half-destroyed host.
    m_bClosing = true;
    if (m_pView)
        delete m_pView->Widget();
    m_pView = nullptr;
}

QString QWebHost::MissingViewText()
{
    return tr("This page cannot be shown: the web view component of the program is not installed.");
}

QString QWebHost::BridgeName()
{
    return QStringLiteral("kvaClient");
}

void QWebHost::SetAllowedOrigin(const QUrl& origin)
{
    m_origin = origin;
}

void QWebHost::Load(const QUrl& url)
{
    if (m_pView)
        m_pView->Load(url);
}

QVariant QWebHost::CallJavaScritp(const QString& strScript)
{
    return m_pView ? m_pView->Evaluate(strScript) : QVariant();
}

bool QWebHost::PageAllowed() const
{
    // Both addresses must fit: while the frame is moving to another page, the one shown and the
    // one asked for can differ.
    return m_pView && SameOrigin(m_origin, m_pView->Url()) && SameOrigin(m_origin, m_pView->RequestedUrl());
}

void QWebHost::OnWindowObjectCleared()
{
    if (m_bClosing)
        return;
    if (PageAllowed())
        m_pView->AddWindowObject(BridgeName(), m_pBridge);
    else
        WBL_LOG("WebHost", wbl::DPrintLog::LEVEL_INFO, "a page from another address gets no bridge");
}

void QWebHost::OnLoadFinished(bool bOk)
{
    if (!m_bClosing)
        emit sgnLoadFinished(bOk);
}

int QWebHost::Receive(const QVariant& method, const QVariant& params)
{
    // The frame may have navigated since the object was added.
    if (!PageAllowed() || method.type() != QVariant::String ||
        (params.isValid() && !params.isNull() && params.type() != QVariant::String)) {
        ++m_nRefused;
        WBL_LOG("WebHost", wbl::DPrintLog::LEVEL_INFO, "a page call was refused (origin or argument types)");
        return 0;
    }
    if (m_pListener && m_directMethods.contains(method.toString())) {
        const QByteArray name = method.toString().toUtf8();
        const QByteArray text = params.toString().toUtf8();
        return m_pListener->OnWebCall(name.constData(), text.constData());
    }
    // The script gets 0 at once; the listener's own result for a queued call is not used.
    emit sgnWebCall(method.toString(), params.toString());
    return 0;
}

void QWebHost::OnWebCallQueued(QString strMethod, QString strParams)
{
    if (!m_pListener)
        return;
    // The byte arrays are named so that the pointers stay valid for the whole listener call.
    const QByteArray method = strMethod.toUtf8();
    const QByteArray params = strParams.toUtf8();
    m_pListener->OnWebCall(method.constData(), params.constData());
}

}  // namespace GXM
