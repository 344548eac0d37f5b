/*
 * Shows a text in a label and, while it is edited, has the platform shell open a native field at
 * the box's place. At most one box is edited at a time, held in editedBox, and fieldKey tells its
 * field from earlier ones. beginEditing() opens the field, the shell answers through deliverText()
 * and deliverEnd(), and endEditing() closes it and tells the delegate. Changes to the text or look
 * pass through refresh(), which lays out the label anew. Delegates may remove the box, so its
 * state is settled before they are called.
 */
#include "Engine/Widgets/EditBox.h"

#include "Engine/Core/View.h"
#include "Engine/Labels/Label.h"
#include "Vaskor/Text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

constexpr float PADDING = 8;
constexpr float FONT_SHARE_OF_HEIGHT = 0.55F;
constexpr float LARGEST_DEFAULT_FONT = 28;
constexpr Color3 PLACEHOLDER_COLOR{150, 150, 150};
constexpr char PASSWORD_MASK = '*';
constexpr const char* WATCH_TIMER = "EditBox::watch";

/// The box whose field is open, and the key under which the shell knows that field.
EditBox* editedBox = nullptr;
int fieldKey = 0;

/// What the field allows of a typed text. The shell is asked to keep the same rules, but is not relied on.
std::string admitted(const std::string& typed, const TextField& field)
{
    auto characters = Vaskor::Utf8::Decode(typed);
    // Line breaks go before the cut, so they use up none of the length: with a limit of 3, "a", a
    // break and "bcd" become "abc".
    if (field.mode != InputMode::ANY)
        std::erase_if(characters, [](auto character) { return character == '\n' || character == '\r'; });
    // Counted in decoded characters, not bytes, so the cut does not split one. A limit of 0 means
    // none.
    if (field.maxLength > 0)
        characters.resize(std::min(characters.size(), static_cast<std::size_t>(field.maxLength)));
    return Vaskor::Utf8::Encode(characters);
}

int toWholePixels(float pixels)
{
    return static_cast<int>(std::lround(pixels));
}

} // namespace

Ref<EditBox> EditBox::create(Size size, const Ref<NineSliceSprite>& background)
{
    return makeRef<EditBox>(size, background);
}

EditBox::EditBox(Size size, const Ref<NineSliceSprite>& background)
{
    m_background = add(background);
    // A box 30 high gets font size 16; one 60 high would get 33 and is held to 28.
    m_label = add(Label::create("", "", std::min(std::floor(size.height * FONT_SHARE_OF_HEIGHT), LARGEST_DEFAULT_FONT),
                                {}, TextAlignment::LEFT));
    ignoreAnchorPointForPosition(false);
    // Comes after both children are added, because it ends in refresh(), which uses the label
    // unconditionally.
    EditBox::setContentSize(size);
    Layer::setTouchEnabled(true);
}

// Clears editedBox, which would otherwise point to a destroyed box. The delegate is not told.
EditBox::~EditBox()
{
    if (isEditing())
        closeField();
}

void EditBox::setText(const std::string& text)
{
    if (text == m_field.text)
        return;
    m_field.text = text;
    refresh();
    // Opening again hands the shell the new text under a new key, so late reports about the old
    // text cannot overwrite it.
    if (isEditing())
        openField();
}

void EditBox::setPlaceHolder(const std::string& text)
{
    m_field.placeholder = text;
    refresh();
}

void EditBox::setFont(const std::string& name, float size)
{
    m_label->setFontName(name);
    m_label->setFontSize(size);
}

void EditBox::setFontColor(Color3 color)
{
    m_fontColor = color;
    refresh();
}

void EditBox::setCentered(bool centered)
{
    m_centered = centered;
    refresh();
}

void EditBox::setInputMode(InputMode mode)
{
    m_field.mode = mode;
    refresh();
}

void EditBox::setInputFlag(InputFlag flag)
{
    m_field.flag = flag;
    refresh();
}

void EditBox::beginEditing()
{
    if (isEditing())
        return;
    // Either delegate call below may release this box or take it off the stage, hence the
    // reference and the second isRunning().
    const Ref<EditBox> alive = this;
    if (editedBox)
        editedBox->endEditing();
    if (m_delegate && isRunning())
        m_delegate->editBoxEditingDidBegin(this);
    if (!isRunning())
        return;

    // Set before openField(), which calls endEditing() when the shell refuses, and that does
    // nothing unless the box counts as edited.
    editedBox = this;
    // A box is not told when one of its ancestors is hidden.
    schedule(WATCH_TIMER, [this](float) {
        if (!isVisibleInTree())
            endEditing();
    });
    openField();
}

void EditBox::endEditing()
{
    if (!isEditing())
        return;
    // Closed before the delegate hears of it, so a setText() from there does not reopen the field
    // and a nested endEditing() does nothing.
    closeField();
    if (m_delegate)
        m_delegate->editBoxEditingDidEnd(this);
}

bool EditBox::isEditing() const
{
    return editedBox == this;
}

void EditBox::deliverText(int key, const std::string& text)
{
    // After closing, the key still matches but editedBox is null, so late reports are dropped
    // either way.
    const Ref<EditBox> box = key == fieldKey ? editedBox : nullptr;
    if (!box)
        return;
    const std::string typed = admitted(text, box->m_field);
    // Compares what was admitted: with a limit of 5, typing "hello!" after "hello" changes nothing
    // and is not reported.
    if (typed == box->m_field.text)
        return;
    box->m_field.text = typed;
    box->refresh();
    if (box->m_delegate)
        box->m_delegate->editBoxTextChanged(box, typed);
}

void EditBox::deliverEnd(int key, bool byReturnKey)
{
    const Ref<EditBox> box = key == fieldKey ? editedBox : nullptr;
    if (!box)
        return;
    box->endEditing();
    // Asked again because the delegate may have removed the box, or itself, when editing ended.
    if (byReturnKey && box->m_delegate && box->isRunning())
        box->m_delegate->editBoxReturn(box);
}

void EditBox::setContentSize(Size size)
{
    Layer::setContentSize(size);
    if (m_background)
    {
        m_background->setContentSize(size);
        m_background->setPosition(size.getCenter());
    }
    refresh();
}

bool EditBox::onTouchBegan(const Touch& touch)
{
    return isVisible() && containsWorldPoint(touch.location);
}

// Editing starts on release and only inside the box, so a finger that slides off opens nothing.
void EditBox::onTouchEnded(const Touch& touch)
{
    if (isVisibleInTree() && containsWorldPoint(touch.location))
        beginEditing();
}

// Uses closeField() and not endEditing(), so leaving the stage sends the delegate no end of
// editing.
void EditBox::onExit()
{
    if (isEditing())
        closeField();
    Layer::onExit();
}

void EditBox::openField()
{
    const View& view = View::getInstance();
    const Rect box = getWorldBoundingBox();
    // World y points upwards, so the largest y gives the top left corner.
    const Point corner = view.convertWorldToPixel({box.getMinX(), box.getMaxY()});
    m_field.x = toWholePixels(corner.x);
    m_field.y = toWholePixels(corner.y);
    m_field.width = toWholePixels(box.size.width * view.getScale());
    m_field.height = toWholePixels(box.size.height * view.getScale());

    // A new key each time, so that what the shell still reports of the previous field is dropped.
    if (!EngineHelper::beginTextEntry(++fieldKey, m_field))
        endEditing();
}

// Call only while this box is edited, or it would close another's field. The pointer is cleared
// first, so a report made during endTextEntry() finds no box.
void EditBox::closeField()
{
    editedBox = nullptr;
    unschedule(WATCH_TIMER);
    EngineHelper::endTextEntry(fieldKey);
}

void EditBox::refresh()
{
    const Size size = getContentSize();
    const bool wraps = m_field.mode == InputMode::ANY;
    // A single line is clipped to the box; wrapped text is not.
    if (wraps)
        clearClipRect();
    else
        setClipRect({{0, 0}, size});
    // Padding comes off both sides, so a box 200 wide wraps at 184. The minimum keeps a very
    // narrow box from asking for a zero or negative width.
    m_label->setDimensions(wraps ? Size(std::max(size.width - 2 * PADDING, 1.0F), 0) : Size());
    m_label->setAnchorPoint(wraps ? Point(0, 1) : Point(0, 0.5));
    m_label->setPosition(PADDING, wraps ? size.height - PADDING : size.height / 2);
    // Centring applies to a single line only; wrapped text stays at the top left.
    if (m_centered && !wraps)
    {
        m_label->setAnchorPoint({0.5, 0.5});
        m_label->setPosition(size.getCenter());
    }

    m_label->setColor(m_field.text.empty() ? PLACEHOLDER_COLOR : m_fontColor);
    // The placeholder is shown unmasked even in a password box. The mask has one star for each
    // character, not each byte.
    if (m_field.text.empty())
        m_label->setString(m_field.placeholder);
    else if (m_field.flag == InputFlag::PASSWORD)
        m_label->setString(std::string(Vaskor::Utf8::Length(m_field.text), PASSWORD_MASK));
    else
        m_label->setString(m_field.text);
}

} // namespace Engine
