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
    QTreeWidgetItem* pRoot = nullptr;
    // The items of the open elements below the first one, innermost last; null
    // for an element that shows nothing, so nothing below it shows either.
    QVector<QTreeWidgetItem*> open;
    bool bInDocument = false;
    bool bTopDone = false;
    while (!reader.atEnd() && !bTopDone) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && pRoot != nullptr) {
            if (open.isEmpty())
                bTopDone = true;  // the siblings of the first element are not read
            else
                open.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = reader.name();
        const QXmlStreamAttributes attributes = reader.attributes();
        if (!bInDocument) {
            if (name != QLatin1String("UserOrgTree"))
                break;
            bInDocument = true;
        } else if (pRoot == nullptr) {
            // The root stands for the first element: titled when it is the top organisation.
            pRoot = new QTreeWidgetItem;
            if (name == QLatin1String("Organization"))
                ShowOrganisation(pRoot, attributes.value("Name").toString());
        } else {
            QTreeWidgetItem* pParent = open.isEmpty() ? pRoot : open.last();
            open.push_back(pParent != nullptr ? AddNode(pParent, name, attributes) : nullptr);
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

void QUserOrgTree::ShowOrganisation(QTreeWidgetItem* pItem, const QString& strName)
{
    pItem->setIcon(0, m_organisation);
    pItem->setText(0, strName);
    pItem->setToolTip(0, strName);
    pItem->setData(0, Role_Kind, int(Node_Organisation));
}

QTreeWidgetItem* QUserOrgTree::AddNode(QTreeWidgetItem* pParent, const QStringRef& name,
                                       const QXmlStreamAttributes& attributes)
{
    if (name == QLatin1String("Organization") || name == QLatin1String("UserOrgTree")) {
        auto* pItem = new QTreeWidgetItem(pParent);
        // A nested user tree shows under its element's name.
        ShowOrganisation(pItem, name == QLatin1String("Organization") ? attributes.value("Name").toString()
                                                                      : name.toString());
        return pItem;
    }
    bool bOk = false;
    const int nId = attributes.value("id").toInt(&bOk);
    if (name != QLatin1String("User") || !bOk)
        return nullptr;
    // A user of two organisations shows under both.
    auto* pUser = new QTreeWidgetItem(pParent);
    const QString strLogin = attributes.value("loginName").toString();
    pUser->setText(0, strLogin);
    pUser->setToolTip(0, strLogin);
    pUser->setData(0, Role_UserId, nId);
    pUser->setData(0, Role_Kind, int(Node_User));
    pUser->setCheckState(0, Qt::Unchecked);
    ShowState(pUser, attributes.value("status").toInt() == kOnline);
    m_users[nId].push_back(pUser);
    return pUser;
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

QTreeWidgetItem* QUserOrgTree::UserItem(int nUserId) const
{
    const QVector<QTreeWidgetItem*> items = m_users.value(nUserId);
    return items.isEmpty() ? nullptr : items.first();
}

bool QUserOrgTree::SetUserState(int nUserId, int nState)
{
    const auto it = m_users.constFind(nUserId);
    if (it == m_users.constEnd())
        return false;
    // Every item of the user follows the notice, not the first alone: a user
    // gone offline stays ticked nowhere, so no share goes to them.
    for (QTreeWidgetItem* pItem : it.value()) {
        // Every notice drops the tick: the share goes to whom the operator picks after it.
        pItem->setCheckState(0, Qt::Unchecked);
        ShowState(pItem, nState == kOnline);
    }
    return true;
}

bool QUserOrgTree::IsOnline(int nUserId) const
{
    QTreeWidgetItem* pItem = UserItem(nUserId);
    return pItem != nullptr && (pItem->flags() & Qt::ItemIsUserCheckable);
}

QVector<int> QUserOrgTree::CheckedUsers() const
{
    QVector<int> ids;
    for (QTreeWidgetItemIterator it(const_cast<QUserOrgTree*>(this)); *it != nullptr; ++it) {
        if ((*it)->data(0, Role_Kind).toInt() != Node_User || (*it)->checkState(0) != Qt::Checked)
            continue;
        // A user ticked under two organisations receives the share once.
        const int nId = (*it)->data(0, Role_UserId).toInt();
        if (!ids.contains(nId))
            ids << nId;
    }
    return ids;
}

}  // namespace GXM
