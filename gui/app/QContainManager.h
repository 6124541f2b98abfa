#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace GXM {

class PixmapButtonEx;
class QSingleMainDlg;

// The module windows: the first one made is the main window, the others are
// detached windows that hold tabs dragged out of a bar. It numbers the
// instances of module classes that may be open more than once, asks the
// closing questions and takes every window down at exit.
class QContainManager : public QObject {
    Q_OBJECT
public:
    // What the container asks of the application; every hook may be empty.
    struct Hooks {
        std::function<void(const QString& strClass, QWidget* pModule)> moduleClosed;
        std::function<bool()> isFavoriteChanged;
        std::function<void()> saveFavorites;
        std::function<bool()> isDownloading;
        std::function<bool()> isRestartRequested;
        std::function<void()> releaseModules;
        std::function<void()> detachModules;
        std::function<void(QSingleMainDlg* pMain)> mainWindowCreated;
        std::function<void()> mainWindowClosed;
    };

    // The module class a widget stands for, where its widget class serves several
    // (the live view and the intelligent pages are all live-view modules).
    static const char* const kModuleClassProperty;

    explicit QContainManager(QObject* pParent = nullptr);
    ~QContainManager() override;

    void SetHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    QSingleMainDlg* MainWindow() const { return m_windows.isEmpty() ? nullptr : m_windows.first(); }
    const QList<QSingleMainDlg*>& Windows() const { return m_windows; }
    // The instance limit of a module class: 4 live views, 1 of anything else.
    static int InstanceLimit(const QString& strClass);
    // The module's class: its kModuleClassProperty, else its widget class.
    static QString ClassOf(const QWidget* pModule);

    // A new window holding the module as its first tab; the first window is
    // the main window and stays hidden, the others show at once.
    QSingleMainDlg* AddModule(PixmapButtonEx* pButton, QWidget* pModule);
    // 0, or -1 for a null or unknown window, button or module, or a full class.
    int AddTab(QSingleMainDlg* pWindow, PixmapButtonEx* pButton, QWidget* pModule, int nIndex);
    // The tabs left in the window, or -1.
    int RemoveTab(QSingleMainDlg* pWindow, PixmapButtonEx* pButton, QWidget* pModule, bool bRelease,
                  bool bAnimate);
    int IsModuleFull(const QString& strClass);
    int NextModuleInstance(const QString& strClass);
    int ShowModuleByClassName(const QString& strClass);
    // Brings the first tab of the class to the front (the settings tiles' name for it).
    int ActivateModule(const QString& strClass) { return ShowModuleByClassName(strClass); }
    int ShowModuleByWidget(QWidget* pModule);
    // The reuse store stays empty: -1.
    int KeepForReuse(const QString& strClass, PixmapButtonEx* pButton, QWidget* pModule);
    // Closes a window, or every window when it is the main one.
    void ExitContainManage(QSingleMainDlg* pWindow);
    // A class's instance limit, set before its first widget is numbered.
    void RegisterClass(const QString& strClass, int nLimit);

public slots:
    // Asks the closing questions of the main window; other windows close at once.
    void OnCloseWindow(GXM::QSingleMainDlg* pWindow);

private:
    struct ClassRecord {
        QMap<QWidget*, int> instances;
        int nLimit = 1;
    };
    int AssignInstance(const QString& strClass, QWidget* pModule);
    void ReleaseInstance(const QString& strClass, QWidget* pModule);
    void DetachWindowModules(QSingleMainDlg* pWindow);

    QList<QSingleMainDlg*> m_windows;
    QMap<QString, ClassRecord> m_classes;
    QMap<QString, QList<QPair<PixmapButtonEx*, QWidget*>>> m_reuse;
    Hooks m_hooks;
};

}  // namespace GXM
