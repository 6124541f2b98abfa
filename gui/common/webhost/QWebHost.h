#pragma once

#include "gui/common/webview/IWebView.h"

#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWidget>

class QLabel;

namespace GXM {

// The page-to-client call of a hosted page: a method name and its argument text.
class LinkWebLinster {
public:
    virtual ~LinkWebLinster() = default;
    virtual int OnWebCall(const char* pszMethod, const char* pszParams) = 0;
};

class QWebHostBridge;

// A web page in a view, with a script bridge that only the platform's own
// page gets: the bridge object is added to a frame whose origin (scheme, host
// and port) is the allowed one, and every call is checked again against the
// calling page's origin, so a page navigated elsewhere reaches nothing.
// Calls reach the listener queued, outside the page's script. The view comes
// from the web view plug-in; without it the host shows a notice in its place.
class CWebViewPlugin;
class QWebHost : public QWidget, private IWebViewEvents {
    Q_OBJECT
public:
    explicit QWebHost(QWidget* pParent = nullptr);
    QWebHost(QWidget* pParent, CWebViewPlugin& plugin);
    ~QWebHost() override;

    // The name the page finds the bridge under (window.<name>.OnWebCall).
    static QString BridgeName();
    // The origin whose pages get the bridge; an invalid address gives it to none.
    void SetAllowedOrigin(const QUrl& origin);
    QUrl AllowedOrigin() const { return m_origin; }
    // Registers the page callback; null unregisters.
    void AddLinster(LinkWebLinster* pListener) { m_pListener = pListener; }
    // Methods whose answer the page waits for: the listener runs inside the page's
    // call and its result goes back to the script. Every other call stays queued.
    void SetDirectMethods(const QStringList& methods) { m_directMethods = methods; }
    void Load(const QUrl& url);
    // Runs one script in the main frame; its value is handed back.
    QVariant CallJavaScritp(const QString& strScript);
    // The view's widget; null when the plug-in is missing.
    QWidget* View() const { return m_pView ? m_pView->Widget() : nullptr; }
    // Shown in place of the view when there is none.
    QLabel* Notice() const { return m_pNotice; }
    static QString MissingViewText();
    // Calls refused since the start (wrong origin, wrong argument types).
    int RefusedCalls() const { return m_nRefused; }
    // Whether the page now loaded may use the bridge.
    bool PageAllowed() const;

signals:
    void sgnWebCall(QString strMethod, QString strParams);
    void sgnLoadFinished(bool bOk);

private slots:
    void OnWebCallQueued(QString strMethod, QString strParams);

private:
    friend class QWebHostBridge;
    // From the bridge, inside the page's script.
    int Receive(const QVariant& method, const QVariant& params);
    void OnWindowObjectCleared() override;
    void OnLoadFinished(bool bOk) override;

    IWebView* m_pView = nullptr;
    QLabel* m_pNotice = nullptr;
    bool m_bClosing = false;
    QWebHostBridge* m_pBridge = nullptr;
    LinkWebLinster* m_pListener = nullptr;
    QUrl m_origin;
    QStringList m_directMethods;
    int m_nRefused = 0;
};

// The only object a page sees: one invokable call, none of the host's slots.
class QWebHostBridge : public QObject {
    Q_OBJECT
public:
    explicit QWebHostBridge(QWebHost* pHost) : QObject(pHost), m_pHost(pHost) {}
    Q_INVOKABLE int OnWebCall(const QVariant& method, const QVariant& params)
    {
        return m_pHost ? m_pHost->Receive(method, params) : 0;
    }

private:
    QPointer<QWebHost> m_pHost;
};

}  // namespace GXM
