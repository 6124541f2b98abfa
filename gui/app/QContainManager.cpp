/*
 * Keeps the list of module windows and, per module class, which widgets hold which instance
 * number. A tab enters through AddModule or AddTab, which take a number before the window gets the
 * tab, and the number is freed when the tab is released or its window closes. Closing starts at
 * OnCloseWindow, which asks the questions, and goes on to ExitContainManage, which does the work
 * without asking. The position in the window list matters: the first entry is the main window, and
 * the others hang on it.
 */
#include "gui/app/QContainManager.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

#include "gui/app/QKVAToolBar.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/IPageServices.h"
#include "gui/common/PixmapButtonEx.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
const char kLiveView[] = "GXM::QRealMonitorCtrl";

// The texts are marked in the class's scope, so they are translated in its context.
bool Ask(QWidget* pParent, const char* pszText)
{
    return PageServicesOf(pParent).Confirm(pParent,
                                           QCoreApplication::translate("GXM::QContainManager", pszText));
}
}  // namespace

const char* const QContainManager::kModuleClassProperty = "moduleClass";

QContainManager::QContainManager(QObject* pParent) : QObject(pParent) {}

QContainManager::~QContainManager()
{
    for (auto& pairs : m_reuse)
        for (auto& pair : pairs) {
            delete pair.first;
            delete pair.second;
        }
}

int QContainManager::InstanceLimit(const QString& strClass)
{
    return strClass == QLatin1String(kLiveView) ? 4 : 1;
}

QString QContainManager::ClassOf(const QWidget* pModule)
{
    if (!pModule)
        return QString();
    const QString strClass = pModule->property(kModuleClassProperty).toString();
    return strClass.isEmpty() ? QString::fromLatin1(pModule->metaObject()->className()) : strClass;
}

// The first registration wins and a later limit is ignored, so a limit set before the class's
// first AddTab replaces the one InstanceLimit would give.
void QContainManager::RegisterClass(const QString& strClass, int nLimit)
{
    if (!m_classes.contains(strClass))
        m_classes[strClass].nLimit = nLimit;
}

// Gives the number to show in the caption: 0 when none is needed, -1 when the class is full.
int QContainManager::AssignInstance(const QString& strClass, QWidget* pModule)
{
    RegisterClass(strClass, InstanceLimit(strClass));
    ClassRecord& record = m_classes[strClass];
    // A module that moves to another window is still counted; 0 leaves its caption and number as
    // they are.
    if (record.instances.contains(pModule))
        return 0;
    if (record.instances.size() >= record.nLimit)
        return -1;
    QList<int> used = record.instances.values();
    // The lowest free number is taken, so gaps are filled: with 1 and 3 in use the new module gets
    // 2.
    int n = 1;
    while (used.contains(n))
        ++n;
    record.instances.insert(pModule, n);
    return record.nLimit == 1 ? 0 : n;
}

void QContainManager::ReleaseInstance(const QString& strClass, QWidget* pModule)
{
    auto it = m_classes.find(strClass);
    if (it == m_classes.end())
        return;
    it->instances.remove(pModule);
    // The number is already free here, so the hook sees the class with room for another instance.
    if (m_hooks.moduleClosed)
        m_hooks.moduleClosed(strClass, pModule);
}

// Returns 1 for full, 0 for room and -1 for an empty name; a class not yet registered counts as
// having room.
int QContainManager::IsModuleFull(const QString& strClass)
{
    if (strClass.isEmpty())
        return -1;
    auto it = m_classes.constFind(strClass);
    return it != m_classes.constEnd() && it->instances.size() >= it->nLimit ? 1 : 0;
}

// Foretells the number AssignInstance would give a new module but reserves nothing, so two calls
// in a row return the same value. It does register the class.
int QContainManager::NextModuleInstance(const QString& strClass)
{
    if (strClass.isEmpty())
        return -1;
    RegisterClass(strClass, InstanceLimit(strClass));
    const ClassRecord& record = m_classes[strClass];
    if (record.instances.size() >= record.nLimit)
        return -1;
    if (record.nLimit == 1)
        return 0;
    const QList<int> used = record.instances.values();
    int n = 1;
    while (used.contains(n))
        ++n;
    return n;
}

QSingleMainDlg* QContainManager::AddModule(PixmapButtonEx* pButton, QWidget* pModule)
{
    const bool bMain = m_windows.isEmpty();
    auto* pWindow = new QSingleMainDlg(bMain, this, bMain ? nullptr : MainWindow());
    connect(pWindow, &QSingleMainDlg::sgnCloseWindow, this, &QContainManager::OnCloseWindow);
    m_windows.append(pWindow);
    // The hook runs before the first tab goes in, so it meets the main window still without
    // modules.
    if (bMain && m_hooks.mainWindowCreated)
        m_hooks.mainWindowCreated(pWindow);
    // A detached window that could not take its tab is dropped again; the main window is kept and
    // returned even then.
    if (AddTab(pWindow, pButton, pModule, 0) != 0 && !bMain) {
        m_windows.removeOne(pWindow);
        delete pWindow;
        return nullptr;
    }
    if (!bMain)
        pWindow->show();
    return pWindow;
}

int QContainManager::AddTab(QSingleMainDlg* pWindow, PixmapButtonEx* pButton, QWidget* pModule, int nIndex)
{
    if (!pWindow || !m_windows.contains(pWindow) || !pButton || !pModule)
        return -1;
    const QString strClass = ClassOf(pModule);
    const int n = AssignInstance(strClass, pModule);
    if (n < 0)
        return -1;
    // The caption may already carry its number, and the check keeps "Live(2)" from becoming
    // "Live(2)(2)".
    if (n > 0 && !pButton->FullText().endsWith(QString("(%1)").arg(n)))
        pButton->SetText(QString("%1(%2)").arg(pButton->FullText()).arg(n));
    const int nResult = pWindow->AddModule(pButton, pModule, nIndex);
    if (nResult != 0 && n > 0)
        ReleaseInstance(strClass, pModule);
    return nResult;
}

// Without bRelease the module keeps its instance number, which is what lets AddTab put it into
// another window without counting it twice.
int QContainManager::RemoveTab(QSingleMainDlg* pWindow, PixmapButtonEx* pButton, QWidget* pModule,
                               bool bRelease, bool bAnimate)
{
    if (!pWindow || !m_windows.contains(pWindow) || !pButton || !pModule)
        return -1;
    const int nResult = pWindow->RemoveModule(pButton, bRelease, bAnimate);
    if (nResult != -1 && bRelease)
        ReleaseInstance(ClassOf(pModule), pModule);
    return nResult;
}

int QContainManager::ShowModuleByClassName(const QString& strClass)
{
    for (QSingleMainDlg* pWindow : m_windows)
        if (pWindow->GetToolBar()->SelectByClassName(strClass) == 0)
            return 0;
    return -1;
}

int QContainManager::ShowModuleByWidget(QWidget* pModule)
{
    for (QSingleMainDlg* pWindow : m_windows)
        if (pWindow->GetToolBar()->SelectByWidget(pModule) == 0)
            return 0;
    return -1;
}

int QContainManager::KeepForReuse(const QString& strClass, PixmapButtonEx* pButton, QWidget* pModule)
{
    auto it = m_reuse.find(strClass);
    if (it == m_reuse.end())
        return -1;
    it->append(qMakePair(pButton, pModule));
    return 0;
}

// Must run before the window is deleted, since Qt deletes child widgets with their parent. For the
// main window itself it only frees the instance numbers and leaves the modules where they are.
void QContainManager::DetachWindowModules(QSingleMainDlg* pWindow)
{
    QSingleMainDlg* pMain = MainWindow();
    QKVAToolBar* pBar = pWindow->GetToolBar();
    for (int i = 0; i < pBar->Count(); ++i) {
        QWidget* pModule = pBar->Module(i);
        if (!pModule)
            continue;
        const QString strClass = ClassOf(pModule);
        if (m_classes.contains(strClass))
            ReleaseInstance(strClass, pModule);
        // The module outlives its window, hidden under the main window.
        if (pMain && pMain != pWindow) {
            pModule->hide();
            pModule->setParent(pMain);
        }
    }
}

void QContainManager::OnCloseWindow(QSingleMainDlg* pWindow)
{
    if (!pWindow || !m_windows.contains(pWindow))
        return;
    if (pWindow != MainWindow()) {
        ExitContainManage(pWindow);
        return;
    }
    // Answering no here only skips the saving; the close goes on to the next question.
    if (m_hooks.isFavoriteChanged && m_hooks.isFavoriteChanged()) {
        if (Ask(pWindow, QT_TR_NOOP("fav changed, to save?")) && m_hooks.saveFavorites)
            m_hooks.saveFavorites();
    }
    // A running download is asked about even on a restart, and takes the place of the plain exit
    // question, which a restart skips.
    if (m_hooks.isDownloading && m_hooks.isDownloading()) {
        if (!Ask(pWindow, QT_TR_NOOP("it has record downloading, are you sure to exit application?")))
            return;
    } else if (!(m_hooks.isRestartRequested && m_hooks.isRestartRequested())) {
        if (!Ask(pWindow, QT_TR_NOOP("are you sure to exit application?")))
            return;
    }
    ExitContainManage(pWindow);
}

void QContainManager::ExitContainManage(QSingleMainDlg* pWindow)
{
    if (!pWindow || !m_windows.contains(pWindow))
        return;
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "Exit KVAClient");
    const bool bMain = pWindow == MainWindow();
    if (!bMain) {
        DetachWindowModules(pWindow);
        m_windows.removeOne(pWindow);
        pWindow->CloseWindow();
        pWindow->deleteLater();  // its own bar may be asking
        return;
    }
    // The detached windows first, their modules kept under the main window.
    while (m_windows.size() > 1) {
        // Taking from the end keeps the main window first, so DetachWindowModules still finds it
        // as the new parent.
        QSingleMainDlg* pOther = m_windows.takeLast();
        DetachWindowModules(pOther);
        pOther->CloseWindow();
        delete pOther;
    }
    DetachWindowModules(pWindow);
    // With the list empty MainWindow() gives null to the hooks below, and a second exit call for
    // this window returns at the check above.
    m_windows.clear();
    if (m_hooks.releaseModules)
        m_hooks.releaseModules();
    pWindow->CloseWindow();
    if (m_hooks.mainWindowClosed)
        m_hooks.mainWindowClosed();
    pWindow->deleteLater();
    if (m_hooks.detachModules)
        m_hooks.detachModules();
}

}  // namespace GXM
