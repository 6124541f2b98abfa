/*
 * Answers a GET for a registered path with a drawn car and everything else with 404, while one
 * mutex guards the plates and the request log against the threads that add, list and answer.
 */
#include "platformsim/SimPictureServer.h"

#include "platformsim/SimAnprServer.h"

namespace platformsim {

SimPictureServer::SimPictureServer()
    : m_http([this](const std::string& method, const std::string& target) { return Answer(method, target); })
{
}

void SimPictureServer::AddPicture(const std::string& path, const std::string& plate)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_plates["/" + path] = plate;
}

std::vector<std::string> SimPictureServer::Requests()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_requests;
}

SimHttpServer::Answer SimPictureServer::Answer(const std::string& method, const std::string& path)
{
    std::string plate;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // Logged before the lookup, so refused requests are listed too.
        m_requests.push_back(path);
        auto it = m_plates.find(path);
        if (method != "GET" || it == m_plates.end())
            return {404, "text/plain", "not found"};
        // Copied out so that the drawing runs without the mutex.
        plate = it->second;
    }
    return {200, "image/jpeg", SimAnprServer::DrawCar(plate, static_cast<int>(path.size()), 320, 240)};
}

}  // namespace platformsim
