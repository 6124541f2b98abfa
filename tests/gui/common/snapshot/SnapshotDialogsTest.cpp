/*
 * Drives the snapshot dialog and the upload dialog behind it with generated pictures, and reads
 * the results back from their widgets. The fixture opens a snapshot dialog that already holds a
 * picture and notes what its save signal carries, while a helper answers and records the questions
 * asked. A save, cancel or close empties the dialog, so tests that go round more than once load
 * the picture again each time. The upload dialog blocks the click that opens it, so its answer has
 * to be queued before that click. The last tests use the upload dialog on its own.
 */
#include "gui/common/IPageServices.h"
#include "gui/common/snapshot/QSnapPicCtrl.h"
#include "gui/common/snapshot/QUploadPicDlg.h"
#include "gui/support/TestPageServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <vector>

namespace {

using GXM::QSnapPicCtrl;
using GXM::QUploadPicDlg;
using GXM::SnapChannelInfo;
using GXM::SnapPicture;

// A one-coloured picture encoded in memory, so the tests need no image file. The red of 200 is
// what the display test looks for.
QByteArray Jpeg(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// The names hold a colon and a slash on purpose: they have to come through unchanged in the fields
// and in the upload name. The type decides whether an upload asks for event information first.
SnapChannelInfo Channel(int nType = 1)
{
    SnapChannelInfo info;
    info.strDeviceId = "dev-1";
    info.strDeviceName = "D:1";
    info.strChannelId = "chn-1";
    info.strChannelName = "A/B";
    info.nDeviceType = nType;
    return info;
}

// Answers the dialog's questions with OK and keeps their texts.
class Boxes {
public:
    // The services already exist when this body runs, as default member initialisers go before it.
    explicit Boxes(QWidget* pPage) { GXM::AttachPageServices(pPage, m_pServices); }
    std::vector<QString> Texts() const
    {
        // Lists the questions since the last Clear(), which moves a mark and deletes nothing.
        std::vector<QString> texts;
        for (int n = m_nSeen; n < m_pServices->Questions().size(); ++n)
            texts.push_back(m_pServices->Questions()[n].strText);
        return texts;
    }
    void Clear() { m_nSeen = m_pServices->Questions().size(); }

private:
    std::shared_ptr<guitest::TestPageServices> m_pServices = guitest::TestPageServices::Make();
    int m_nSeen = 0;
};

// What the last save signal carried. The -1 stands for no save yet, as 0 is a real format.
struct Saved {
    int nCount = 0;
    int nFormat = -1;
    QByteArray data;
    QString strReason;
    QString strRemark;
};

class SnapPicCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fields are copied inside the handler because the dialog empties its picture after a
        // save, so the pointer is of no use to the test later.
        QObject::connect(&dialog, &QSnapPicCtrl::sgnSavePicInfo, &dialog,
                         [this](const SnapPicture* pPicture, QString strReason, QString strRemark) {
                             ++saved.nCount;
                             saved.nFormat = pPicture->nFormat;
                             saved.data = pPicture->data;
                             saved.strReason = strReason;
                             saved.strRemark = strRemark;
                         });
        ASSERT_EQ(dialog.SetPicInfo(picture, 1, "operator", Channel()), 0);
        dialog.show();
    }

    // Clicks into the field first, as an operator would, which takes the hint away before the text
    // is put in.
    void TypeRemark(const QString& strText)
    {
        QTest::mouseClick(dialog.m_editCaptureRemark->viewport(), Qt::LeftButton);
        dialog.m_editCaptureRemark->setPlainText(strText);
    }

    QByteArray picture = Jpeg(320, 240);
    QSnapPicCtrl dialog;
    Saved saved;
    // Attaches itself to the dialog while being constructed, so it must stay declared below it.
    Boxes boxes{&dialog};
};

TEST_F(SnapPicCtrlTest, ShowsThePictureAndItsChannel)
{
    // Width first, then height, of the picture itself and not of the area it is shown in.
    EXPECT_EQ(dialog.m_editPictureSize->text(), "320*240");
    EXPECT_EQ(dialog.m_editDevName->text(), "D:1");
    EXPECT_EQ(dialog.m_editChnName->text(), "A/B");
    EXPECT_EQ(dialog.m_editOperatorName->text(), "operator");
    EXPECT_EQ(dialog.m_comboReason->currentText(), "daily maintain");
    const QPixmap shownPixmap = dialog.m_pPicDisplay->pixmap(Qt::ReturnByValue);
    // Stretched over the whole picture area, whatever the picture's shape.
    EXPECT_EQ(shownPixmap.size(), QSize(481, 461));
    const QImage shown = shownPixmap.toImage();
    // The middle of the 481 by 461 area. The limit of 150 leaves room below the painted 200 for
    // what JPEG and scaling change.
    EXPECT_GT(qRed(shown.pixel(240, 230)), 150);
    EXPECT_EQ(dialog.m_editCaptureRemark->toPlainText(), "Max length is 80");
}

TEST_F(SnapPicCtrlTest, RefusesPicturesWithoutDataAndKeepsTheShownOne)
{
    // The second array has four bytes but starts with a zero byte, and counts as having no data
    // too. Its length is given because the constructor would otherwise stop at that zero.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\0abc", 4)})
        EXPECT_EQ(dialog.SetPicInfo(bytes, 1, "other", Channel()), -1);
    EXPECT_EQ(dialog.m_editOperatorName->text(), "operator");
    EXPECT_EQ(dialog.Picture().data, picture);
}

TEST_F(SnapPicCtrlTest, UndecodablePictureKeepsSizeButShowsNames)
{
    SnapChannelInfo other = Channel();
    other.strDeviceName = "second";
    // Bytes that are there but cannot be decoded are accepted: the call returns 0 and the names
    // change, while the size stays that of the picture loaded in SetUp().
    ASSERT_EQ(dialog.SetPicInfo("not a picture", 1, "operator", other), 0);
    EXPECT_EQ(dialog.m_editPictureSize->text(), "320*240");
    EXPECT_EQ(dialog.m_editDevName->text(), "second");
}

TEST_F(SnapPicCtrlTest, SavingWithTheHintStillShownSavesAnEmptyRemark)
{
    // Any choice other than the first will do, so that the reset to index 0 can be seen
    // afterwards.
    dialog.m_comboReason->setCurrentIndex(2);
    dialog.m_btnSave->click();
    ASSERT_EQ(saved.nCount, 1);
    EXPECT_EQ(saved.strReason, "others");
    EXPECT_EQ(saved.strRemark, "");
    EXPECT_EQ(saved.data, picture);
    EXPECT_FALSE(dialog.isVisible());
    // Reset for the next capture.
    EXPECT_TRUE(dialog.Picture().data.isEmpty());
    EXPECT_EQ(dialog.m_comboReason->currentIndex(), 0);
}

TEST_F(SnapPicCtrlTest, RemarkChecks)
{
    // 80 characters pass and 81 do not. Angle brackets and double quotes are refused with one and
    // the same message, while an apostrophe and Chinese text go through.
    const struct {
        QString strRemark;
        bool bSaved;
        QString strMessage;
    } cases[] = {
        {QString(80, 'x'), true, ""},
        {QString(81, 'x'), false, "Remark's max length is 80"},
        {"it's fine", true, ""},
        {"a<b", false, "Can't fill in \""},
        {"a>b", false, "Can't fill in \""},
        {"say \"hi\"", false, "Can't fill in \""},
        {"<b>bold</b>", false, "Can't fill in \""},
        {QString::fromUtf8("日常巡检"), true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strRemark.toStdString());
        // A saved remark leaves the dialog hidden and empty, so each case starts with the picture
        // loaded and the dialog shown again.
        ASSERT_EQ(dialog.SetPicInfo(picture, 1, "operator", Channel()), 0);
        dialog.show();
        saved = Saved();
        boxes.Clear();
        TypeRemark(c.strRemark);
        dialog.m_btnSave->click();
        EXPECT_EQ(saved.nCount, c.bSaved ? 1 : 0);
        if (c.bSaved) {
            EXPECT_EQ(saved.strRemark, c.strRemark);
            EXPECT_TRUE(boxes.Texts().empty());
        } else {
            // Fatal, as the next line reads the first text and there must be one.
            ASSERT_EQ(boxes.Texts().size(), 1u);
            EXPECT_EQ(boxes.Texts()[0], c.strMessage);
            // The operator can mend the remark.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.m_editCaptureRemark->toPlainText(), c.strRemark);
        }
    }
}

TEST_F(SnapPicCtrlTest, HintGoesOnEntryAndComesBackWhenLeftEmpty)
{
    QTest::mouseClick(dialog.m_editCaptureRemark->viewport(), Qt::LeftButton);
    EXPECT_EQ(dialog.m_editCaptureRemark->toPlainText(), "");
    // Sent straight to the field, so the test does not depend on the window really having the
    // focus.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(dialog.m_editCaptureRemark, &out);
    EXPECT_EQ(dialog.m_editCaptureRemark->toPlainText(), "Max length is 80");
    // The hint itself is never saved as a remark.
    dialog.m_btnSave->click();
    EXPECT_EQ(saved.strRemark, "");
}

TEST_F(SnapPicCtrlTest, CancelAndCloseSaveNothing)
{
    for (QPushButton* pButton : {dialog.m_btnCancel, dialog.m_btnClose}) {
        // The first button has emptied the dialog, so the second needs a picture of its own.
        ASSERT_EQ(dialog.SetPicInfo(picture, 1, "operator", Channel()), 0);
        dialog.show();
        pButton->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(dialog.Picture().data.isEmpty());
    }
    EXPECT_EQ(saved.nCount, 0);
}

TEST_F(SnapPicCtrlTest, UploadNameFollowsTheFormat)
{
    // The ending goes by the format number alone: the bytes are JPEG in both rounds, yet format 0
    // gives .bmp.
    for (const auto& c : {std::make_pair(0, QString(".bmp")), std::make_pair(1, QString(".jpg"))}) {
        ASSERT_EQ(dialog.SetPicInfo(picture, c.first, "operator", Channel()), 0);
        const QString strName = dialog.UploadFileName();
        EXPECT_TRUE(strName.startsWith("D:1_A/B_")) << strName.toStdString();
        EXPECT_TRUE(strName.endsWith(c.second)) << strName.toStdString();
    }
}

// Runs action on the upload dialog as soon as it is open.
void OnUploadDialog(std::function<void(QUploadPicDlg&)> action)
{
    // The timer fires in the upload dialog's own event loop, while the click that opened it is
    // still waiting. This is why the call has to come before the click.
    QTimer::singleShot(0, [action] {
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            if (auto* pDialog = qobject_cast<QUploadPicDlg*>(pWidget);
                pDialog != nullptr && pDialog->isVisible()) {
                action(*pDialog);
                return;
            }
        }
        // Reached when the loop runs with no upload dialog visible, so a missing dialog shows up
        // as a failure.
        ADD_FAILURE() << "no upload dialog";
    });
}

TEST_F(SnapPicCtrlTest, UploadWithEventInformation)
{
    dialog.SetUploadBtnVisible(true);
    OnUploadDialog([](QUploadPicDlg& upload) {
        // Two spaces part the date from the time, as in the times the upload tests below pass in.
        EXPECT_TRUE(upload.m_editCaptureTime->text().contains("  "));
        upload.pEditAddress->setText("North gate");
        upload.m_btnOk->click();
    });
    dialog.m_btnUp->click();
    ASSERT_EQ(saved.nCount, 1);
    EXPECT_TRUE(dialog.TakeUploadRequest());
    // Taking the request clears it, so one save leads to one upload.
    EXPECT_FALSE(dialog.TakeUploadRequest());
    EXPECT_EQ(dialog.UploadKind(), 0);
    // Neither the source nor the type was chosen above, so these are the values the dialog starts
    // with.
    EXPECT_EQ(dialog.EventText(QUploadPicDlg::kEventSource), "VideoDevice");
    EXPECT_EQ(dialog.EventText(QUploadPicDlg::kAddress), "North gate");
    EXPECT_EQ(dialog.EventText(QUploadPicDlg::kEventType), "Case");
}

TEST_F(SnapPicCtrlTest, CancelledUploadKeepsTheDialogOpen)
{
    // Closing the upload dialog takes back the upload alone; the snapshot stays open with its
    // picture, ready for another try.
    OnUploadDialog([](QUploadPicDlg& upload) { upload.m_btnClose->click(); });
    dialog.m_btnUp->click();
    EXPECT_EQ(saved.nCount, 0);
    EXPECT_FALSE(dialog.TakeUploadRequest());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Picture().data, picture);
}

TEST_F(SnapPicCtrlTest, DirectUploadTypesSaveWithoutAsking)
{
    // Channel() has type 1, which is in this list, so no event dialog opens and no answer is
    // queued. The kind is then 1 instead of 0.
    dialog.SetUploadDevTypes({7, 1});
    dialog.m_btnUp->click();
    EXPECT_EQ(saved.nCount, 1);
    EXPECT_EQ(dialog.UploadKind(), 1);
    EXPECT_TRUE(dialog.TakeUploadRequest());
}

TEST(UploadPicDlgTest, LengthChecks)
{
    // Lengths of the address and the description. Both limits are inclusive, so 40 and 80 together
    // still pass.
    const struct {
        int nAddress;
        int nDescription;
        bool bAccepted;
        QString strMessage;
    } cases[] = {
        {40, 80, true, ""},
        {41, 0, false, "Be true that the length of address is not more than 40!"},
        {0, 81, false, "Be true that the length of describe is not more than 80!"},
        // The address is looked at first.
        {41, 81, false, "Be true that the length of address is not more than 40!"},
        {0, 0, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nAddress << "/" << c.nDescription);
        // A new dialog for each case, as the result of an accepted one would carry over into the
        // next.
        QUploadPicDlg upload;
        Boxes boxes(&upload);
        upload.SetPicInfo("2024-05-06  07:08:09", "name.jpg");
        upload.pEditAddress->setText(QString(c.nAddress, 'a'));
        upload.ptextEdit->setPlainText(QString(c.nDescription, 'd'));
        upload.m_btnOk->click();
        // The dialog is never run, so its result stays at rejected unless the OK button accepts
        // it.
        EXPECT_EQ(upload.result() == QDialog::Accepted, c.bAccepted);
        if (c.bAccepted) {
            EXPECT_TRUE(boxes.Texts().empty());
        } else {
            ASSERT_EQ(boxes.Texts().size(), 1u);
            EXPECT_EQ(boxes.Texts()[0], c.strMessage);
        }
    }
}

TEST(UploadPicDlgTest, HandsOnTheTextsAsShown)
{
    QUploadPicDlg upload;
    EXPECT_EQ(upload.m_comeventSourType->itemText(0), "Else");
    EXPECT_EQ(upload.m_comeventSourType->itemText(2), "VideoDevice");
    // 124 characters, too long for the field: it shows a shortened name and keeps the full one in
    // its tip.
    const QString strLong = QString(120, 'n') + ".jpg";
    upload.SetPicInfo("2024-05-06  07:08:09", strLong);
    EXPECT_EQ(upload.m_editFileName->toolTip(), strLong);
    EXPECT_TRUE(upload.m_editFileName->text().contains("..."));
    upload.m_comboxEventType->setCurrentIndex(7);
    upload.ptextEdit->setPlainText("<b>not markup</b>");
    upload.m_btnOk->click();
    // GetEventInfo() fills one text per index, so the array needs all kEventTexts places.
    QString texts[QUploadPicDlg::kEventTexts];
    upload.GetEventInfo(texts);
    // The source was left alone, so this is the entry at index 2 seen above, which the dialog
    // starts with.
    EXPECT_EQ(texts[QUploadPicDlg::kEventSource], "VideoDevice");
    EXPECT_EQ(texts[QUploadPicDlg::kEventType], "Traffic");
    EXPECT_EQ(texts[QUploadPicDlg::kDescription], "<b>not markup</b>");
    EXPECT_EQ(texts[QUploadPicDlg::kTime], "2024-05-06  07:08:09");
    // The name handed on is the shortened one from the field, not the full name given to
    // SetPicInfo().
    EXPECT_EQ(texts[QUploadPicDlg::kFileName], upload.m_editFileName->text());
}

}  // namespace
