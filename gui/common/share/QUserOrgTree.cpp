#include "gui/common/share/QUserOrgTree.h"

#include <QHeaderView>
#include <QStyle>
#include <QXmlStreamReader>

namespace GXM {

namespace {
const int kOnline = 1;
}  // namespace

QUserOrgTree::QUserOrgTree(QWidget* pParent) : QTreeWidget(pParent)
{
    setObjectName("treeWidget");
    setColumnCount(1);
    setHeaderLabel(QObject::tr("  OnlineUser"));
    setUniformRowHeights(true);
    // Deep organisations and long names widen the column: the tree scrolls sideways.
    header()->setDefaultSectionSize(221);
    header()->setMinimumSectionSize(219);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAutoScrollMargin(16);
    m_online = style()->standardIcon(QStyle::SP_DialogYesButton);
    m_offline = style()->standardIcon(QStyle::SP_DialogNoButton);
    m_organisation = style()->standardIcon(QStyle::SP_DirIcon);
}

bool QUserOrgTree::SetUserOrgInfo(const QString& strDocument)
{
    clear();
    m_users.clear();
    m_strError.clear();
    QXmlStreamReader reader(strDocument);
    // The open organisations, innermost last; the top one is the tree's root.
    QVector<QTreeWidgetItem*> open;
    QTreeWidgetItem* pRoot = nullptr;
    bool bInRoot = false;
    bool bTopDone = false;
    while (!reader.atEnd() && !bTopDone) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringRef name = reader.name();
            if (!bInRoot) {
                if (name != QLatin1String("UserOrgTree"))
                    break;
                bInRoot = true;
            } else if (name == QLatin1String("Organization")) {
                auto* pItem = new QTreeWidgetItem;
                pItem->setIcon(0, m_organisation);
                pItem->setText(0, reader.attributes().value("Name").toString());
                pItem->setData(0, Role_Kind, int(Node_Organisation));
                if (open.isEmpty()) {
                    if (pRoot != nullptr)
                        break;
                    pRoot = pItem;
                } else {
                    open.last()->addChild(pItem);
                }
                open.push_back(pItem);
            } else if (name == QLatin1String("User") && !open.isEmpty()) {
                bool bOk = false;
                const int nId = reader.attributes().value("id").toInt(&bOk);
                if (bOk) {
                    // A later record of an id stands for the user.
                    delete m_users.take(nId);
                    auto* pUser = new QTreeWidgetItem;
                    pUser->setText(0, reader.attributes().value("loginName").toString());
                    pUser->setData(0, Role_UserId, nId);
                    pUser->setData(0, Role_Kind, int(Node_User));
                    pUser->setCheckState(0, Qt::Unchecked);
                    ShowState(pUser, reader.attributes().value("status").toInt() == kOnline);
                    open.last()->addChild(pUser);
                    m_users.insert(nId, pUser);
                }
            }
        } else if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("Organization")) {
            open.pop_back();
            // Only the first organisation of the document is read.
            bTopDone = open.isEmpty();
        }
    }
    if (reader.hasError() || pRoot == nullptr || !bTopDone) {
        m_strError = reader.hasError() ? QObject::tr("The user list cannot be read (line %1: %2).")
                                             .arg(reader.lineNumber())
                                             .arg(reader.errorString())
                                       : QObject::tr("The user list holds no organisation.");
        delete pRoot;
        m_users.clear();
        return false;
    }
    addTopLevelItem(pRoot);
    expandToDepth(0);
    return true;
}

void QUserOrgTree::ShowState(QTreeWidgetItem* pItem, bool bOnline)
{
    // Only an online user can receive; an offline one shows greyed. Values
    // that stand are not set again: each change repaints the row.
    const Qt::ItemFlags flags =
        bOnline ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable : Qt::ItemFlags();
    if (pItem->flags() != flags)
        pItem->setFlags(flags);
    pItem->setIcon(0, bOnline ? m_online : m_offline);
    // A logout drops the tick.
    if (!bOnline && pItem->checkState(0) == Qt::Checked)
        pItem->setCheckState(0, Qt::Unchecked);
}

bool QUserOrgTree::SetUserState(int nUserId, int nState)
{
    QTreeWidgetItem* pItem = m_users.value(nUserId, nullptr);
    if (pItem == nullptr)
        return false;
    ShowState(pItem, nState == kOnline);
    return true;
}

bool QUserOrgTree::IsOnline(int nUserId) const
{
    QTreeWidgetItem* pItem = m_users.value(nUserId, nullptr);
    return pItem != nullptr && (pItem->flags() & Qt::ItemIsUserCheckable);
}

QVector<int> QUserOrgTree::CheckedUsers() const
{
    QVector<int> ids;
    for (QTreeWidgetItemIterator it(const_cast<QUserOrgTree*>(this)); *it != nullptr; ++it)
        if ((*it)->data(0, Role_Kind).toInt() == Node_User && (*it)->checkState(0) == Qt::Checked)
            ids << (*it)->data(0, Role_UserId).toInt();
    return ids;
}

}  // namespace GXM
