/*
 * Makes up cars passing an entrance and pushes each one as a BayCarInfo option from a timed
 * thread. MakeCar derives a car from its serial number and stores its picture, and Send turns the
 * car into text parameters. m_mutex guards the language and the stop flag and is let go while a
 * car is made and sent.
 */
#include "platformsim/SimEntranceDemo.h"

#include <chrono>
#include <ctime>

#include "cfl/further/CFLOption.h"
#include "platformsim/ServerRoleSim.h"
#include "platformsim/SimDemoNames.h"
#include "platformsim/SimPictureServer.h"

namespace platformsim {

namespace {

// The fifth car is a visitor's, which no owner is registered for.
const DemoName kOwners[] = {{"Zhang Wei 张伟", "Zhang Wei", "张伟"},
                            {"Li Na 李娜", "Li Na", "李娜"},
                            {"Wang Fang 王芳", "Wang Fang", "王芳"},
                            {"Chen Jie 陈杰", "Chen Jie", "陈杰"}};

}  // namespace

SimEntranceDemo::SimEntranceDemo(ServerRoleSim& pcs, SimPictureServer& pictures)
    : m_pcs(pcs), m_pictures(pictures)
{
}

void SimEntranceDemo::SetNameLanguage(const std::string& language)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strLanguage = language;
}

SimEntranceDemo::~SimEntranceDemo()
{
    Stop();
}

// The picture is added before the car is returned, so its address can be fetched by the time the
// car is reported.
SimEntranceDemo::Car SimEntranceDemo::MakeCar(const std::string& channelId, int serial)
{
    Car car;
    car.channelId = channelId;
    char plate[32];
    // Serial 1 gives 20000 + 7919, so 粤B27919. The remainder keeps the number between 20000 and
    // 99999, five digits, for serials from zero up.
    snprintf(plate, sizeof plate, "粤B%05d", 20000 + (serial * 7919) % 80000);
    car.plate = plate;
    const int n = serial % 5;
    std::string language;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        language = m_strLanguage;
    }
    // Serials 4, 9, 14 have no owner; testing n first also keeps the index inside the four entries
    // of kOwners.
    car.owner = n == 4 ? "" : InLanguage(kOwners[n], language);
    // Always four digits at the end: serial 1 gives 13800131001.
    car.phone = n == 4 ? "" : "1380013" + std::to_string(1000 + serial % 9000);
    car.alarmType = n == 4 ? 2 : 1;
    car.plateColor = 1 + serial % 2;
    car.direction = serial % 2;
    car.time = static_cast<int64_t>(time(nullptr));
    const std::string path = "entrance/" + std::to_string(serial) + ".jpg";
    m_pictures.AddPicture(path, car.plate);
    car.imageUrl = "pts:/" + path;
    car.ip = "127.0.0.1";
    car.port = m_pictures.Port();
    // The second address has no server behind it, so the first must be chosen.
    car.ipY = "127.0.0.1";
    car.portY = 1;
    return car;
}

int SimEntranceDemo::Send(const Car& car)
{
    CFLOptionRequest option;
    option.SetOptionName("BayCarInfo");
    option.SetParam("nCount", "1");
    option.SetParam("strChnlNo", car.channelId.c_str());
    option.SetParam("strPlateNumber", car.plate.c_str());
    option.SetParam("strOwnerName", car.owner.c_str());
    option.SetParam("strOwnerTel", car.phone.c_str());
    option.SetParam("nAlarmType", std::to_string(car.alarmType).c_str());
    option.SetParam("nLicenType", std::to_string(car.plateColor).c_str());
    option.SetParam("nCarDirect", std::to_string(car.direction).c_str());
    option.SetParam("nCapTime", std::to_string(car.time).c_str());
    option.SetParam("strCarImgUrl", car.imageUrl.c_str());
    option.SetParam("strPTSIP", car.ip.c_str());
    option.SetParam("nPicPort", std::to_string(car.port).c_str());
    option.SetParam("strPTSIPY", car.ipY.c_str());
    option.SetParam("nPicPortY", std::to_string(car.portY).c_str());
    return m_pcs.Push(&option);
}

void SimEntranceDemo::Start(const std::string& channelId, int periodMs)
{
    // Joins an earlier run before m_thread is assigned; the new run counts from serial 1 again.
    Stop();
    m_bStop = false;
    m_thread = std::thread([this, channelId, periodMs] {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (int serial = 1; !m_bStop; ++serial) {
            if (m_wake.wait_for(lock, std::chrono::milliseconds(periodMs), [this] { return m_bStop; }))
                break;
            // MakeCar locks m_mutex itself and would block for ever if it were still held here.
            lock.unlock();
            Send(MakeCar(channelId, serial));
            lock.lock();
        }
    });
}

void SimEntranceDemo::Stop()
{
    {
        // Released again before the join, because the thread needs the mutex to leave its wait.
        std::lock_guard<std::mutex> guard(m_mutex);
        m_bStop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

}  // namespace platformsim
