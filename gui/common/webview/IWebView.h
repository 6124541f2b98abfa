#pragma once

#include <QUrl>
#include <QVariant>
#include <QtPlugin>

class QObject;
class QString;
class QWidget;

namespace GXM {

// A page's web view, whatever draws it. The view is a widget its parent
// owns: deleting Widget() deletes the view.
class IWebView {
public:
    virtual ~IWebView() = default;
    virtual QWidget* Widget() = 0;
    virtual void Load(const QUrl& url) = 0;
    // An empty page, not an empty address.
    virtual void ShowEmpty() = 0;
    // Runs one script in the main frame and hands its value back.
    virtual QVariant Evaluate(const QString& strScript) = 0;
    // The main frame's address, and the one it was last asked for.
    virtual QUrl Url() const = 0;
    virtual QUrl RequestedUrl() const = 0;
    // Puts an object into the page's script window under the name, for the page now shown.
    virtual void AddWindowObject(const QString& strName, QObject* pObject) = 0;
};

// What a view tells its owner, on the GUI thread.
class IWebViewEvents {
public:
    virtual ~IWebViewEvents() = default;
    // A new page's script window is empty: the moment to add objects to it.
    virtual void OnWindowObjectCleared() = 0;
    virtual void OnLoadFinished(bool bOk) = 0;
};

enum class WebViewKind {
    Scripted,      // scripts on: the platform's own pages
    PicturesOnly,  // no scripts, no plug-ins, no context menu, no drops
};

// The web view plug-in's one object.
class IWebViewFactory {
public:
    virtual ~IWebViewFactory() = default;
    // pEvents may be null; when given, it must outlive the view.
    virtual IWebView* Create(QWidget* pParent, WebViewKind kind, IWebViewEvents* pEvents) = 0;
};

}  // namespace GXM

#define KVA_WEBVIEW_FACTORY_IID "kva.client.WebViewFactory/1.0"
Q_DECLARE_INTERFACE(GXM::IWebViewFactory, KVA_WEBVIEW_FACTORY_IID)
