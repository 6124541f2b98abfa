#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QWidget>

#include <map>
#include <utility>
#include <vector>

#include "client/components/StayParser.h"
#include "client/components/StreamRule.h"

class QComboBox;
class QHeaderView;
class QLineEdit;
class QPainter;
class QPushButton;
class QVBoxLayout;

namespace GXM {

// The small panels an editor shows over its table to set one value for all its
// rows at once. Each is a frameless child of the editor: its own content above
// "Sure" and, in a child widget, "Cancel"; it checks only what it takes in and
// tells its completion by a signal, and the editor reads the value back as a typed answer.
// A module makes them through its own classes, which give the texts (in their
// translation context), the object name, the skin folder and the size.
struct BatchPanelLook {
    QString strObjectName;
    // The skin folder under skin/theme/ whose <object name>.qss the panel takes.
    QString strSkinFolder;
    QSize size;
    bool bFixedSize = true;
    // The object name of the widget the content sits on; none when empty.
    QString strContentName;
    QString strOk;
    QString strCancel;
};

class QBatchPanel : public QWidget {
    Q_OBJECT
public:
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }

public slots:
    virtual void OnBtnClickedOk() = 0;
    virtual void OnBtnClickedCancel();

protected:
    QBatchPanel(QWidget* pParent, const BatchPanelLook& look);
    QVBoxLayout* Content() const { return m_pContent; }

private:
    QVBoxLayout* m_pContent = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};

// What the stay panel holds: the seconds, or the limit its text broke.
struct BatchStay {
    StayFault fault = StayFault::None;
    int nSeconds = 0;  // only when fault is None
};

// One stay time in seconds within the editor's limits.
class QBatchStayPanel : public QBatchPanel {
    Q_OBJECT
public:
    struct Rules {
        int nMin = 10;
        int nMax = 43200;
        QString strUnit;
        // Told for a text that is not all digits, and for a value out of range.
        QString strNotDigits;
        QString strOutOfRange;
    };

    QString GetStayTimeText() const;
    // The field read by the one stay parser within the panel's limits.
    BatchStay Stay() const;
    // Back to the first value, "15".
    void ResetStayTime();
    // Sends SetFinished for a value it takes; otherwise tells why and keeps the text.
    void OnBtnClickedOk() override;
    void OnBtnClickedCancel() override;

signals:
    void SetFinished();

protected:
    QBatchStayPanel(QWidget* pParent, const BatchPanelLook& look, Rules rules);

private:
    Rules m_rules;
    QLineEdit* m_pStay = nullptr;
};

// An item of the stream panel: a stream of the channel's unit or, on a wall, the
// decoder's own local signal.
struct BatchStream {
    enum class Source { Unit, LocalSignal };
    Source source = Source::Unit;
    UnitStream stream = UnitStream::Main;  // for a unit's stream

    static BatchStream Of(UnitStream stream) { return {Source::Unit, stream}; }
    static BatchStream LocalSignal() { return {Source::LocalSignal, UnitStream::Main}; }
    // The platform's number for it: 1 to 3 for the unit's streams, 5 for the local signal.
    int Number() const;
    bool operator==(const BatchStream& other) const
    {
        return source == other.source && (source == Source::LocalSignal || stream == other.stream);
    }
};

// One stream type, as the editor offers them.
class QBatchStreamPanel : public QBatchPanel {
    Q_OBJECT
public:
    using Items = std::vector<std::pair<QString, BatchStream>>;

    int GetStreamTypeIndex() const;
    QString GetStreamTypeText() const;
    // The chosen item; the first while none is chosen.
    BatchStream Stream() const;
    // Its number (see BatchStream::Number).
    int GetStreamType() const { return Stream().Number(); }
    // Back to the first item.
    void ResetStreamType();
    void OnBtnClickedOk() override;
    void OnBtnClickedCancel() override;

signals:
    void SetSteamTypeFinished();

protected:
    QBatchStreamPanel(QWidget* pParent, const BatchPanelLook& look, Items items);

private:
    Items m_items;
    QComboBox* m_pCombo = nullptr;
};

// "Delete all" to confirm.
class QBatchDeletePanel : public QBatchPanel {
    Q_OBJECT
public:
    void OnBtnClickedOk() override;

signals:
    void SetDeleteAllFinished();

protected:
    QBatchDeletePanel(QWidget* pParent, const BatchPanelLook& look, const QString& strText);
};

// The marks a table header draws on the sections that open a batch panel: a
// 15 x 15 box in the section's last 21 pixels, drawn while it is set off (the
// "QTaskCtrl" skin's pic.png, the style's down arrow without it). A click does
// not change it; its state is the editor's to set.
class BatchHeaderMarks {
public:
    explicit BatchHeaderMarks(const std::vector<int>& sections);

    bool Has(int nSection) const { return m_states.count(nSection) != 0; }
    bool IsOff(int nSection) const;
    bool IsOn(int nSection) const;
    // Whether the section has a mark, which is then on or off.
    bool SetOn(int nSection, bool bOn);
    // The box within the section's rectangle.
    static QRect BoxRect(const QRect& section);
    // The width the section needs beyond its title.
    int ExtraWidth(int nSection) const { return Has(nSection) ? 21 : 0; }
    void Paint(QPainter* pPainter, const QRect& section, int nSection, const QHeaderView* pHeader) const;

private:
    // None until the editor sets one.
    std::map<int, QStyle::State> m_states;
};

}  // namespace GXM
