/*
 * Finds the web view plug-in library in a list of folders, loads it on first need and makes views
 * through the factory it exports. Create goes through Factory, which searches once and keeps the
 * outcome, good or bad, for the life of the object.
 */
#include "gui/common/webhost/CWebViewPlugin.h"

#include "wbl/log/DPrintLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include <utility>

namespace GXM {

CWebViewPlugin::CWebViewPlugin(QStringList folders) : m_folders(std::move(folders)) {}

// The loader stays open: the views made from it live as long as their pages.
CWebViewPlugin::~CWebViewPlugin() = default;

CWebViewPlugin& CWebViewPlugin::Program()
{
    // The folder list is built once, on the first call. If no application object exists by then,
    // its plugins folder is left out for good.
    static CWebViewPlugin plugin([] {
        QStringList folders;
        if (QCoreApplication::instance())
            folders << QCoreApplication::applicationDirPath() + QStringLiteral("/plugins");
#ifdef KVA_WEBVIEW_BUILD_FOLDER
        folders << QStringLiteral(KVA_WEBVIEW_BUILD_FOLDER);
#endif
        return folders;
    }());
    return plugin;
}

QString CWebViewPlugin::FileName()
{
    return QStringLiteral("libkvawebview.so");
}

IWebViewFactory* CWebViewPlugin::Factory()
{
    if (m_bTried)
        return m_pFactory;
    // Set before the search, so a failure is remembered too: later calls return null without
    // searching or logging again.
    m_bTried = true;
    QStringList tried;
    for (const QString& strFolder : m_folders) {
        const QString strPath = QDir(strFolder).absoluteFilePath(FileName());
        // Only a missing file moves the search on. The first folder that has the file decides,
        // even if it then fails to load.
        if (!QFileInfo(strPath).isFile()) {
            tried << strPath;
            continue;
        }
        m_pLoader = std::make_unique<QPluginLoader>(strPath);
        QObject* pInstance = m_pLoader->instance();
        m_pFactory = qobject_cast<IWebViewFactory*>(pInstance);
        if (m_pFactory) {
            m_strLoaded = strPath;
            m_strError.clear();
            return m_pFactory;
        }
        // An instance without the factory interface and a library that did not load get different
        // messages. The text is built before the reset below, as errorString belongs to the
        // loader.
        m_strError = pInstance
                         ? QStringLiteral("%1 is not a web view plug-in").arg(strPath)
                         : QStringLiteral("%1 cannot be loaded: %2").arg(strPath, m_pLoader->errorString());
        m_pLoader.reset();
        WBL_LOG("WebHost", wbl::DPrintLog::LEVEL_ERROR, "%s", m_strError.toUtf8().constData());
        return nullptr;
    }
    // With no folders to search, the message names just the library file.
    m_strError = QStringLiteral("the web view plug-in is missing (looked for %1)")
                     .arg(tried.isEmpty() ? FileName() : tried.join(QStringLiteral(", ")));
    WBL_LOG("WebHost", wbl::DPrintLog::LEVEL_ERROR, "%s", m_strError.toUtf8().constData());
    return nullptr;
}

// Null when there is no factory, so callers have to check the result.
IWebView* CWebViewPlugin::Create(QWidget* pParent, WebViewKind kind, IWebViewEvents* pEvents)
{
    IWebViewFactory* pFactory = Factory();
    return pFactory ? pFactory->Create(pParent, kind, pEvents) : nullptr;
}

}  // namespace GXM
