#pragma once

#include "client/media/QueryTypes.h"

#include <QDialog>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace GXM {

// The record tags of one channel: a double click plays from a tag, Delete
// removes one after a question. Rows name tags by id.
class QRecordTagListDlg : public QDialog {
    Q_OBJECT
public:
    explicit QRecordTagListDlg(QWidget* pParent = nullptr);

    void SetTitle(const QString& strChannel);
    void SetTags(const std::vector<RecordTagItem>& tags);
    void RemoveTag(int nTagId);
    int TagCount() const { return int(m_tags.size()); }
    QListWidget* List() const { return m_pList; }
    QPushButton* DeleteButton() const { return m_pDelete; }

signals:
    void sgnDeleteTag(const RecordTagItem& tag);
    void sgnPlayTag(const RecordTagItem& tag);

private:
    const RecordTagItem* CurrentTag() const;

    std::vector<RecordTagItem> m_tags;
    QLabel* m_pTitle = nullptr;
    QListWidget* m_pList = nullptr;
    QPushButton* m_pDelete = nullptr;
};

}  // namespace GXM
