#pragma once

#include "gui/common/QBmpDialog.h"
#include "gui/common/face/IvsFaceRecords.h"

#include <QByteArray>
#include <QPixmap>
#include <QString>

#include <atomic>

class QCheckBox;
class QLabel;
class QPushButton;

namespace GXM {

class CFaceListDlg;
class CIVSAlarmPicThread;
class CMatchListDlg;

// The face panel of the face-recognition page: a strip of the latest face
// snapshots and, below it, the list of recognition results. Each face alarm
// the page hands it goes to the face writer, whose written files come back as
// faces and matches. It starts expanded and hidden; the page shows it, the
// toggle under the strip folds the match list away.
class CIvsFDlg : public QBmpDialog, public CIvsAlarmListen {
    Q_OBJECT
public:
    static constexpr int kFaceAlarm = 579;
    static constexpr int kWidth = 1000;
    static constexpr int kExpandedHeight = 635;
    static constexpr int kCollapsedHeight = 218;

    // Face files go under strRoot (the program's data folder when empty).
    explicit CIvsFDlg(QWidget* pParent, const QString& strRoot = QString());
    ~CIvsFDlg() override;

    // A face alarm: the event record (data, nLength) and the picture blob (pictures, nPictureLength) are
    // copied from as needed. 0 when posted to the writer, -1 for another alarm type, no pictures, or a
    // writer that refused them.
    int AddFacePic(const QString& strChannelId, int nType, int nValue, const QString& strChannelName,
                   const QString& strDeviceName, long long nTime, const QString& strText,
                   const QByteArray& data, int nLength, const QByteArray& pictures, int nPictureLength);
    CIVSAlarmPicThread* Writer() const { return m_pWriter; }
    CFaceListDlg* FaceStrip() const { return m_pFaces; }
    CMatchListDlg* MatchList() const { return m_pMatches; }
    bool IsExpanded() const { return m_bExpanded; }
    // Alarms given to the writer and not yet done with.
    int PendingAlarms() const { return m_nPending; }

    // The writer's thread: the reports are copied and shown on the GUI thread.
    int IvsFaceNotify(const char* pszChannelId, const char* pszPicturePath) override;
    int IvsMatchNotify(MatchPicInfo* pMatch) override;
    int IvsAlarmDone(int nHandle) override;

public slots:
    void OnBnClickedBtnExpand();
    void OnBnClickedBtnClose();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QLabel* m_labTitle = nullptr;
    QLabel* m_labBK = nullptr;
    QPushButton* m_btnClose = nullptr;
    QCheckBox* m_btnExpand = nullptr;
    QLabel* m_lbDive = nullptr;
    CFaceListDlg* m_pFaces = nullptr;
    CMatchListDlg* m_pMatches = nullptr;
    bool m_bExpanded = true;
    QPixmap m_line;
    CIVSAlarmPicThread* m_pWriter = nullptr;
    int m_nPending = 0;
};

}  // namespace GXM
