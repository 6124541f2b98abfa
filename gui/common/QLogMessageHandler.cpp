#include "gui/common/QLogMessageHandler.h"

#include "wbl/log/DPrintLog.h"

#include <QByteArray>
#include <QString>

#include <cstring>

namespace GXM {

namespace {

void WriteQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& strText)
{
    const int nLevel = LogLevelOfQtMessage(type);
    wbl::DPrintLog& log = wbl::DPrintLog::instance();
    if (!log.IsEnabled(nLevel))
        return;
    // Plain messages carry the category "default"; Qt's own name theirs (qt.qpa.xcb ...).
    const char* pszModule = context.category != nullptr && std::strcmp(context.category, "default") != 0
                                ? context.category
                                : "Qt";
    const QByteArray text = strText.toUtf8();
    // The text is Qt's already formatted message: it never serves as a format.
    log.Log(context.file, context.line, context.function, pszModule, nLevel, "%s", text.constData());
}

}  // namespace

int LogLevelOfQtMessage(QtMsgType type)
{
    switch (type) {
        case QtDebugMsg:
            return wbl::DPrintLog::LEVEL_DEBUG;
        case QtInfoMsg:
            return wbl::DPrintLog::LEVEL_INFO;
        case QtWarningMsg:
        case QtCriticalMsg:
        case QtFatalMsg:
            break;
    }
    return wbl::DPrintLog::LEVEL_ERROR;
}

QtMessageHandler InstallQtMessageHandler()
{
    return qInstallMessageHandler(&WriteQtMessage);
}

}  // namespace GXM
