/*
 * Tests the edit box against a fake Java side that records the calls asking the shell to open and
 * close its text field. Typed text comes back through TextEntry with the key of the field it
 * belongs to, and reaches the box with the next step. The fixture is also the delegate and notes
 * each event in order.
 */
#include "Engine/Widgets/EditBox.h"

#include "Engine/Widgets/TextEntry.h"
#include "Tests/Support/Engine/EngineFixture.h"
#include "Tests/Support/Java/FakeJavaBridge.h"

using namespace Engine;

namespace
{

struct Editing : Testing::EngineFixture, EditBoxDelegate
{
    Support::FakeJavaBridge java;
    std::string heard;
    std::function<void()> onBegin = [] {};
    // The order of these members matters: the panel must exist before the box is added to it, and
    // the fake bridge before both.
    Node* panel = Show(Node::create());
    EditBox* box = AddBox({300, 500});

    EditBox* AddBox(Point position)
    {
        WritePicture("field.png", 9, 9, {255, 255, 255, 255});
        EditBox* const added = panel->add(EditBox::create({280, 52}, NineSliceSprite::create("field.png")));
        added->setPosition(position);
        added->setFontColor({0, 0, 0});
        added->setDelegate(this);
        return added;
    }

    // The key is the first argument of the last opening, so it changes when a new field is opened.
    int Key() const { return java.Last("beginTextEntry").Int(0); }
    void Type(int key, const std::string& text)
    {
        TextEntry::textChanged(key, text);
        Step();
    }

    void editBoxEditingDidBegin(EditBox*) override
    {
        heard += "begin ";
        onBegin();
    }
    void editBoxEditingDidEnd(EditBox*) override { heard += "end "; }
    void editBoxTextChanged(EditBox*, const std::string& text) override { heard += text + " "; }
    void editBoxReturn(EditBox*) override { heard += "return "; }
};

TEST_F(Editing, TapOpensTheShellsFieldOverTheBox)
{
    SetFrameSize({1920, 1080});
    box->setText("old secret");
    box->setPlaceHolder("Password");
    box->setInputFlag(InputFlag::PASSWORD);
    box->setReturnKey(ReturnKey::GO);
    box->setMaxLength(15);
    onBegin = [this] { box->setText(""); };
    Tap(box);

    // The box spans x from 160 to 440 with its top at 526. At two pixels to a unit, and with the
    // visible top at 590, that gives 320, (590 - 526) * 2 = 128, 560 and 104. The text is empty
    // because the delegate cleared it before the field opened.
    EXPECT_EQ(java.Last("beginTextEntry").arguments,
              (std::vector<JavaValue>{Key(), "", "Password", 1, 1, 2, 15, 320, 128, 560, 104}));
    EXPECT_EQ(heard, "begin ");
}

TEST_F(Editing, TypedTextIsLimitedByCharactersAndReported)
{
    box->setMaxLength(3);
    Tap(box);
    // The line break is dropped first, then three characters are kept, although they take 9 bytes.
    Type(Key(), "德\n州撲克");
    TextEntry::textEntryEnded(Key(), true);
    Step();
    EXPECT_EQ(heard, "begin 德州撲 end return ");
    EXPECT_TRUE(FindText("德州撲"));
}

TEST_F(Editing, ShowsPlaceholderMaskAndWrappedText)
{
    box->setPlaceHolder("請輸入帳號");
    EditBox* const password = AddBox({300, 420});
    password->setInputFlag(InputFlag::PASSWORD);
    // The mask has one star for each character, so these 4 bytes show two.
    password->setText("密a");
    AddBox({300, 340})->setText("A line that is far too long for its box");
    EditBox* const letter = AddBox({300, 200});
    letter->setContentSize({280, 160});
    letter->setInputMode(InputMode::ANY);
    letter->setText("A letter that takes more than one line");

    EXPECT_TRUE(FindText("請輸入帳號"));
    EXPECT_TRUE(FindText("**"));
    EXPECT_FALSE(FindTextContaining("密"));
    EXPECT_LE(TheTextContaining("A letter").getContentSize().width, 280);
    SaveScreenshot("edit-boxes");
}

TEST_F(Editing, LateTextForAnEarlierFieldIsDropped)
{
    EditBox* const other = AddBox({300, 300});
    Tap(box);
    const int first = Key();
    Tap(other);
    const int second = Key();
    // Setting the text opens the field again under a new key. That is why even the text sent with
    // the second key is dropped.
    other->setText("suggested");
    Type(first, "late");
    Type(second, "later");
    EXPECT_EQ(heard, "begin end begin ");
    EXPECT_EQ(other->getText(), "suggested");
    EXPECT_EQ(java.Last("beginTextEntry").Text(1), "suggested");
}

TEST_F(Editing, FieldClosesWhenTheBoxIsHiddenOrRemoved)
{
    Tap(box);
    // Hiding the parent is enough to close the field, though the box itself stays visible.
    panel->setVisible(false);
    Step(2);
    EXPECT_EQ(java.Count("endTextEntry"), 1U);

    panel->setVisible(true);
    Tap(box);
    // Removal closes the field in the shell without a second "end" to the delegate, and text that
    // comes later finds no box.
    panel->removeFromParent();
    Type(Key(), "to nobody");
    EXPECT_EQ(java.Last("endTextEntry").Int(0), Key());
    EXPECT_EQ(heard, "begin end begin ");
}

} // namespace
