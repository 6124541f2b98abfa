#pragma once

#include <QAction>
#include <QString>

namespace GXM {

// A menu entry of one alarm output: the channel it switches travels with it.
class QAlarmLinkAction : public QAction {
    Q_OBJECT
public:
    QAlarmLinkAction(const QString& strText, const QString& strChannelId, QObject* pParent)
        : QAction(strText, pParent), m_strChannelId(strChannelId)
    {
    }

    QString ChannelId() const { return m_strChannelId; }

private:
    QString m_strChannelId;
};

}  // namespace GXM
