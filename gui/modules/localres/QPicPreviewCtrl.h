#pragma once

#include "gui/common/QBmpDialog.h"
#include "gui/modules/localres/QLocalResItem.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTextEdit;
namespace GXM {

class CDBHandler;
struct PicCaptureInfo;
class QResBaseViewWidget;
class QResViewWidget;

// The large view of one picture, stepping through the pictures of the list
// (wrapping at both ends), enlarged in steps, with the picture's record of the
// local database and its reason and remark saved back.
class QPicPreviewCtrl : public QBmpDialog {
    Q_OBJECT
public:
    // Step 1 fits the picture to the view; each step above enlarges by 4/3.
    static constexpr int kMaxZoomStep = 5;
    static constexpr int kMaxNoteLength = 80;

    explicit QPicPreviewCtrl(QWidget* pParent = nullptr);
    ~QPicPreviewCtrl() override;
    // The database the pictures' records are read from and written to; null: no record pane.
    void SetDatabase(CDBHandler* pDatabase) { m_pDatabase = pDatabase; }
    void SetPictures(const ResFile_List& pictures, int nIndex);
    // Opens on the item, picture nIndex of the list; bOutside: a file from outside the local
    // database, shown without its record. 0 when shown (the caller shows the dialog); -1 for no
    // item or list, or a file that is gone (the operator is told).
    int SetPictureList(int nIndex, const ResFileItem_Info_t* pItem, const ResFile_List& list, bool bOutside);
    // The folder of the default thumbnails; not used.
    void SetDefaultThumbPath(const QString&) {}
    int Index() const { return m_nIndex; }
    // The large picture: one resource cell titled with the file's name.
    QResBaseViewWidget* PictureCell() const { return m_pCell; }
    int ZoomStep() const { return m_nZoomStep; }
    QSize ViewSize() const { return m_viewSize; }
    QComboBox* ReasonBox() const { return m_pReason; }
    QTextEdit* RemarkEdit() const { return m_pRemark; }
    QPushButton* SaveButton() const { return m_pSave; }
    QResViewWidget* Strip() const { return m_pStrip; }
    QPushButton* CloseButton() const { return m_pClose; }

public slots:
    void OnNext();
    void OnPrevious();
    // Shrinks one step; a fitted picture is never made smaller ("ZoomIn", as the thumbnails' button).
    void sltBtnClickZoomIn();
    // Enlarges one step; nothing at the last ("ZoomOut").
    void sltBtnClickZoomOut();
    // The reason and remark into the picture's record; refused with a message when too long or
    // holding a double quote, "<" or ">".
    void OnSaveInfo();
    // A picture of the strip clicked.
    void sltSelWidgetChange(int nIndex, int nPosX, int nPosY, const GXM::ResFileItem_Info_t* pInfo);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void Select(int nIndex);
    void ShowCurrent();
    void ShowRecord();
    void FitToView();
    void ApplyZoom();

    ResFile_List m_pictures;
    int m_nIndex = -1;
    QImage m_image;
    int m_nZoomStep = 1;
    QSize m_viewSize;
    CDBHandler* m_pDatabase = nullptr;
    std::unique_ptr<PicCaptureInfo> m_pRecord;
    QScrollArea* m_pScroll = nullptr;
    QResBaseViewWidget* m_pCell = nullptr;
    QLineEdit* m_pDevice = nullptr;
    QLineEdit* m_pChannel = nullptr;
    QLineEdit* m_pTime = nullptr;
    QLineEdit* m_pRatio = nullptr;
    QComboBox* m_pReason = nullptr;
    QTextEdit* m_pRemark = nullptr;
    QPushButton* m_pSave = nullptr;
    QPushButton* m_pClose = nullptr;
    QWidget* m_pRecordPane = nullptr;
    QScrollArea* m_pStripArea = nullptr;
    QResViewWidget* m_pStrip = nullptr;
};

}  // namespace GXM
