/*
 * Shows a channel's tags in a list and lets the user play or delete one. SetTags keeps a copy of
 * the tags and rebuilds the rows, each carrying its tag's id, and CurrentTag uses that id to get
 * back from the selected row to the tag. Playing and deleting are only signalled: a deleted tag
 * stays listed until RemoveTag or SetTags is called.
 */
#include "gui/modules/playback/QRecordTagListDlg.h"

#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

namespace GXM {

QRecordTagListDlg::QRecordTagListDlg(QWidget* pParent) : QDialog(pParent)
{
    setObjectName("QRecordTagListDlg");
    setWindowTitle(tr("Tag Manager"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    auto* pLayout = new QVBoxLayout(this);
    m_pTitle = new QLabel(this);
    // Plain text keeps Qt from reading markup in a channel name.
    m_pTitle->setTextFormat(Qt::PlainText);
    pLayout->addWidget(m_pTitle);
    m_pList = new QListWidget(this);
    pLayout->addWidget(m_pList, 1);
    auto* pButtons = new QHBoxLayout;
    m_pDelete = new QPushButton(tr("Delete"), this);
    auto* pClose = new QPushButton(tr("Close"), this);
    pButtons->addStretch(1);
    pButtons->addWidget(m_pDelete);
    pButtons->addWidget(pClose);
    pLayout->addLayout(pButtons);
    resize(360, 320);

    connect(pClose, &QPushButton::clicked, this, &QDialog::hide);
    connect(m_pList, &QListWidget::itemActivated, this, [this] {
        if (const RecordTagItem* pTag = CurrentTag())
            emit sgnPlayTag(*pTag);
    });
    connect(m_pDelete, &QPushButton::clicked, this, [this] {
        const RecordTagItem* pTag = CurrentTag();
        if (pTag == nullptr)
            return;
        // Copied before the question is asked, because the pointer leads into m_tags and a SetTags
        // call while the box is open would leave it dangling.
        const RecordTagItem tag = *pTag;
        if (ShowMessageBoxEx(this, tr("Are you sure delete this Tag?"), 3) == 1)
            emit sgnDeleteTag(tag);
    });
}

void QRecordTagListDlg::SetTitle(const QString& strChannel)
{
    m_pTitle->setText(strChannel);
}

void QRecordTagListDlg::SetTags(const std::vector<RecordTagItem>& tags)
{
    m_tags = tags;
    m_pList->clear();
    for (const RecordTagItem& tag : m_tags) {
        const QString strSubject =
            QString::fromUtf8(tag.szSubject, int(strnlen(tag.szSubject, sizeof tag.szSubject)));
        auto* pItem = new QListWidgetItem(
            QNoDstDateTime::fromTime_t(uint32_t(tag.nTagTime)).toString("yyyy-MM-dd hh:mm:ss") + "  " +
                strSubject,
            m_pList);
        pItem->setData(Qt::UserRole, tag.nTagId);
    }
    m_pDelete->setEnabled(!m_tags.empty());
}

// Drops every tag with this id and goes through SetTags, so the rows and the Delete button follow.
// The rebuild loses the current selection.
void QRecordTagListDlg::RemoveTag(int nTagId)
{
    std::vector<RecordTagItem> rest;
    for (const RecordTagItem& tag : m_tags)
        if (tag.nTagId != nTagId)
            rest.push_back(tag);
    SetTags(rest);
}

// Returns null without a current row. The pointer is good only until the next SetTags or
// RemoveTag; of tags sharing an id the first is returned.
const RecordTagItem* QRecordTagListDlg::CurrentTag() const
{
    const QListWidgetItem* pItem = m_pList->currentItem();
    if (pItem == nullptr)
        return nullptr;
    const int nId = pItem->data(Qt::UserRole).toInt();
    for (const RecordTagItem& tag : m_tags)
        if (tag.nTagId == nId)
            return &tag;
    return nullptr;
}

}  // namespace GXM
