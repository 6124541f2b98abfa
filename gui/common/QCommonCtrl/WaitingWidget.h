#pragma once

#include <QDialog>

class QLabel;
class QMovie;

namespace GXM {

// Plays the loading animation, shaped like its picture, while a long request runs.
class WaitingWidget : public QDialog {
    Q_OBJECT
public:
    explicit WaitingWidget(QWidget* pParent = nullptr);
    ~WaitingWidget() override;
    void StartWaiting();
    void StopWaiting();
    bool IsWaiting() const;

private:
    QLabel* m_pPicture = nullptr;
    QMovie* m_pMovie = nullptr;
};

}  // namespace GXM
