/*
 * Shows incoming platform events as numbered table rows with readable text and loops a warning
 * sound for them. AddEvents drives the page: it numbers each record from one running count, lets
 * EventText replace the raw comma-separated text, picks a sound and then hands the records to the
 * table model. PlaySound and StopSound share the player and the name of the playing file;
 * StopSound drops both, and the next sound creates a new player.
 */
#include "gui/modules/alarmcentre/QAlarmManageSystemEventDlg.h"

#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QStringList>
#include <QTableView>
#include <QVBoxLayout>

#include <cerrno>

#include "gui/common/AlarmWavePlayer.h"
#include "gui/common/QCommon.h"
#include "gui/modules/alarmcentre/QAlarmTableModel.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
// The English text is also the lookup key in the QObject translation context, spelling included.
// An edited string no longer matches its entry, and translate then returns the English itself.
QString Word(const char* pszText)
{
    return QCoreApplication::translate("QObject", pszText);
}

QString StatusWord(const QString& strCode)
{
    // toInt gives 0 for text that is not a number, so such a code reaches the default and becomes
    // an empty word, just like an unknown number.
    switch (strCode.toInt()) {
        case 1:
            return Word("open");
        case 2:
            return Word("run");
        case 3:
            return Word("idle");
        case 4:
            return Word("offline");
        default:
            return QString();
    }
}
}  // namespace

// A negative limit becomes the default while 0 is kept: -5 gives 1000, and 0 stays 0, which
// AddEvents takes as keeping no rows.
QAlarmManageSystemEventDlg::QAlarmManageSystemEventDlg(int nMaxCount, QWidget* pParent, int nLanguage)
    : QWidget(pParent), m_nMaxCount(nMaxCount < 0 ? kDefaultMaxCount : nMaxCount), m_nLanguage(nLanguage)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmManageSystemEventDlg"));
    setWindowTitle(tr("QAlarmManageSystemEventDlg"));
    auto* pLayout = new QVBoxLayout(this);
    // The model is created with room for at least one row; with a limit of 0 it never receives
    // any.
    m_pModel = new QAlarmTableModel(std::max(1, m_nMaxCount), this, QAlarmTableModel::EventColumns);
    m_pModel->SetNumberByLevel(false);
    m_pView = new QTableView(this);
    m_pView->setModel(m_pModel);
    m_pView->verticalHeader()->hide();
    // Qt derives the minimum row height from style and font unless it is set, and that may exceed
    // the 20 pixels wanted here.
    m_pView->verticalHeader()->setMinimumSectionSize(20);
    m_pView->verticalHeader()->setDefaultSectionSize(20);
    m_pView->horizontalHeader()->setStretchLastSection(true);
    m_pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pView->setSelectionBehavior(QAbstractItemView::SelectRows);
    static const int kWidths[] = {85, 170, 170, 170};
    for (int c = 0; c < 4; ++c)
        m_pView->setColumnWidth(c, kWidths[c]);
    pLayout->addWidget(m_pView);
    // Uses the object name set above. QAlarmManageStateDlg renames itself only after this
    // constructor has run, so its sheet is requested under this name too.
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

// Defined here because m_pSound owns a type the header only forward-declares, and deleting it
// needs the full class.
QAlarmManageSystemEventDlg::~QAlarmManageSystemEventDlg()
{
    StopSound();
}

// The table follows the type numbers, so 1203 takes index 2, server_auto_migrate.wav, from
// sound_zh when the language is 1. The range check guards that index: a new kind needs both a
// table entry and a wider range. Only the path is built; the file's existence is not checked.
QString QAlarmManageSystemEventDlg::SoundFile(int nType) const
{
    static const char* const kFiles[] = {
        "high_temperature.wav",      "raid_degrade.wav",         "server_auto_migrate.wav",
        "server_manual_migrate.wav", "server_status_change.wav", "master_to_backup.wav",
        "backup_to_master.wav",      "backup_abnormal.wav",      "backup_normal.wav"};
    if (nType < 1201 || nType > 1209)
        return QString();
    return AlarmSoundFolder() +
           (m_nLanguage == 1 ? QStringLiteral("/sound_zh/") : QStringLiteral("/sound_en/")) +
           QLatin1String(kFiles[nType - 1201]);
}

void QAlarmManageSystemEventDlg::PlaySound(int nType)
{
    const QString strFile = SoundFile(nType);
    if (strFile.isEmpty())
        return;
    // The same kind plays its sound again; another kind's replaces it. A missing file is not heard.
    if (!m_pSound)
        m_pSound.reset(new CAlarmWavePlayer);
    m_pSound->Play(QFile::encodeName(strFile).toStdString(), true);
    m_strPlaying = strFile;
    // Emitted last, so a directly connected slot already finds the new file in PlayingFile.
    emit sgnSystemEventSoundOpen();
}

void QAlarmManageSystemEventDlg::StopSound()
{
    if (!m_pSound)
        return;
    m_pSound->Stop();
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO,
            "QAlarmManageSystemEventDlg::StopSound() PlaySound() nError = %d", errno);
    m_pSound.reset();
    m_strPlaying.clear();
}

QString QAlarmManageSystemEventDlg::EventName(int nType)
{
    switch (nType) {
        case 1201:
            return Word("HighTemprature alarm");
        case 1202:
            return Word("Raid degrade");
        case 1203:
            return Word("Server auto migrate");
        case 1204:
            return Word("Server manual migrate");
        case 1205:
            return Word("Server status change");
        case 1206:
            return Word("Master to backup");
        case 1207:
            return Word("Backup to master");
        case 1208:
            return Word("Backup abnormal");
        case 1209:
            return Word("Backup normal");
        default:
            return QString();
    }
}

QString QAlarmManageSystemEventDlg::EventText(int nType, const QString& strInfo)
{
    // Empty parts are dropped before counting, so "3,,SSD" has two parts. A kind with fewer parts
    // than it needs returns the raw text unchanged.
    const QStringList parts = strInfo.split(QLatin1Char(','), Qt::SkipEmptyParts);
    switch (nType) {
        case 1201: {
            if (parts.size() < 2)
                return strInfo;
            // Pairs of a CPU's number and its temperature.
            QString strText;
            // Even positions are CPU numbers, odd ones temperatures: untranslated, "0,71,1,68"
            // becomes "CPU NO.0 71cent CPU NO.1 68cent " with a trailing space.
            for (int n = 0; n < parts.size(); ++n)
                strText +=
                    (n % 2 == 0 ? Word("CPU NO.") + parts[n] : parts[n] + Word("cent")) + QLatin1Char(' ');
            return strText;
        }
        case 1202:
            // One arg call with all values fills the places in a single pass, so a "%1" inside a
            // part stays plain text.
            return parts.size() < 2 ? strInfo
                                    : QStringLiteral("%1(%2)%3%4")
                                          .arg(Word("Disk"), parts[0], Word("the type is"), parts[1]);
        case 1203:
        case 1204:
            return parts.size() < 2 ? strInfo
                                    : QStringLiteral("%1(%2)%3(%4)")
                                          .arg(Word("sever"), parts[0],
                                               Word(nType == 1203 ? "auto migrate to host server"
                                                                  : "manual migrate to host server"),
                                               parts[1]);
        case 1205:
            // For "S1,2,4" the server S1 goes in brackets, followed by the words for run and
            // offline.
            return parts.size() < 3 ? strInfo
                                    : QStringLiteral("%1(%2)%3%4%5%6")
                                          .arg(Word("sever"), parts[0], Word("status from"),
                                               StatusWord(parts[1]), Word("to"), StatusWord(parts[2]));
        case 1206:
        case 1207:
        case 1208:
        case 1209:
            return EventName(nType);
        default:
            return strInfo;
    }
}

void QAlarmManageSystemEventDlg::AddEvents(const std::vector<AlarmInfoPtr>& events)
{
    if (events.empty())
        return;
    for (const AlarmInfoPtr& a : events) {
        // The records are shared pointers changed in place, so other holders see the new number
        // and text as well. The count runs on across calls and kinds.
        a->m_nSN = ++m_nCount;
        // Sent once per event: three events after ten give 11, 12 and 13. At this point the
        // event's text is still raw and its row is not yet in the table.
        emit sgnSystemAlarmCount(m_nCount);
        a->m_strAlarmDesc =
            EventText(a->m_nAlarmType, QString::fromStdString(a->m_strAlarmDesc)).toUtf8().toStdString();
    }
    // Of a burst only the last event of a kind with a sound is heard: a sound started and
    // replaced within one pass would never be. It loops; events of other kinds leave it playing.
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (!SoundFile((*it)->m_nAlarmType).isEmpty()) {
            PlaySound((*it)->m_nAlarmType);
            break;
        }
    // With no room every row leaves at once; the count goes on.
    if (m_nMaxCount > 0)
        m_pModel->AddAlarms(events);
}

void QAlarmManageSystemEventDlg::SetTableEnabled(bool bEnable)
{
    // Only the view is disabled; AddEvents still counts, plays sounds and fills the model.
    m_pView->setEnabled(bEnable);
}

}  // namespace GXM
