/*
 * Shows one emoticon face, from a shipped file or else by download, and keeps it centred whenever
 * the cell is resized or the download finishes.
 */
#include "KxMobile/Lobby/Emoticon/EmoticonCell.h"

#include "KxMobile/Common/Web/WebSprite.h"
#include "KxMobile/UI/DisplayFix.h"

using namespace Engine;

namespace KxMobile
{

// The picture is made from m_entry, not from the moved parameter, so m_entry must stay declared
// before m_picture.
EmoticonCell::EmoticonCell(EmoticonCellEntry entry)
    : m_entry(std::move(entry)), m_picture(add(CreatePicture(m_entry, this, [this] { OnImgLoaded(); })))
{
    EmoticonCell::setContentSize(m_picture->getContentSize());
}

Ref<Node> EmoticonCell::CreatePicture(const EmoticonCellEntry& face, Object* target, std::function<void()> onLoaded)
{
    const std::string file = EmoticonObjectEntry::FindShippedFile(face.fileName);
    // A shipped file that yields no sprite falls through to the download as well.
    if (auto shipped = file.empty() ? nullptr : Sprite::create(file))
        return shipped;
    auto downloading = WebSprite::create();
    downloading->SetSuccessCallback(target, std::move(onLoaded));
    downloading->SendRequest(face.url, face.fileName, "", false);
    return downloading;
}

Size EmoticonCell::GetCellSize()
{
    // A picture still without a size gives the cell a square of 200 design pixels, rescaled.
    return getContentSize() == Size() ? RescaleSize({SIDE, SIDE}) : getContentSize();
}

void EmoticonCell::setContentSize(Size size)
{
    BaseCell::setContentSize(size);
    OnImgLoaded();
}

void EmoticonCell::OnImgLoaded()
{
    m_picture->setPosition(EmoticonCell::GetCellSize().getCenter());
}

} // namespace KxMobile
