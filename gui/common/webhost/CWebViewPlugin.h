#pragma once

#include "gui/common/webview/IWebView.h"

#include <QString>
#include <QStringList>

#include <memory>

class QPluginLoader;

namespace GXM {

// The web view plug-in, opened the first time a page asks for a view: the
// program starts without the web engine and the libraries it brings.
class CWebViewPlugin {
public:
    // Looks for the plug-in file in these folders, in order.
    explicit CWebViewPlugin(QStringList folders);
    ~CWebViewPlugin();
    CWebViewPlugin(const CWebViewPlugin&) = delete;
    CWebViewPlugin& operator=(const CWebViewPlugin&) = delete;

    // The program's: the "plugins" folder beside the program (an installed
    // program, and the build tree's), then the build tree's for programs that
    // run from elsewhere in it (tests, benchmarks).
    static CWebViewPlugin& Program();
    static QString FileName();

    // The factory, loaded on the first call; null when the plug-in is missing
    // or cannot be loaded, and Error() says why.
    IWebViewFactory* Factory();
    // Creates a view, or null (see Factory()).
    IWebView* Create(QWidget* pParent, WebViewKind kind, IWebViewEvents* pEvents = nullptr);
    QString Error() const { return m_strError; }
    // The file the factory came from; empty before it is loaded.
    QString LoadedFile() const { return m_strLoaded; }
    QStringList Folders() const { return m_folders; }

private:
    QStringList m_folders;
    std::unique_ptr<QPluginLoader> m_pLoader;
    IWebViewFactory* m_pFactory = nullptr;
    bool m_bTried = false;
    QString m_strError;
    QString m_strLoaded;
};

}  // namespace GXM
