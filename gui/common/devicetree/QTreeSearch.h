#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace GXM {

// The search strip above a device tree: it only collects the text and reports
// it; the window runs the search. The last reported text is remembered so the
// same search is not run twice on the same tree.
class QTreeSearch : public QWidget {
    Q_OBJECT

public:
    explicit QTreeSearch(QWidget* pParent = nullptr);
    ~QTreeSearch() override;

    // The text the window actually searched (empty when the search was declined).
    void SetSearchText(const QString& strText) { m_strLastSearch = strText; }
    const QString& GetSearchText() const { return m_strLastSearch; }
    void ClearSearch();

    QLineEdit* Edit() const { return m_editFilter; }
    QPushButton* ClearButton() const { return m_btnClearFilter; }
    QPushButton* SearchButton() const { return m_btnSearch; }

signals:
    void sgnSearchBtnClicked(const QString& strText);
    void sgnSearchBtnClickedShortCut();
    void sgnClearFileterShortCut();
    void sgnExpandRoot();

public slots:
    void OnTreeReCreate(bool bComplete);
    void OnBtnClickedSearch();
    void OnBtnClickedClearFilter();
    void OnEnChangeSearch(const QString& strText);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QHBoxLayout* m_layout = nullptr;
    QWidget* m_widget1 = nullptr;
    QLineEdit* m_editFilter = nullptr;
    QPushButton* m_btnClearFilter = nullptr;
    QPushButton* m_btnSearch = nullptr;
    QString m_strLastSearch;
};

}  // namespace GXM
