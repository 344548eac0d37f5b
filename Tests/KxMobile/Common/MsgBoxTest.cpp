/*
 * Checks the queue of message boxes: requests wait in the shared manager, and stepping frames
 * brings them up one at a time. A request may be tied to a stage, a target node and handlers, and
 * the tests follow what each of these does to its turn, its closing and its callbacks. Handlers
 * leave their traces in notes, and the visible box is looked up in the scene after the frames have
 * run.
 */
#include "Engine/Graphics/SpriteFrameCache.h"
#include "Engine/Menus/Menu.h"
#include "KxMobile/Common/Facades/KeyboardCorss.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "Tests/Support/Game/GameFixture.h"

#include <thread>

namespace KxMobile
{
namespace
{

class MessageBoxes : public Testing::GameFixture
{
protected:
    void SetUp() override { LaunchWithoutStages(); }

    // The handler looks for a box at the moment it runs, so a box that closes too late leaves
    // "while shown" in the notes.
    MsgBoxHandler Note(const std::string& what)
    {
        return [this, what] { notes += what + (Box() ? " while shown;" : ";"); };
    }

    MsgBoxMgr& boxes = MsgBoxMgr::GetInstance();
    std::string notes;
};

TEST_F(MessageBoxes, ShowOneAtATimeAndCloseBeforeTheirHandlersRun)
{
    boxes.RequestMsgBox(MsgBoxKind::CONFIRM_CANCEL, "first", nullptr, Note("yes"), Note("no"));
    boxes.RequestMsgBox(MsgBoxKind::CANCEL, "second", nullptr, Note("only"));
    // Requests may come from another thread. Joining it before the first step fixes the order, so
    // "third" is always last.
    std::thread([this] { boxes.RequestMsgBox(MsgBoxKind::CONFIRM, "third"); }).join();
    Step(5);
    EXPECT_EQ(VisibleTexts(), std::vector<std::string>{"first"});

    CancelBox();
    EXPECT_EQ(AwaitBox(), "second");
    Tap(FindPicture("CANCEL_01.png"));
    EXPECT_EQ(AwaitBox(), "third");
    ConfirmBox();

    EXPECT_EQ(notes, "no;only;");
    EXPECT_FALSE(boxes.IsShowMsgBox());
    EXPECT_EQ(Scene().getChildrenCount(), 0U);
}

TEST_F(MessageBoxes, BlockTouchesAndHideTextFieldsWhileShown)
{
    const auto item = Engine::MenuItem::create([this](Engine::MenuItem*) { notes += "below;"; });
    item->setContentSize({80, 80});
    Show(Engine::Menu::create({item}), {50, 50})->setZOrder(5000);
    const auto field = KeyboardCorss::CreateKeyboard(nullptr);
    const auto hiddenField = KeyboardCorss::CreateKeyboard(nullptr);
    // A field that was hidden before the box came must stay hidden after it closes, so the box may
    // restore only the fields it hid itself.
    hiddenField->setVisible(false);

    boxes.RequestMsgBox(MsgBoxKind::NO_BUTTON, "wait");
    Step();
    Tap(item);
    EXPECT_EQ(notes, "");
    EXPECT_GT(Box()->getZOrder(), 5000);
    EXPECT_FALSE(field->isVisible());

    boxes.CloseTopBox();
    Tap(item);
    EXPECT_EQ(notes, "below;");
    EXPECT_TRUE(field->isVisible());
    EXPECT_FALSE(hiddenField->isVisible());
}

TEST_F(MessageBoxes, WaitForTheirStageAndForTheEndOfADelay)
{
    boxes.RequestMsgBox(MsgBoxKind::CONFIRM, "for the login", STAGE_LOGIN);
    boxes.RequestMsgBox(MsgBoxKind::CONFIRM, "for the lobby", STAGE_LOBBY);
    Step(5);
    EXPECT_FALSE(boxes.IsShowMsgBox());

    // Clearing drops the waiting login request, so entering that stage finds no message although
    // the lobby's is still queued.
    boxes.Clear(STAGE_LOGIN);
    boxes.SetNowGameStage(&Scene(), STAGE_LOGIN);
    EXPECT_FALSE(boxes.HaveStageMsg());

    boxes.setDelayShow(true);
    boxes.SetNowGameStage(&Scene(), STAGE_LOBBY);
    EXPECT_EQ(AwaitBox(0.2), "");
    // A box held back by the delay already counts as shown, though its text is not yet visible.
    EXPECT_TRUE(boxes.IsShowMsgBox());
    boxes.setDelayShow(false);
    EXPECT_EQ(AwaitBox(0.02), "for the lobby");
}

TEST_F(MessageBoxes, TurnTheQueueByOneRequestAFrame)
{
    // The queue turns from login, lobby, here to lobby, here, login and then to here, login,
    // lobby, so the third frame is the first to show a box.
    boxes.RequestMsgBox(MsgBoxKind::CONFIRM, "for the login", STAGE_LOGIN);
    boxes.RequestMsgBox(MsgBoxKind::CONFIRM, "for the lobby", STAGE_LOBBY);
    boxes.RequestMsgBox(MsgBoxKind::CONFIRM, "here");
    EXPECT_TRUE(boxes.HaveStageMsg());

    // Each of the others goes to the back in a frame of its own before the current stage's turn comes.
    for (int frame = 0; frame < 2; ++frame)
    {
        Step();
        EXPECT_EQ(Box(), nullptr) << "frame " << frame;
    }
    Step();
    EXPECT_EQ(VisibleTexts(), std::vector<std::string>{"here"});
    ConfirmBox();

    boxes.SetNowGameStage(&Scene(), STAGE_LOBBY);
    EXPECT_EQ(AwaitBox(0.1), "for the lobby");
}

TEST_F(MessageBoxes, NeverCallATargetThatHasDied)
{
    auto target = Engine::Node::create();
    boxes.RequestMsgBox(MsgBoxKind::CONFIRM, "alive", target, Note("alive"));
    boxes.RequestMsgBox(MsgBoxKind::CONFIRM, "dead", target, Note("dead"));
    Step();
    ConfirmBox();
    // The second request is still queued when its target dies. Its box appears and closes as
    // usual, but its handler is skipped.
    target.reset();
    EXPECT_EQ(AwaitBox(), "dead");
    ConfirmBox();
    EXPECT_EQ(notes, "alive;");
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(MessageBoxes, DropATextOfMoreThan256Bytes)
{
    std::string text;
    // The sentence has 37 bytes, so seven copies make 259, enough to cut both 257 and 256 from.
    while (text.size() < 256)
        text += "A long text must be read to its end. ";
    // The longer text is requested first, so it would be the one found if it were not dropped.
    boxes.RequestMsgBox(MsgBoxKind::CONFIRM, text.substr(0, 257));
    boxes.RequestMsgBox(MsgBoxKind::CONFIRM, text.substr(0, 256));
    EXPECT_EQ(AwaitBox().size(), 256U);
    SaveScreenshot("box-longest");
}

TEST_F(MessageBoxes, OnlyTheUpdatingKindTakesASecondText)
{
    for (const MsgBoxKind kind : {MsgBoxKind::CONFIRM, MsgBoxKind::CANCEL_WITH_UPDATE})
    {
        boxes.RequestMsgBox(kind, "waiting");
        Step();
        boxes.UpdateMsgBoxText("9 seconds");
        EXPECT_EQ(FindText("9 seconds") != nullptr, kind == MsgBoxKind::CANCEL_WITH_UPDATE);
        ConfirmBox();
    }
}

TEST_F(MessageBoxes, AnimateFromTheSheetOrStandStillWithCustomPictures)
{
    boxes.RequestMsgBox(MsgBoxKind::CONFIRM, "sheet");
    EXPECT_TRUE(StepUntil([this] { return FindPicture("ANI_01.png") != nullptr; }, 4));
    EXPECT_EQ(Engine::SpriteFrameCache::getInstance().getSpriteFrameByName("MB_BG.png"), nullptr);
    ConfirmBox();

    const auto plate = Engine::SpriteFrame::create("Kobaltrix.png");
    const auto button = Engine::SpriteFrame::create("Zov.png");
    // The first picture is the plate, the next four are buttons and the last takes the place of
    // the animation.
    boxes.SetCustomData({plate, button, button, button, button, Engine::SpriteFrame::create("AvatarLoading.png")});
    boxes.RequestMsgBox(MsgBoxKind::CONFIRM, "custom", nullptr, Note("custom"));
    Step();
    EXPECT_NE(FindPicture("AvatarLoading.png"), nullptr);
    Tap(FindPicture("Zov.png"));
    EXPECT_EQ(notes, "custom;");
}

} // namespace
} // namespace KxMobile
