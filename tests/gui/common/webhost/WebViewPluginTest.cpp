// The web view plug-in as the pages see it: opened on the first view asked
// for, so that a process holds no web engine before then, and a clear notice
// in place of the view when the plug-in is missing or not one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "gui/common/webhost/CWebViewPlugin.h"
#include "gui/common/webhost/QWebHost.h"

namespace {

using GXM::CWebViewPlugin;
using GXM::QWebHost;

bool WebEngineMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt5WebKit");
}

TEST(WebViewPlugin, APageViewComesFromThePluginOpenedWhenTheFirstViewIsAskedFor)
{
    ASSERT_FALSE(WebEngineMapped()) << "the suite itself links no web engine";
    CWebViewPlugin& plugin = CWebViewPlugin::Program();
    EXPECT_TRUE(plugin.LoadedFile().isEmpty());

    QWebHost host;
    ASSERT_NE(nullptr, host.View()) << plugin.Error().toStdString();
    EXPECT_EQ(nullptr, host.Notice());
    EXPECT_TRUE(host.View()->inherits("QWebView"));
    EXPECT_TRUE(plugin.LoadedFile().endsWith(QStringLiteral("/plugins/libkvawebview.so")))
        << plugin.LoadedFile().toStdString();
    EXPECT_TRUE(WebEngineMapped()) << "the engine came with the plug-in";

    // The view loads and runs scripts through the plug-in.
    QTemporaryDir dir;
    QFile page(dir.filePath(QStringLiteral("page.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p id='p'>map</p></body></html>");
    page.close();
    QSignalSpy loaded(&host, &QWebHost::sgnLoadFinished);
    host.Load(QUrl::fromLocalFile(page.fileName()));
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(loaded.first().at(0).toBool());
    EXPECT_EQ(QStringLiteral("map"),
              host.CallJavaScritp(QStringLiteral("document.getElementById('p').textContent")));
    EXPECT_FALSE(host.PageAllowed()) << "a file page gets no bridge";
}

TEST(WebViewPlugin, AMissingOrForeignPluginGivesThePageANoticeInPlaceOfTheView)
{
    QTemporaryDir empty;
    QTemporaryDir foreign;
    QFile bogus(QDir(foreign.path()).filePath(CWebViewPlugin::FileName()));
    ASSERT_TRUE(bogus.open(QIODevice::WriteOnly));
    bogus.write("not a shared library");
    bogus.close();
    const struct {
        QString strFolder;
        const char* pszError;
    } cases[] = {
        {empty.path(), "missing"},
        {foreign.path(), "cannot be loaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszError);
        CWebViewPlugin plugin({c.strFolder});
        QWebHost host(nullptr, plugin);
        EXPECT_EQ(nullptr, host.View());
        ASSERT_NE(nullptr, host.Notice());
        EXPECT_EQ(QWebHost::MissingViewText(), host.Notice()->text());
        EXPECT_TRUE(plugin.Error().contains(QLatin1String(c.pszError))) << plugin.Error().toStdString();
        EXPECT_TRUE(plugin.LoadedFile().isEmpty());
        // The page's calls on the host do nothing and report nothing loaded.
        host.SetAllowedOrigin(QUrl(QStringLiteral("http://127.0.0.1:1")));
        host.Load(QUrl(QStringLiteral("http://127.0.0.1:1/map.html")));
        EXPECT_FALSE(host.CallJavaScritp(QStringLiteral("1 + 1")).isValid());
        EXPECT_FALSE(host.PageAllowed());
        // Asked again, the plug-in is not looked for again.
        EXPECT_EQ(nullptr, plugin.Factory());
    }
}

}  // namespace
