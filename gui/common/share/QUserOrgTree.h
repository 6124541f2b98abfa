#pragma once

#include <QHash>
#include <QIcon>
#include <QString>
#include <QTreeWidget>
#include <QVector>
#include <QXmlStreamAttributes>

namespace GXM {

// The platform's users in their organisations, as the user-organisation
// document of the central server lists them: organisations nest, each user
// shows with its online state, and an online user can be ticked as a
// receiver of a share. Login and logout notices change a user's state.
class QUserOrgTree : public QTreeWidget {
    Q_OBJECT
public:
    // Item data (column 0) beside the shown text.
    enum { Role_UserId = Qt::UserRole, Role_Kind = Qt::UserRole + 1 };
    enum NodeKind { Node_Organisation = 1, Node_User = 2 };

    explicit QUserOrgTree(QWidget* pParent = nullptr);

    // Replaces the tree with the document's ("UserOrgTree" holding the top
    // "Organization"); false, with the tree empty and the reason in
    // LastError(), when the document is no such tree.
    bool SetUserOrgInfo(const QString& strDocument);
    QString LastError() const { return m_strError; }
    // A login (1) or a logout (anything else) of a listed user, on every item of
    // theirs; false for an unknown one.
    bool SetUserState(int nUserId, int nState);
    // The ticked users, in tree order.
    QVector<int> CheckedUsers() const;
    // Users by id: one listed under two organisations counts once.
    int UserCount() const { return m_users.size(); }
    // The user's first item in tree order; null for an unknown id.
    QTreeWidgetItem* UserItem(int nUserId) const;
    bool IsOnline(int nUserId) const;

private:
    void ShowState(QTreeWidgetItem* pItem, bool bOnline);
    void ShowOrganisation(QTreeWidgetItem* pItem, const QString& strName);
    // The item of one element below the first; null for one that shows nothing.
    QTreeWidgetItem* AddNode(QTreeWidgetItem* pParent, const QStringRef& name,
                             const QXmlStreamAttributes& attributes);

    // Each user's items, in tree order.
    QHash<int, QVector<QTreeWidgetItem*>> m_users;
    QIcon m_online;
    QIcon m_offline;
    QIcon m_organisation;
    QString m_strError;
};

}  // namespace GXM
