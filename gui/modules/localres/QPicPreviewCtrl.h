#pragma once

#include "gui/modules/localres/QLocalResItem.h"

#include <QDialog>

class QLabel;

namespace GXM {

// The large view of one picture, stepping through the pictures of the list
// (wrapping at both ends).
class QPicPreviewCtrl : public QDialog {
    Q_OBJECT
public:
    explicit QPicPreviewCtrl(QWidget* pParent = nullptr);
    void SetPictures(const ResFile_List& pictures, int nIndex);
    int Index() const { return m_nIndex; }
    const QLabel* PictureLabel() const { return m_pPicture; }

public slots:
    void OnNext();
    void OnPrevious();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void ShowCurrent();

    ResFile_List m_pictures;
    int m_nIndex = -1;
    QImage m_image;
    QLabel* m_pPicture = nullptr;
    QLabel* m_pInfo = nullptr;
};

}  // namespace GXM
