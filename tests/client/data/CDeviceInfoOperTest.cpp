// The device information component's surface before and after the
// organisation is loaded.
#include <gtest/gtest.h>

#include <string>

#include "Src/RWSDKEntityImpl.h"
#include "client/data/DeviceInfo/CDeviceInfoImp.h"

using namespace GXM;

namespace {

TEST(DeviceInfoComponent, OneComponentThatAnswersMinusOneUntilTheOrganisationIsLoaded)
{
    CDeviceInfoImp holder;
    IDeviceInfoComponent* c = holder.GetComponent();
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(c, holder.GetComponent());
    EXPECT_EQ(-7001, c->SetIRWSDKEntity(nullptr));
    EXPECT_EQ(-7001, c->SetInitCallback(nullptr));

    DepInfo dep;
    DeviceInfo device;
    ChannelInfo channel;
    std::string text, other;
    int value = 42;
    EXPECT_EQ(-1, c->GetRootDepInfo(dep));
    EXPECT_EQ(-1, c->GetDepInfo("001", dep));
    EXPECT_EQ(-1, c->GetParentDepCode("001001", text));
    EXPECT_EQ(-1, c->GetDepMemberCount("001", 1));
    EXPECT_EQ(-1, c->GetDepMemberCode("001", 0, 0, text));
    EXPECT_EQ(-1, c->GetDeviceInfo("D", device));
    EXPECT_EQ(-1, c->GetChannelBaseInfo("D$1$0$0", channel));
    EXPECT_EQ(-1, c->GetChannelAndDeviceName("D$1$0$0", text, other));
    EXPECT_EQ(-1, c->GetUnitChannelCount("D", 1, 0));
    EXPECT_EQ(-1, c->GetUnitCount("D", 1, value));
    EXPECT_EQ(-1, c->GetDevIdByChnlId("D$1$0$0", text));
    EXPECT_EQ(-1, c->LockOrg());
    EXPECT_EQ(-1, c->UnlockOrg());
    EXPECT_EQ(0, c->HasSecondTree());
    EXPECT_FALSE(c->IsExist("D", 1));
    EXPECT_FALSE(c->IsRight("D$1$0$0", 1, 1));
    EXPECT_EQ(42, value);
    EXPECT_TRUE(text.empty());
}

TEST(DeviceInfoComponent, TheEntitySetUpStartsTheWorker)
{
    RWSdk::RWSDKEntityImpl entity(1);
    ASSERT_EQ(0, entity.Init());
    CDeviceInfoImp holder;
    IDeviceInfoComponent* c = holder.GetComponent();
    EXPECT_EQ(0, c->SetIRWSDKEntity(&entity));
    EXPECT_EQ(0, c->UnInit());
}

}  // namespace
