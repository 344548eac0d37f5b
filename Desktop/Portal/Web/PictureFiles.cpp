#include "Desktop/Portal/Web/PictureFiles.h"

#include "Desktop/Portal/Web/Picture.h"
#include "Desktop/Portal/Web/WebSite.h"

#include <fstream>
#include <sstream>

namespace Portal
{
namespace
{

constexpr int PROFILE_PICTURE_SIDE = 90;
constexpr int ITEM_PICTURE_SIDE = 96;

} // namespace

PictureFiles::PictureFiles(Context& context) : m_context(context)
{
    Offer(std::string(SOCIAL_FOLDER) + "*", PROFILE_PICTURE_SIDE, PROFILE_PICTURE_SIDE);
    for (const char* items : {"/rd2/Common/VItem/BigItem/*", "/rd2/Common/RItem/*"})
        Offer(items, ITEM_PICTURE_SIDE, ITEM_PICTURE_SIDE);
}

void PictureFiles::Offer(const std::string& pattern, int width, int height)
{
    m_context.Get<WebSite>().Route(pattern, [this, width, height](const WebRequest& request) {
        const std::filesystem::path& art = m_context.GetSettings().artFolder;
        const std::filesystem::path file = art / "Portal" / std::filesystem::path(request.path).filename();
        if (art.empty() || !std::filesystem::is_regular_file(file))
            return WebReply::Png(EmblemPng(request.path, width, height));

        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        WebReply reply = WebReply::Png(bytes.str());
        if (file.extension() == ".jpg")
            reply.contentType = "image/jpeg";
        else if (file.extension() == ".xml" || file.extension() == ".plist")
            reply = WebReply::Xml(reply.body);
        return reply;
    });
}

} // namespace Portal
