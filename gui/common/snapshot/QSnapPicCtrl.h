#pragma once

#include "gui/common/QBmpDialog.h"

#include <QByteArray>
#include <QDateTime>
#include <QPixmap>
#include <QSet>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace GXM {

// What the video window knows of the channel a snapshot was taken of.
struct SnapChannelInfo {
    QString strSpare;
    QString strDeviceId;
    QString strDeviceName;
    QString strChannelId;
    QString strChannelName;
    int nDeviceType = 0;
};

// One captured picture as the dialog keeps it until it is saved or thrown away.
struct SnapPicture {
    int nResult = 1;
    int nFormat = 1;  // 0 BMP, 1 JPEG
    QByteArray data;
    QDateTime time;
    QString strOperator;
};

// Shows a fresh snapshot with its channel, date, size and operator; the operator
// picks a reason, writes a remark and saves, uploads or throws the picture away.
class QSnapPicCtrl : public QBmpDialog {
    Q_OBJECT
public:
    static constexpr int kMaxRemark = 80;

    explicit QSnapPicCtrl(QWidget* pParent = nullptr);

    // -1 for a picture without data; the dialog then keeps what it showed.
    int SetPicInfo(const QByteArray& data, int nFormat, const QString& strOperator,
                   const SnapChannelInfo& info);
    void SetUploadDevTypes(const QList<int>& types);
    void SetUploadBtnVisible(bool bVisible);

    const SnapPicture& Picture() const { return m_picture; }
    const SnapChannelInfo& Channel() const { return m_channel; }
    // The name the picture is offered under for an upload.
    QString UploadFileName() const;
    // Read and cleared by whoever saves.
    bool TakeUploadRequest();
    int UploadKind() const { return m_nUploadKind; }
    const QString& EventText(int n) const { return m_eventTexts[n]; }

    QLabel* m_pPicDisplay = nullptr;
    QLabel* m_editDevName = nullptr;
    QLabel* m_editChnName = nullptr;
    QLabel* m_editCaptureDate = nullptr;
    QLabel* m_editCaptureTime = nullptr;
    QLabel* m_editPictureSize = nullptr;
    QLabel* m_editOperatorName = nullptr;
    QComboBox* m_comboReason = nullptr;
    QTextEdit* m_editCaptureRemark = nullptr;
    QPushButton* m_btnUp = nullptr;
    QPushButton* m_btnSave = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnClose = nullptr;

signals:
    // Connected directly: the picture is written before Save returns.
    void sgnSavePicInfo(const GXM::SnapPicture* pPicture, QString strReason, QString strRemark);

public slots:
    void OnbtnClickedSave();
    void OnbtnClickedCancle();
    void OnbtnClickedUpload();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void ShowPicInfo();
    void Reset();
    void LoadStyle();

    SnapPicture m_picture;
    SnapChannelInfo m_channel;
    QPixmap m_shown;
    bool m_bRemarkReal = false;
    QString m_eventTexts[6];
    bool m_bUploadRequested = false;
    int m_nUploadKind = 0;
    QSet<int> m_directUploadTypes;
};

}  // namespace GXM
