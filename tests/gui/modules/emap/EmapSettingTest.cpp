// The PTZ-button flag the e-map reads from the settings file at construction.
#include <gtest/gtest.h>

#include "gui/modules/emap/QEmapCtrl.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(EmapSetting, ThePtzButtonFlagIsReadAsADecimal)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strPath = dir.filePath("Config.xml");
    EXPECT_TRUE(GXM::QEmapCtrl::ReadPtzBtnShow(strPath)) << "no file keeps the default";
    const struct {
        const char* pszXml;
        bool bShown;
    } kCases[] = {
        {"<BaseSettingInfo><PtzBtnShow>1</PtzBtnShow></BaseSettingInfo>", true},
        {"<BaseSettingInfo><PtzBtnShow> 2 </PtzBtnShow></BaseSettingInfo>", true},
        {"<BaseSettingInfo><PtzBtnShow>-1</PtzBtnShow></BaseSettingInfo>", true},
        {"<BaseSettingInfo><PtzBtnShow>0</PtzBtnShow></BaseSettingInfo>", false},
        {"<BaseSettingInfo><PtzBtnShow>00</PtzBtnShow></BaseSettingInfo>", false},
        {"<BaseSettingInfo><PtzBtnShow/></BaseSettingInfo>", false},
        {"<BaseSettingInfo><PtzBtnShow>yes</PtzBtnShow></BaseSettingInfo>", false},
        {"<BaseSettingInfo><SplitNum>4</SplitNum></BaseSettingInfo>", true},
        {"<BaseSettingInfo><PtzBtnShow>0</PtzBtnShow>", true},
    };
    for (const auto& c : kCases) {
        QFile file(strPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.pszXml);
        file.close();
        EXPECT_EQ(c.bShown, GXM::QEmapCtrl::ReadPtzBtnShow(strPath)) << c.pszXml;
    }
}

}  // namespace
