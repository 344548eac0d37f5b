#pragma once

#include "Engine/Nodes/Layer.h"
#include "Engine/Nodes/NineSliceSprite.h"
#include "Engine/Services/EngineHelper.h"

#include <string>

namespace Engine
{

class EditBox;
class Label;

class EditBoxDelegate
{
public:
    virtual ~EditBoxDelegate() = default;

    /// Comes before the shell's field opens, so a text set here is the one that is edited.
    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    /// Only for what the player types.
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    /// The return key was pressed; comes after the end of editing.
    virtual void editBoxReturn(EditBox* /*box*/) {}
};

/// Shows a text, and on a tap has the Java shell open a text field over itself. One box is edited at a time, and its
/// editing ends when it is hidden or leaves the scene. Anchored at its centre; its text is white until given a colour.
class EditBox : public Layer
{
public:
    /// The background, which may be null, is stretched to the size.
    [[nodiscard]] static Ref<EditBox> create(Size size, const Ref<NineSliceSprite>& background);

    EditBox(Size size, const Ref<NineSliceSprite>& background);
    ~EditBox() override;

    /// Tells the delegate nothing, and is not held to the length limit.
    void setText(const std::string& text);
    [[nodiscard]] const std::string& getText() const { return m_field.text; }
    /// Shown in grey while the text is empty.
    void setPlaceHolder(const std::string& text);
    [[nodiscard]] const std::string& getPlaceHolder() const { return m_field.placeholder; }
    void setFont(const std::string& name, float size);
    void setFontColor(Color3 color);
    /// For a single line, which otherwise starts at the left.
    void setCentered(bool centered);

    /// In characters; 0 is no limit.
    void setMaxLength(int length) { m_field.maxLength = length; }
    [[nodiscard]] int getMaxLength() const { return m_field.maxLength; }
    /// ANY wraps over several lines, which may run on below the box; the default is SINGLE_LINE.
    void setInputMode(InputMode mode);
    void setInputFlag(InputFlag flag);
    void setReturnKey(ReturnKey key) { m_field.returnKey = key; }
    /// Not owned. It is not called once the box has left the scene.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

    /// What a tap does.
    void beginEditing();
    void endEditing();
    [[nodiscard]] bool isEditing() const;

    /// What the functions of TextEntry do on the engine thread.
    static void deliverText(int key, const std::string& text);
    static void deliverEnd(int key, bool byReturnKey);

    void setContentSize(Size size) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onExit() override;

private:
    void openField();
    void closeField();
    void refresh();

    NineSliceSprite* m_background = nullptr;
    Label* m_label = nullptr;
    Color3 m_fontColor = Colors::WHITE;
    bool m_centered = false;
    TextField m_field;
    EditBoxDelegate* m_delegate = nullptr;
};

} // namespace Engine
