#pragma once

#include "Desktop/Portal/Service.h"
#include "Desktop/Portal/Web/WebMessage.h"

namespace Portal
{

/// Serves the social network's profile pictures, and pictures for the services that have some.
class PictureFiles : public Service
{
public:
    /// Followed by the social id and "/picture".
    static constexpr const char* SOCIAL_FOLDER = "/social/";

    explicit PictureFiles(Context& context);

    /// Answers each request under `pattern` with the file of the same name in the folder "Portal" of the generated art
    /// or, without one, with an emblem of the given size.
    void Offer(const std::string& pattern, int width, int height);

private:
    Context& m_context;
};

} // namespace Portal
