#pragma once

#include <QWidget>

class QPushButton;

namespace GXM {

// The favourites window's tool bar: the buttons only report which one was
// clicked (0 add, 1 new folder, 2 delete, 3 reload, 4 save); the window acts.
class QFavouriteBtnWnd : public QWidget {
    Q_OBJECT

public:
    enum Button { kAddChannel = 0, kAddFolder = 1, kDelete = 2, kReload = 3, kSave = 4 };

    explicit QFavouriteBtnWnd(QWidget* pParent = nullptr);

    QPushButton* ButtonAt(int nButton) const;

signals:
    void sgnFavBtnClick(int nButton);

public slots:
    void OnClickAddChnl() { emit sgnFavBtnClick(kAddChannel); }
    void OnClickAddDir() { emit sgnFavBtnClick(kAddFolder); }
    void OnClickDelChnl() { emit sgnFavBtnClick(kDelete); }
    void OnClickRefresh() { emit sgnFavBtnClick(kReload); }
    void OnClickSave() { emit sgnFavBtnClick(kSave); }

private:
    QPushButton* m_btnAddDir = nullptr;
    QPushButton* m_btnAddChnl = nullptr;
    QPushButton* m_btnDel = nullptr;
    QPushButton* m_btnRefresh = nullptr;
    QPushButton* m_btnSave = nullptr;
};

// The history window's one button, which clears the history.
class QHistoryBtnWnd : public QWidget {
    Q_OBJECT

public:
    explicit QHistoryBtnWnd(QWidget* pParent = nullptr);

    QPushButton* ClearButton() const { return m_btnClear; }

signals:
    void sgnBtnClearClicked();

private:
    QPushButton* m_btnClear = nullptr;
};

}  // namespace GXM
