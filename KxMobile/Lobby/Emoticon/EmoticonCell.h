#pragma once

#include "KxMobile/Lobby/Emoticon/EmoticonObjectEntry.h"
#include "KxMobile/UI/Lists/BaseCell.h"

namespace KxMobile
{

/// One face in a set's table. A picture that the app lacks is downloaded.
class EmoticonCell : public BaseCell
{
public:
    /// The side of a face's picture, in design pixels.
    static constexpr float SIDE = 200;

    explicit EmoticonCell(EmoticonCellEntry entry);

    [[nodiscard]] const EmoticonCellEntry& GetEntry() const { return m_entry; }
    [[nodiscard]] Engine::Size GetCellSize() override;
    /// Keeps the picture in the middle.
    void setContentSize(Engine::Size size) override;

    /// The face's picture: the app's own, or one that fills in when its download is done and then calls `onLoaded`,
    /// unless `target` has died.
    [[nodiscard]] static Engine::Ref<Engine::Node> CreatePicture(const EmoticonCellEntry& face, Engine::Object* target,
                                                                 std::function<void()> onLoaded);

private:
    void OnImgLoaded();

    EmoticonCellEntry m_entry;
    Engine::Node* m_picture;
};

} // namespace KxMobile
