#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;
class QPushButton;

namespace GXM {

// Adds channels to the user's favourites: the candidates, each ticked, and the
// folder they go into. OK hands on the ticked ones and the folder.
class QLiveFavouriteAddWnd : public QDialog {
    Q_OBJECT
public:
    using Entry = QPair<QString, QString>;  // id and name

    explicit QLiveFavouriteAddWnd(QWidget* pParent = nullptr);

    // The channels offered; 0 when there is at least one, else -1 and nothing changes.
    int SetChannels(const QList<Entry>& channels);
    // The folders besides the top level ("0").
    void SetFolders(const QList<Entry>& folders);
    // Shows the channels and folders last given.
    void Refresh();
    QStringList TickedChannels() const;
    QString ChosenFolder() const;

    QListWidget* ChannelList() const { return m_pList; }
    QComboBox* FolderCombo() const { return m_pFolders; }
    QPushButton* OkButton() const { return m_pOk; }

signals:
    void sgnAddFavourites(QString strFolderId, QStringList channelIds);

private:
    QList<Entry> m_channels;
    QList<Entry> m_folders;
    QListWidget* m_pList = nullptr;
    QComboBox* m_pFolders = nullptr;
    QPushButton* m_pOk = nullptr;
};

}  // namespace GXM
