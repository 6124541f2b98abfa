#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;

namespace GXM {

// The face panel of the face-recognition page: every face alarm the page
// hands it becomes rows of a list, the face snapshot with the alarm's text
// and each recognised candidate with its name and similarity. It starts
// hidden; the page shows it.
class CIvsFDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFaceAlarm = 579;
    // The oldest rows go beyond this many.
    static constexpr int kMaxRows = 200;

    explicit CIvsFDlg(QWidget* pParent);

    // A face alarm: the event record (data, nLength) and the picture blob (pictures, nPictureLength) are
    // copied from as needed. 0, or -1 for another alarm type or nothing to show.
    int HandleIvsAlarm(const QString& strChannelId, int nType, int nValue, const QString& strChannelName,
                       const QString& strDeviceName, long long nTime, const QString& strText,
                       const QByteArray& data, int nLength, const QByteArray& pictures, int nPictureLength);
    QListWidget* List() const { return m_pList; }

private:
    QLabel* m_pTitle = nullptr;
    QListWidget* m_pList = nullptr;
};

}  // namespace GXM
