/*
 * Gives the pages their questions, notices, file choices and settings, so that they need not build
 * dialogs or open the settings file themselves. The three file choices share RunFileDialog, and
 * the integer settings share one table that maps a setting to its group, key and default. The
 * notice window is made on demand and kept, while the other dialogs live for one call. The two
 * answerers, when set, take the operator's place in the message box and the audio format dialog.
 */
#include "gui/common/QProgramPageServices.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QTalkMediaTranDlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

namespace GXM {

namespace {
// Where one integer setting lives in the settings file, and the value it has when the file holds
// none.
struct IntSettingEntry {
    IntSetting setting;
    const char* pszGroup;
    const char* pszKey;
    int nDefault;
};
constexpr IntSettingEntry kIntSettings[] = {
    {IntSetting::TourStreamType, "TaskConfig", "streamType", 1},
    {IntSetting::TourStayTime, "TaskConfig", "spinTimes", 10},
    {IntSetting::RecordSource, "LinkRecord", "RecordSource", 3},
    {IntSetting::WallStreamType, "TVWallConfig", "streamType", 1},
    {IntSetting::WallStayTime, "TVWallConfig", "spinTimes", 10},
};

const IntSettingEntry& EntryOf(IntSetting setting)
{
    for (const IntSettingEntry& entry : kIntSettings)
        if (entry.setting == setting)
            return entry;
    // A setting without a row ends up here and shares group, key and default with TourStreamType,
    // so a new IntSetting needs its own row in the table.
    return kIntSettings[0];
}

// A dialog of Qt's own, so that it starts where it is told on every desktop.
QString RunFileDialog(QWidget* pParent, const QString& strCaption, const QString& strStart,
                      QFileDialog::AcceptMode mode, QFileDialog::FileMode fileMode, const QString& strFilter)
{
    QFileDialog dialog(pParent, strCaption, strStart, strFilter);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(fileMode);
    if (fileMode == QFileDialog::Directory) {
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        dialog.setOption(QFileDialog::DontResolveSymlinks, true);
    }
    // Cancel gives an empty string, which callers must take as "nothing chosen".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}
}  // namespace

int DefaultOf(IntSetting setting)
{
    return EntryOf(setting).nDefault;
}

QProgramPageServices::QProgramPageServices() = default;

QProgramPageServices::~QProgramPageServices()
{
    // Past the application object a window can no longer be freed.
    if (QCoreApplication::instance())
        delete m_pNotice.data();
}

Answer QProgramPageServices::Ask(QWidget* pParent, const QString& strText, Buttons buttons)
{
    QMessageBoxEx box(pParent);
    return box.Ask(strText, buttons, m_answerer);
}

QNotifyDlg* QProgramPageServices::EnsureNoticeWindow()
{
    // The QPointer turns null when the window is destroyed elsewhere, so a lost window is simply
    // made anew.
    if (!m_pNotice)
        m_pNotice = new QNotifyDlg(nullptr);
    return m_pNotice.data();
}

void QProgramPageServices::Notify(const QString& strText)
{
    // The notice window takes an empty current text as its sign of being idle, so an empty notice
    // must not reach its queue.
    if (strText.isEmpty())
        return;
    QNotifyDlg* pNotice = EnsureNoticeWindow();
    pNotice->AddNotifyText(strText);
    pNotice->show();
}

QString QProgramPageServices::ChooseSaveFile(QWidget* pParent, const QString& strCaption, FileKind kind,
                                             const QString& strSuggested, const QString& strFilter)
{
    // Only the name of a suggestion counts: the folder is the kind's.
    const QString strName = QFileInfo(strSuggested).fileName();
    // The name is joined straight on, so the start folder has to end with a separator. A
    // suggestion "/tmp/a.bmp" leaves "a.bmp" in the kind's folder; an empty one leaves the folder
    // alone.
    const QString strStart = QAppPaths::StartFolder(kind) + strName;
    return RunFileDialog(pParent, strCaption, strStart, QFileDialog::AcceptSave, QFileDialog::AnyFile,
                         strFilter);
}

QString QProgramPageServices::ChooseOpenFile(QWidget* pParent, const QString& strCaption, FileKind kind,
                                             const QString& strFilter)
{
    return RunFileDialog(pParent, strCaption, QAppPaths::StartFolder(kind), QFileDialog::AcceptOpen,
                         QFileDialog::ExistingFile, strFilter);
}

QString QProgramPageServices::ChooseFolder(QWidget* pParent, const QString& strCaption, FileKind kind,
                                           const QString& strStart)
{
    // A start that is no folder (empty, or gone since it was set) gives the kind's folder rather than
    // the program's working folder the dialog would fall back to.
    const bool bStartExists = !strStart.isEmpty() && QFileInfo(strStart).isDir();
    return RunFileDialog(pParent, strCaption, bStartExists ? strStart : QAppPaths::StartFolder(kind),
                         QFileDialog::AcceptOpen, QFileDialog::Directory, QString());
}

bool QProgramPageServices::ChooseTalkFormat(QWidget* pParent, TalkUse use, TalkFormat& format)
{
    QTalkMediaTranDlg dlg(pParent);
    dlg.SetParam(format.nSamPerSec, format.nBitsPerSam, format.nAudioType, use == TalkUse::Talk ? 0 : 1);
    bool bAccepted = false;
    // With an answerer the dialog is shown without its own event loop and left through the same
    // handlers as its buttons. The outcome is read from result(), not from the answerer, so an OK
    // that the dialog does not accept counts as a refusal.
    if (m_talkAnswerer) {
        dlg.show();
        if (m_talkAnswerer(dlg))
            dlg.OnBnClickedOK();
        else
            dlg.OnBnClickedCancel();
        bAccepted = dlg.result() == QDialog::Accepted;
    } else {
        bAccepted = dlg.exec() == QDialog::Accepted;
    }
    // On Cancel the caller's format keeps the values it came with.
    if (bAccepted)
        dlg.GetParam(format.nSamPerSec, format.nBitsPerSam, format.nAudioType);
    return bAccepted;
}

Language QProgramPageServices::UiLanguage() const
{
    // Read from the file at each call, not cached. Only "2", with blanks around it allowed, means
    // English; a missing or different value gives Chinese.
    QIniSettings ini(QAppPaths::SettingsFile());
    return ini.ReadString(QStringLiteral("Language"), QStringLiteral("type"), QStringLiteral("1"))
                       .trimmed() == QLatin1String("2")
               ? Language::English
               : Language::Chinese;
}

int QProgramPageServices::ReadInt(IntSetting setting) const
{
    // The stored number is returned as it stands, without a range check; the default steps in only
    // through ReadInt of the settings class.
    const IntSettingEntry& entry = EntryOf(setting);
    QIniSettings ini(QAppPaths::SettingsFile());
    return ini.ReadInt(QLatin1String(entry.pszGroup), QLatin1String(entry.pszKey), entry.nDefault);
}

void QProgramPageServices::WriteInt(IntSetting setting, int nValue)
{
    // The same row as in ReadInt, so a value written here is found again under the same group and
    // key.
    const IntSettingEntry& entry = EntryOf(setting);
    QIniSettings ini(QAppPaths::SettingsFile());
    ini.WriteInt(QLatin1String(entry.pszGroup), QLatin1String(entry.pszKey), nValue);
}

}  // namespace GXM
