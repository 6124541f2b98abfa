#pragma once

#include "client/components/TVMatrixRecords.h"
#include "gui/common/QBatchPanels.h"
#include "gui/common/QBmpDialog.h"
#include "gui/common/QCommonCtrl/QResizeHeaderView.h"

#include <QPushButton>
#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace GXM {

class ITVMatrixTaskComponent;

// The step table's header: a marker on the sections that set all rows at
// once (3, 4, 8 and 5 unless told others), whose clicks it reports.
class QButtonHeaderTV : public QResizeHeaderView {
    Q_OBJECT
public:
    QButtonHeaderTV(Qt::Orientation orientation, QWidget* pParent = nullptr,
                    const std::vector<int>& sections = {3, 4, 8, 5});
    void SetSectionChecked(int nSection, bool bOn);
    bool HasButton(int nSection) const { return m_marks.Has(nSection); }

signals:
    void checkAllRows(int nSection, bool bOn);

public slots:
    void Clicked(int nSection);

protected:
    void paintSection(QPainter* pPainter, const QRect& rect, int nLogicalIndex) const override;
    // A section with a button is as wide as its title and the button beside it.
    QSize sectionSizeFromContents(int nLogicalIndex) const override;

private:
    BatchHeaderMarks m_marks;
};

// The pop-up panels that set one value for all steps: the editors' shared panels
// with the wall's texts, range and skin.
class QMultiDealWithTV : public QBatchStayPanel {
    Q_OBJECT
public:
    explicit QMultiDealWithTV(QWidget* pParent);
    QString GetStayTime() const { return GetStayTimeText(); }
};

class QMultiDeleteTV : public QBatchDeletePanel {
    Q_OBJECT
public:
    explicit QMultiDeleteTV(QWidget* pParent);
};

// Asks how many rows and columns of windows to open (1 to 99 each).
class QTVWallSetOpenWndNumDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QTVWallSetOpenWndNumDlg(QWidget* pParent);
    QLineEdit* RowEdit() const { return m_pRow; }
    QLineEdit* ColumnEdit() const { return m_pCol; }
    QLabel* ErrorLabel() const { return m_pError; }

signals:
    void sgnSetNumFinish(int nRows, int nColumns);

public slots:
    void OnBnClickedOk();
    void RowColInputChanged(const QString& strText);

protected:
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    QLineEdit* m_pRow = nullptr;
    QLineEdit* m_pCol = nullptr;
    QLabel* m_pError = nullptr;
};

// Asks for the name of a new task and checks it.
class QTaskSaveDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QTaskSaveDlg(QWidget* pParent);
    void SetTaskComponent(ITVMatrixTaskComponent* pTask) { m_pTask = pTask; }
    QString GetTaskName() const { return m_strName; }
    QLineEdit* Edit() const { return m_pEdit; }
    bool CheckName();

public slots:
    void OnClickedOk();
    void OnClickedCancel();
    void OnClickedClose();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    ITVMatrixTaskComponent* m_pTask = nullptr;
    QLineEdit* m_pEdit = nullptr;
    QString m_strName;
};

}  // namespace GXM

// The pop-up panel that sets one stream type for all steps.
class QMultiSetStreamTypeDlgTV : public GXM::QBatchStreamPanel {
    Q_OBJECT
public:
    explicit QMultiSetStreamTypeDlgTV(QWidget* pParent);
};

namespace GXM {

// A push button showing its text shortened to its width, the whole text as its tool tip.
class QTVPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit QTVPushButton(QWidget* pParent = nullptr);
    void SetElidedText(const QString& strText);
    QString GetFullText() const;

private:
    QString m_strFull;
};

// Sets one stream type and one stay time for the steps at once and keeps them
// as the defaults of new steps.
class QOneKeyChangeDlg : public QWidget {
    Q_OBJECT
public:
    explicit QOneKeyChangeDlg(QWidget* pParent);
    void SetValues(int nStreamType, int nStayTime);
    QComboBox* StreamCombo() const { return m_pStream; }
    QLineEdit* StayEdit() const { return m_pStay; }
    // Keeps the defaults in the user's settings: a stream type or a stay of -1 is left out.
    void SaveToLocalCfg(int nStreamType, int nStay);

signals:
    // A stream type or a stay of -1 leaves the steps' own.
    void sgnSetStreamAndTimes(int nStreamType, int nStay);

public slots:
    void OnBtnOKClick();

private:
    QComboBox* m_pStream = nullptr;
    QLineEdit* m_pStay = nullptr;
    int m_nStreamType = 1;
    int m_nStayTime = 10;
};

}  // namespace GXM

namespace GXM {

class QThumbnailButton;

// The eye: the whole wall small, with the part of the zoomed wall picture
// that is visible marked; a click moves the mark, the wheel zooms.
class QEyeControlDlg : public QWidget {
    Q_OBJECT
public:
    explicit QEyeControlDlg(QWidget* pParent);
    void SetEyeWallData(const TVWallScreenMap& screens, const BandOprTaskMap& layouts);
    void SetEyeRect(int nPicLeft, int nPicTop, int nPicRight, int nPicBottom, int nViewLeft, int nViewTop,
                    int nViewRight, int nViewBottom);
    QRect EyeRect() const { return m_eye; }
    QThumbnailButton* Button() const { return m_pButton; }

signals:
    void sgnEyePosChange(QRect button, QRect eye);
    void sgnWheelEvent(int nDelta, QPoint pos, QRect button);

public slots:
    void OnMousePress(QPoint pos);

protected:
    void wheelEvent(QWheelEvent* pEvent) override;

private:
    QThumbnailButton* m_pButton = nullptr;
    QRect m_eye{QPoint(0, 0), QPoint(-1, -1)};
};

}  // namespace GXM
