#pragma once

#include "gui/common/face/IvsFaceRecords.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>

#include <deque>

class QLabel;
class QListWidget;

class QListWidgetItem;

namespace GXM {

class CIVSAlarmPicThread;

// The face panel of the face-recognition page: every face alarm the page
// hands it becomes rows of a list, the alarm's text and each recognised
// candidate with its name and similarity. Its pictures go to the face writer,
// whose files are shown as the rows' pictures once written. It starts
// hidden; the page shows it.
class CIvsFDlg : public QDialog, public CIvsAlarmListen {
    Q_OBJECT
public:
    static constexpr int kFaceAlarm = 579;
    // The oldest rows go beyond this many.
    static constexpr int kMaxRows = 200;

    // Face files go under strRoot (the program's data folder when empty).
    explicit CIvsFDlg(QWidget* pParent, const QString& strRoot = QString());
    ~CIvsFDlg() override;

    // A face alarm: the event record (data, nLength) and the picture blob (pictures, nPictureLength) are
    // copied from as needed. 0, or -1 for another alarm type or nothing to show.
    int HandleIvsAlarm(const QString& strChannelId, int nType, int nValue, const QString& strChannelName,
                       const QString& strDeviceName, long long nTime, const QString& strText,
                       const QByteArray& data, int nLength, const QByteArray& pictures, int nPictureLength);
    QListWidget* List() const { return m_pList; }
    CIVSAlarmPicThread* Writer() const { return m_pWriter; }
    // Alarms given to the writer and not yet done with.
    int PendingAlarms() const { return int(m_pending.size()); }

    // The writer's thread: the reports are copied and shown on the GUI thread.
    int IvsFaceNotify(const char* pszChannelId, const char* pszPicturePath) override;
    int IvsMatchNotify(MatchPicInfo* pMatch) override;
    int IvsAlarmDone(int nHandle) override;

private:
    // The rows of one alarm until its pictures are written.
    struct Pending {
        int nHandle = -1;
        QListWidgetItem* pFace = nullptr;
        QList<QListWidgetItem*> candidates;
    };
    void OnIvsFace(const QString& strPath);
    void OnIvsMatch(const MatchPicInfo& match);
    void OnAlarmDone(int nHandle);
    void Forget(QListWidgetItem* pItem);

    QLabel* m_pTitle = nullptr;
    QListWidget* m_pList = nullptr;
    CIVSAlarmPicThread* m_pWriter = nullptr;
    std::deque<Pending> m_pending;
};

}  // namespace GXM
