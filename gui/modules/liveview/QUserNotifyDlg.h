#pragma once

#include "gui/common/videogrid/ShareVideoMetaType.h"

#include <QDialog>
#include <QString>
#include <QVector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace GXM {

// The dialog in which the operator shares videos with other users: the videos,
// the receivers by user id and a message. It holds the records it was given.
class QUserNotifyDlg : public QDialog {
    Q_OBJECT
public:
    // The longest message in characters: the platform takes 255 bytes of UTF-8.
    static constexpr int kMaxMessage = 80;

    QUserNotifyDlg(QWidget* pParent, const QVector<RWSdk::ShareVideoInfo>& records);

    // User ids separated by commas or blanks; false (and nothing) for anything but positive numbers.
    static bool ParseReceivers(const QString& strText, QVector<int>& users);

    const QVector<RWSdk::ShareVideoInfo>& Records() const { return m_records; }
    QListWidget* VideoList() const { return m_pVideos; }
    QLineEdit* ReceiversEdit() const { return m_pUsers; }
    QLineEdit* MessageEdit() const { return m_pMessage; }
    QPushButton* ShareButton() const { return m_pShare; }

signals:
    void sgnShare(QVector<int> users, QString strMessage);

private:
    void OnReceiversEdited();
    void OnShareClicked();

    QVector<RWSdk::ShareVideoInfo> m_records;
    QListWidget* m_pVideos = nullptr;
    QLineEdit* m_pUsers = nullptr;
    QLineEdit* m_pMessage = nullptr;
    QLabel* m_pHint = nullptr;
    QPushButton* m_pShare = nullptr;
};

}  // namespace GXM
