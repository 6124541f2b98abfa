#include "gui/common/webhost/QWebHost.h"

#include "wbl/log/DPrintLog.h"

#include <QVBoxLayout>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSecurityOrigin>
#include <QWebView>

namespace GXM {

namespace {

bool SameOrigin(const QUrl& a, const QUrl& b)
{
    if (!a.isValid() || !b.isValid() || a.scheme().isEmpty() || a.host().isEmpty())
        return false;
    const int nDefault = a.scheme() == QLatin1String("https") ? 443 : 80;
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(nDefault) == b.port(nDefault);
}

}  // namespace

QWebHost::QWebHost(QWidget* pParent) : QWidget(pParent)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pView = new QWebView(this);
    m_pView->setObjectName(QStringLiteral("WebHostView"));
    pLayout->addWidget(m_pView);
    m_pBridge = new QWebHostBridge(this);
    connect(m_pView->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &QWebHost::OnWindowObjectCleared);
    connect(m_pView, &QWebView::loadFinished, this, &QWebHost::sgnLoadFinished);
    // Page calls are carried out after the script returns: a handler that
    // opens a dialog or reloads the page never runs inside the page's call.
    connect(this, &QWebHost::sgnWebCall, this, &QWebHost::OnWebCallQueued, Qt::QueuedConnection);
}

QWebHost::~QWebHost()
{
    m_pListener = nullptr;
    // The view goes while this is still whole: a page torn down later, by
    // QObject's child deletion, would signal into a half-destroyed host.
    m_pView->page()->mainFrame()->disconnect(this);
    m_pView->disconnect(this);
    delete m_pView;
    m_pView = nullptr;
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
    m_pView->load(url);
}

QVariant QWebHost::CallJavaScritp(const QString& strScript)
{
    return m_pView->page()->mainFrame()->evaluateJavaScript(strScript);
}

bool QWebHost::PageAllowed() const
{
    QWebFrame* pFrame = m_pView->page()->mainFrame();
    return SameOrigin(m_origin, pFrame->url()) && SameOrigin(m_origin, pFrame->requestedUrl());
}

void QWebHost::OnWindowObjectCleared()
{
    if (PageAllowed())
        m_pView->page()->mainFrame()->addToJavaScriptWindowObject(BridgeName(), m_pBridge);
    else
        WBL_LOG("WebHost", wbl::DPrintLog::LEVEL_INFO, "a page from another address gets no bridge");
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
    emit sgnWebCall(method.toString(), params.toString());
    return 0;
}

void QWebHost::OnWebCallQueued(QString strMethod, QString strParams)
{
    if (!m_pListener)
        return;
    const QByteArray method = strMethod.toUtf8();
    const QByteArray params = strParams.toUtf8();
    m_pListener->OnWebCall(method.constData(), params.constData());
}

}  // namespace GXM
