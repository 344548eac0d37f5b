#pragma once

#include "Desktop/Portal/Service.h"

namespace Portal
{

/// Serves the portal's common configuration file, the game's own, and the platform status.
class ConfigFiles : public Service
{
public:
    static constexpr const char* COMMON_PATH = "/rd2/Apple/Common/Config.xml";
    static constexpr const char* GAME_PATH = "/rd2/Apple/com.zov.starvellium/Config/Config.xml";
    static constexpr const char* STATUS_PATH = "/AppleService/AppleService.asmx/QueryPlatformStatus";

    enum class Status
    {
        NORMAL = 0,
        MAINTENANCE = 1
    };

    explicit ConfigFiles(Context& context);

    /// Adds an entry to the game's file. A service sets the keys of its own feature in its constructor.
    void Set(const std::string& key, std::string value);
    /// The game shows a message that is not empty in a box.
    void SetStatus(Status status, std::string message = "");

private:
    [[nodiscard]] std::string WriteStatus() const;

    std::map<std::string, std::string> m_gameEntries;
    Status m_status = Status::NORMAL;
    std::string m_message;
};

} // namespace Portal
