#pragma once

#include "Kit/Output.h"
#include "Kit/Skeleton.h"
#include "Kit/Sound.h"
#include "Kit/Widgets.h"

namespace Art
{
/// Draws one look of a button.
using ButtonDrawing = std::function<void(Canvas&, Look)>;

/// The names of a button's pictures. An empty one is not made.
struct ButtonNames
{
    std::string normal;
    std::string pressed{};
    std::string disabled{};
};

/// Takes pictures. Each is drawn before the call returns, so drawings may capture by reference.
class Gallery
{
public:
    virtual ~Gallery() = default;

    void Picture(const std::string& name, Size size, const Drawing& draw, Language language = Language::EN);
    /// One picture for each language: "Call.png" gives "Call_en.png", "Call_cht.png" and "Call_chs.png".
    void Localized(const std::string& name, Size size, const Drawing& draw);
    /// A picture that is just an icon.
    void Icon(const std::string& name, int side, const Symbol& symbol);
    void Buttons(const ButtonNames& names, Size size, const ButtonDrawing& draw, Language language = Language::EN);
    void LocalizedButtons(const ButtonNames& names, Size size, const ButtonDrawing& draw);

protected:
    virtual void Add(const std::string& name, Canvas picture) = 0;
};

/// The usual button drawings, for Buttons and LocalizedButtons.
ButtonDrawing Captioned(const Words& caption, Colour colour = GREEN);
ButtonDrawing Round(const Symbol& symbol, Colour colour = WOOD);
ButtonDrawing InRow(const Symbol& symbol, Colour colour);

struct StringEntry
{
    std::string key;
    std::string en;
    std::string cht;
    std::string chs;
};

/// Where a feature puts its art. A name may lead into a sub-folder; a picture named ".jpg" is a JPEG, any other a PNG.
class Catalog : public Gallery
{
public:
    Catalog(Output& output, std::string feature) : m_output(output), m_feature(std::move(feature)) {}

    /// Packs the pictures that `frames` gives into `stem`.png, listed in `stem`.plist.
    void Sheet(const std::string& stem, const std::function<void(Gallery&)>& frames);
    /// A skeletal animation: the sheet of its `frames`, and `stem`.xml.
    void Armature(const std::string& stem, const Skeleton& skeleton, const std::function<void(Gallery&)>& frames);
    /// `stem`.fnt and its picture, with the printable ASCII characters and those of `extra`.
    void BitmapFont(const std::string& stem, const TextStyle& style, const std::u32string& extra = {});
    /// A row of equal cells, one for each of the ASCII `characters`.
    void CharacterMap(const std::string& name, Size cell, const TextStyle& style,
                      const std::string& characters = "0123456789");

    /// `stem`.ogg, which the game asks for as `stem`.mp4.
    void Audio(const std::string& stem, const Sound& sound);

    /// Entries of the two string tables.
    void Localizable(const std::vector<StringEntry>& entries);
    void SystemInfo(const std::vector<StringEntry>& entries);

    void File(const std::string& name, const std::string& bytes);

private:
    void Add(const std::string& name, Canvas picture) override;
    void AddStrings(const std::string& table, const std::vector<StringEntry>& entries);

    Output& m_output;
    std::string m_feature;
};
} // namespace Art
