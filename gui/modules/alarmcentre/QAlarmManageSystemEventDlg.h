#pragma once

#include <QWidget>

#include <memory>

#include "gui/modules/alarmcentre/Alarm_Info.h"

class QTableView;

namespace GXM {

class CAlarmWavePlayer;
class QAlarmTableModel;

// The platform's own events (server warnings, migrations, status changes,
// switch-overs), newest first, their texts in words.
class QAlarmManageSystemEventDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultMaxCount = 1000;
    // The row limit: 0 keeps no row (the count goes on); below 0 (a bad setting) the default.
    // nLanguage: 1 plays the Chinese sounds, any other the English ones.
    explicit QAlarmManageSystemEventDlg(int nMaxCount, QWidget* pParent = nullptr, int nLanguage = 1);
    ~QAlarmManageSystemEventDlg() override;

    // Counts each event, numbers it and rewrites its text for its kind.
    void AddEvents(const std::vector<AlarmInfoPtr>& events);
    void SetTableEnabled(bool bEnable);
    // Stops the looping sound of the last event kind.
    void StopSound();
    // The sound file of an event kind in this page's language, empty for a kind without one.
    QString SoundFile(int nType) const;
    // The file that loops now (or last looped), empty when stopped.
    QString PlayingFile() const { return m_strPlaying; }
    // Events since the page was made.
    int Count() const { return m_nCount; }
    int MaxCount() const { return m_nMaxCount; }
    QAlarmTableModel* Model() const { return m_pModel; }

    // The name of an event kind (1201 to 1209), empty for any other type.
    static QString EventName(int nType);
    // The event's information text as the operator reads it: its ","-separated
    // parts put into words for the kinds that carry them; other texts as they came.
    static QString EventText(int nType, const QString& strInfo);

signals:
    void sgnSystemAlarmCount(int nCount);
    // A sound was started.
    void sgnSystemEventSoundOpen();

private:
    void PlaySound(int nType);

    QTableView* m_pView = nullptr;
    QAlarmTableModel* m_pModel = nullptr;
    int m_nMaxCount = kDefaultMaxCount;
    int m_nCount = 0;
    int m_nLanguage = 1;
    std::unique_ptr<CAlarmWavePlayer> m_pSound;
    QString m_strPlaying;
};

// The state events page: a page of the same kind, fed by nothing yet.
class QAlarmManageStateDlg : public QAlarmManageSystemEventDlg {
    Q_OBJECT
public:
    explicit QAlarmManageStateDlg(QWidget* pParent = nullptr) : QAlarmManageSystemEventDlg(1000, pParent)
    {
        setObjectName(QStringLiteral("QAlarmManageStateDlg"));
    }
};

}  // namespace GXM
