// The web view plug-in: the pages' web views drawn by QtWebKit. The program
// opens it when a page first needs a view, so that the web engine and the
// libraries it brings are not loaded before then.
#include "gui/common/webview/IWebView.h"

#include <QObject>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

namespace GXM {
namespace {

class CWebKitView : public QWebView, public IWebView {
public:
    CWebKitView(QWidget* pParent, WebViewKind kind, IWebViewEvents* pEvents) : QWebView(pParent)
    {
        if (kind == WebViewKind::PicturesOnly) {
            setContextMenuPolicy(Qt::NoContextMenu);
            setAcceptDrops(false);
            settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
            settings()->setAttribute(QWebSettings::PluginsEnabled, false);
        }
        if (pEvents) {
            QObject::connect(page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
                             [pEvents] { pEvents->OnWindowObjectCleared(); });
            QObject::connect(this, &QWebView::loadFinished, this,
                             [pEvents](bool bOk) { pEvents->OnLoadFinished(bOk); });
        }
    }

    QWidget* Widget() override { return this; }
    void Load(const QUrl& url) override { load(url); }
    void ShowEmpty() override { setHtml(QString()); }
    QVariant Evaluate(const QString& strScript) override
    {
        return page()->mainFrame()->evaluateJavaScript(strScript);
    }
    QUrl Url() const override { return page()->mainFrame()->url(); }
    QUrl RequestedUrl() const override { return page()->mainFrame()->requestedUrl(); }
    void AddWindowObject(const QString& strName, QObject* pObject) override
    {
        page()->mainFrame()->addToJavaScriptWindowObject(strName, pObject);
    }
};

}  // namespace

class CWebKitViewFactory : public QObject, public IWebViewFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KVA_WEBVIEW_FACTORY_IID)
    Q_INTERFACES(GXM::IWebViewFactory)
public:
    IWebView* Create(QWidget* pParent, WebViewKind kind, IWebViewEvents* pEvents) override
    {
        return new CWebKitView(pParent, kind, pEvents);
    }
};

}  // namespace GXM

#include "CWebKitViewFactory.moc"
