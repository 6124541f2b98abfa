#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace GXM {

// The task editor's window sequence page: the task's windows with their time
// spans on the left, the sequence built from them on the right. The editor
// fills the left model and reads the right one; the page stores nothing.
class QWndSchemeDlg : public QWidget {
    Q_OBJECT
public:
    explicit QWndSchemeDlg(QWidget* pParent = nullptr);
    ~QWndSchemeDlg() override;

    QStandardItemModel* GetWindowModel() const { return m_pWindowModel; }
    QStandardItemModel* GetSchemeModel() const { return m_pSchemeModel; }
    QTableView* WindowTable() const { return m_videoTask; }
    QTableView* SchemeTable() const { return m_wndScheme; }

public slots:
    void AddOneSchemeToList();
    void DeleteOneSchemeFromList();
    void OnCancelBtnClicked();

private:
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QTableView* m_videoTask = nullptr;
    QTableView* m_wndScheme = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QPushButton* m_btnDelete = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QStandardItemModel* m_pWindowModel = nullptr;
    QStandardItemModel* m_pSchemeModel = nullptr;
};

}  // namespace GXM
