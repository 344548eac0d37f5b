/*
 * Supplies the login panel's pictures and its texts in English, Traditional and Simplified
 * Chinese. The constant at the end hands Describe to a Feature under the name "Login", and
 * Describe fills the Catalog it receives, pictures first and texts second. A picture is given as a
 * file name, a size and a function that paints on a Canvas, so sizes and drawing code have to
 * agree. Nothing is kept between the calls except what each drawing function captures.
 */
#include "Kit/Kit.h"

// The login screen's panel.
namespace Art
{
namespace
{

constexpr Size HALO{140, 60};
constexpr Size BUTTON{190, 70};
constexpr Size SOCIAL_BUTTON{400, 60};
constexpr int STAR = 56;

// The words are captured by copy because the returned function outlives the parameter, which is
// often bound to a temporary list.
Drawing Halo(const Words& words)
{
    return [words](Canvas& canvas) {
        TextStyle style = CaptionStyle(26, GOLD_LIGHT);
        style.align = Align::RIGHT;
        canvas.Text(words, canvas.Bounds().Inset(6, 4), style);
    };
}

void DescribePictures(Catalog& art)
{
    art.Localized("HaloTitle.png", {330, 64}, [](Canvas& canvas) {
        canvas.Text({"Member Sign-in", "會員登入", "会员登录"}, canvas.Bounds().Inset(6, 2), TitleStyle(38));
    });
    art.Localized("HaloAccount.png", HALO, Halo({"Account", "帳號", "账号"}));
    art.Localized("HaloPW.png", HALO, Halo({"Password", "密碼", "密码"}));
    art.Localized("HaloVerify.png", HALO, Halo({"Code", "驗證碼", "验证码"}));
    art.Picture("white_edit.png", {36, 36}, [](Canvas& canvas) {
        // A gold box with a white one laid over it, 2 smaller on each side, leaves a thin gold
        // border. The radius drops from 8 to 6 by the same 2, which keeps the rim even round the
        // corners.
        canvas.Fill(Rounded(canvas.Bounds(), 8), GOLD);
        canvas.Fill(Rounded(canvas.Bounds().Inset(2), 6), WHITE);
    });

    art.LocalizedButtons({"LoginNormal.png", "LoginPush.png"}, BUTTON, Captioned({"Sign in", "登入", "登录"}));
    art.LocalizedButtons({"RegisterNormal.png", "RegisterPush.png"}, BUTTON,
                         Captioned({"Register", "註冊", "注册"}, ORANGE));
    art.LocalizedButtons({"FBNormal.png", "FBPush.png"}, SOCIAL_BUTTON,
                         Captioned({"Social sign-in", "社群帳號登入", "社交账号登录"}, BLUE));
    art.LocalizedButtons({"DescNormal.png", "DescPush.png"}, {76, 76}, Round(Icon::Question, BLUE));

    for (const int frame : {1, 2, 3})
    {
        // The divisor is 3.0 because frame / 3 in integers would give 0, 0 and 1. The sparkle's
        // box thus grows from a third of the picture to two thirds and then the whole. The frame
        // is captured by value, so each picture keeps its own number.
        art.Picture(Numbered("FlashStar%d.png", frame), {STAR, STAR},
                    [frame](Canvas& canvas) { Icon::Sparkle(canvas, canvas.Bounds().Scaled(frame / 3.0)); });
    }
    art.Picture("AgeRatings_12.png", {52, 52}, [](Canvas& canvas) {
        Panel(canvas, canvas.Bounds(), INK, 8);
        canvas.Text("12+", canvas.Bounds().Inset(6), {.size = 24});
    });
}

void DescribeTexts(Catalog& art)
{
    // Each row holds a key, then English, Traditional and Simplified Chinese. The limits of 16 and
    // 14 are only wording here, so they must be kept in step with whatever enforces them.
    art.SystemInfo({
        {"STRING_INPUT_TEXT_ACCOUNT", "Your account", "請輸入帳號", "请输入账号"},
        {"STRING_INPUT_TEXT_PASSWORD", "Your password", "請輸入密碼", "请输入密码"},
        {"STRING_USERNAME_OR_PASSWORD_IS_EMPTY", "Please enter your account and your password.", "請輸入帳號和密碼。",
         "请输入账号和密码。"},
        {"STRING_USERNAME_IS_TOO_LONG", "An account has 16 letters or digits at most.", "帳號最多 16 個英數字元。",
         "账号最多 16 个字母或数字。"},
        {"STRING_PASSWORD_IS_TOO_LONG", "A password has 14 characters at most.", "密碼最多 14 個字元。",
         "密码最多 14 个字符。"},
        {"STRING_VERIFY_CODE_IS_EMPTY", "Please enter the number in the picture.", "請輸入圖片中的驗證碼。",
         "请输入图片中的验证码。"},
        {"STRING_VERIFY_CODE_INCORRECT", "That was not the number in the picture. Please try the new one.",
         "驗證碼錯誤，請輸入新的驗證碼。", "验证码错误，请输入新的验证码。"},
        {"STRING_VERIFY_SERVER_DISCONNECTED", "The code could not be checked. Please try the new picture.",
         "與驗證伺服器的連線中斷，請輸入新的驗證碼。", "与验证服务器的连接中断，请输入新的验证码。"},
        {"STRING_VERIFY_SERVER_UNAVAILABLE", "No code picture can be had just now. Please try again later.",
         "無法連上驗證伺服器，請稍後再試。", "无法连接验证服务器，请稍后再试。"},
        {"STRING_FACEBOOK_UNAVAILABLE", "The social network did not sign you in. Please try again.",
         "社群帳號登入未完成，請再試一次。", "社交账号登录未完成，请再试一次。"},
        {"STRING_GAME_EXIT", "Do you want to quit the game?", "確定要離開遊戲嗎？", "确定要退出游戏吗？"},
        {"STRING_MAINTENANCE_TIME", "Maintenance: Wed 9-11", "維護時間：週三 9-11 時", "维护时间：周三 9-11 时"},
        {"STRING_GAME_VERSION", "Version ", "版本 ", "版本 "},
    });
}

void Describe(Catalog& art)
{
    DescribePictures(art);
    DescribeTexts(art);
}

const Feature LOGIN("Login", Describe);

} // namespace
} // namespace Art
