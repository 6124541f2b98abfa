// KVAClient: the program's entry.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QMetaType>
#include <QTextStream>
#include <QTranslator>

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <syslog.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>

#include "Src/RWSDKTime.h"
#include "gui/app/CommandLineServices.h"
#include "gui/app/QClientSessions.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QTermSignal.h"
#include "gui/app/QZrApplication.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QLogMessageHandler.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/QSkinPalette.h"
#include "wbl/log/DPrintLog.h"

namespace {
const char kVersion[] = "3.11.000";
const char kBuild[] = "427246";

QString FullVersion()
{
    return QString("%1.%2").arg(kVersion, kBuild);
}

// "--verbose": the terminal shows every line the log file keeps.
bool TakeVerboseArg(QStringList& args)
{
    const int nBefore = args.size();
    args.removeAll(QStringLiteral("--verbose"));
    return args.size() != nBefore;
}

void LoadTranslationFile(const QString& strPath)
{
    if (strPath.isEmpty())
        return;
    auto* pTranslator = new QTranslator;
    if (pTranslator->load(strPath, QString(), QString(), QString()))
        QCoreApplication::installTranslator(pTranslator);
    else
        delete pTranslator;
}

void LoadTranslations(const QString& strFolder)
{
    QDir dir(strFolder);
    if (!dir.exists())
        return;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir())
            LoadTranslations(entry.absoluteFilePath());
        else if (entry.fileName().endsWith(".qm"))
            LoadTranslationFile(entry.absoluteFilePath());
    }
}

int g_crashFd = -1;
void OnCrash(int nSignal)
{
    if (g_crashFd >= 0) {
        const char head[] = "KVAClient crashed, signal ";
        ssize_t n = write(g_crashFd, head, sizeof head - 1);
        char digits[4] = {char('0' + (nSignal / 10) % 10), char('0' + nSignal % 10), '\n', 0};
        n = write(g_crashFd, digits, 3);
        (void)n;
        void* frames[64];
        const int nFrames = backtrace(frames, 64);
        backtrace_symbols_fd(frames, nFrames, g_crashFd);
    }
    signal(nSignal, SIG_DFL);
    raise(nSignal);
}

// Backtraces of a crash go to the log folder.
void StartCrashMonitor(const QString& strLogFolder)
{
    const QByteArray path = (strLogFolder + "/KVADump" + FullVersion() + ".txt").toLocal8Bit();
    g_crashFd = open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    for (int nSignal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        signal(nSignal, OnCrash);
}

// Every line the log writes goes to the system log too, at its own priority.
void StartSystemLog()
{
    openlog("KVAClient", LOG_PID, LOG_USER);
    wbl::DPrintLog::instance().SetHook([](int nLevel, const std::string& strLine) {
        const int nPriority = nLevel >= wbl::DPrintLog::LEVEL_ERROR  ? LOG_ERR
                              : nLevel >= wbl::DPrintLog::LEVEL_INFO ? LOG_INFO
                                                                     : LOG_DEBUG;
        syslog(nPriority, "%s", strLine.c_str());
    });
}

QString ReadSheet(const QString& strRelative)
{
    QFile file(GXM::QAppPaths::ProgramFile(strRelative));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}
}  // namespace

// The program's own handler of a pure virtual call, as the runtime's: the
// vtables then point into the program and the loader has several thousand
// fewer symbol relocations to resolve before main.
extern "C" [[noreturn]] void __cxa_pure_virtual()
{
    static const char kText[] = "pure virtual method called\n";
    const ssize_t n = write(STDERR_FILENO, kText, sizeof kText - 1);
    (void)n;
    std::terminate();
}

int main(int argc, char** argv)
{
    // Both command-line services work on a console: nothing they do needs a display.
    if (GXM::HandleVersionArg(argc, argv))
        return 0;
    if (GXM::IsLogLevelArgs(argc, argv)) {
        QCoreApplication console(argc, argv);
        return GXM::HandleLogLevelArg(argc, argv, &console) ? 0 : 1;
    }
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    GXM::QZrApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // Qt's messages and ours go to the log with every other line.
    GXM::InstallQtMessageHandler();
    QStringList args = QCoreApplication::arguments();
    const bool bVerbose = TakeVerboseArg(args);
    GXM::QKVAClientApp::WipePasswordArgs(argc, argv);
    QApplication::setFont(QFont("DejaVu Sans", 9));
    // The program folder; KVACLIENT_HOME names a portable install folder instead.
    QString strProgramDir = QString::fromLocal8Bit(qgetenv("KVACLIENT_HOME"));
    if (strProgramDir.isEmpty())
        strProgramDir = QCoreApplication::applicationDirPath();
    QDir::setCurrent(strProgramDir);
    GXM::QAppPaths::SetProgramDir(strProgramDir);
    QApplication::setWindowIcon(QIcon(GXM::QAppPaths::ProgramFile("skin/theme/QKVAClient/app.svg")));

    // The shipped settings are installation data; the program reads and writes the user's copy.
    GXM::QAppPaths::PrepareSettings();
    QString strLanguage;
    int nLevel = 4;
    // The terminal shows warnings and errors (every line with --verbose or LogLevel/console), not
    // every line: at the usual level the program writes many lines a second, which would bury
    // the warnings; the log file and the system log keep them all.
    int nConsoleLevel = wbl::DPrintLog::LEVEL_INFO + 1;
    {
        GXM::QIniSettings ini(GXM::QAppPaths::SettingsFile());
        QCoreApplication::setApplicationName(ini.ReadString("OEM", "app", "KVA") +
                                             ini.ReadString("OEM", "version", "3.0"));
        QCoreApplication::setOrganizationName(ini.ReadString("OEM", "company", "tarsel"));
        strLanguage = ini.ReadString("Language", "type", "1");
        nLevel = ini.ReadInt("LogLevel", "level", 4);
        nConsoleLevel = ini.ReadInt("LogLevel", "console", nConsoleLevel);
    }
    const int nLanguage = strLanguage.toInt();
    if (nLanguage == 0 || nLanguage == 1) {
        // Qt's own texts (a line edit's menu, the standard buttons) from the
        // system's Qt translations, where they are installed.
        LoadTranslationFile(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + "/qtbase_zh_CN.qm");
        LoadTranslations(strProgramDir + "/Language/Language_zh/");
    } else if (nLanguage == 2)
        LoadTranslations(strProgramDir + "/Language/Language_en/");
    if (!wbl::DPrintLog::IsLevel(nLevel))
        nLevel = wbl::DPrintLog::LEVEL_INFO;

    const QString strLogFolder =
        GXM::QAppPaths::DataFile("log/" + QDateTime::currentDateTime().toString("yyyy-MM-dd_hh-mm-ss"));
    QDir().mkpath(strLogFolder);
    StartCrashMonitor(strLogFolder);
    QString strSheet = ReadSheet("skin/theme/style.qss") + ReadSheet("skin/theme/QKVAClient/QKVAClient.qss");
    QApplication::setPalette(GXM::QSkinPalette::Palette());
    if (!strSheet.isEmpty())
        app.setStyleSheet(GXM::QSkinPalette::Fill(strSheet));
    wbl::DPrintLog::instance().SetLevel(nLevel);
    wbl::DPrintLog::instance().SetConsoleLevel(bVerbose ? wbl::DPrintLog::LEVEL_DEBUG : nConsoleLevel);
    // Without the file every line stays on the terminal.
    const QByteArray logFile = QFile::encodeName(strLogFolder + "/KVAClient.log");
    if (wbl::DPrintLog::instance().SetLogFile(logFile.constData()) == 0)
        fprintf(stderr, "KVAClient: the log is written to %s\n", logFile.constData());
    StartSystemLog();

    GXM::RegisterBuiltInModules();
    QTermSignal termSignal;
    // Reaches whichever session runs when the signal is read.
    QObject::connect(&termSignal, &QTermSignal::sgnTerminate, [](int nSignal) {
        if (GXM::QKVAClientApp* pApp = GXM::QKVAClientApp::Get())
            pApp->OnTerminate(nSignal);
    });
    RWSdk::RWSDKTime::SetDstSwitch(GXM::IsDstEnabled());
    qRegisterMetaType<QNoDstDateTime>("QNoDstDateTime");
    return GXM::RunClientSessions(args.mid(1), [&app](GXM::QKVAClientApp&) { app.StartLogLevelListener(); });
}
