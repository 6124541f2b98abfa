#pragma once

#include <QRect>
#include <QWidget>

class QLabel;

namespace GXM {

class QHomeLoginInfo;
class QHomeTileRow;
struct HomeTile;

// The first tab of the main window: the rows of module tiles and the log-in
// information panel. It relays a tile's click and the panel's requests.
class QKVAHomePage : public QWidget {
    Q_OBJECT
public:
    explicit QKVAHomePage(QWidget* pParent = nullptr);

    enum { kPanelWidth = 208 };
    // Where the rows, the log-in panel and the bottom label go on a page of
    // that size: three rows of (height - 105) / 3, the panel right of the basic row.
    struct Geometry {
        QRect basic;
        QRect loginInfo;
        QRect extended;
        QRect setting;
        QRect bottom;
    };
    static Geometry PlaceRows(const QSize& page, int nPanelWidth, int nBottomTextWidth);

    QHomeTileRow* Basic() const { return m_pBasic; }
    QHomeTileRow* Extended() const { return m_pExtended; }
    QHomeTileRow* Setting() const { return m_pSetting; }
    QHomeLoginInfo* LoginInfo() const { return m_pLoginInfo; }
    QLabel* BottomLabel() const { return m_pBottom; }
    // The row and index of the tile that opens the module class; false when none.
    bool FindTile(const QString& strModuleClass, QHomeTileRow** ppRow, int* pIndex) const;
    void RefreshTiles();
    void SetLoginInfo(const QString& strUser, const QString& strServer);
    // false only for an English install whose IVSModule/enable is not 1.
    static bool IsIvsModuleEnabled();
    // Switches every tile on (the IVS ones as IsIvsModuleEnabled says), when
    // menu rights do not apply.
    int EnableAllTiles();
    // A basic tile clicked once, at the next resize (0 opens live view at start).
    int SetPendingTile(int nIndex);
    int PendingTile() const { return m_nPendingTile; }

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

signals:
    void sgnOpenModule(const GXM::HomeTile* pTile);
    void sgnWant2ExchangeUser();
    // A password change ended accepted.
    void sgnExchangePwdFinish();

private:
    QHomeTileRow* m_pBasic = nullptr;
    QHomeTileRow* m_pExtended = nullptr;
    QHomeTileRow* m_pSetting = nullptr;
    QHomeLoginInfo* m_pLoginInfo = nullptr;
    QLabel* m_pBottom = nullptr;
    int m_nPendingTile = -1;
};

}  // namespace GXM
