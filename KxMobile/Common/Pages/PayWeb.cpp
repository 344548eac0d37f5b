#include "KxMobile/Common/Pages/PayWeb.h"

#include "Engine/Core/Director.h"
#include "Engine/Core/View.h"
#include "Engine/Labels/Label.h"
#include "Engine/Menus/Menu.h"
#include "Engine/Menus/MenuItemImage.h"
#include "KxMobile/Common/Facades/WebCorss.h"
#include "KxMobile/Platform/Java/UrlConnect.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/Text/Escape.h"

using namespace KxMobile;

namespace
{

/// How far the scene moves down. The header is built that far above the screen's top, and so comes into view.
constexpr float SCENE_SHIFT = 1200;
constexpr float BACK_BUTTON_X = 8;
constexpr Engine::Point AMOUNT_ON_ICON{0.8333, 0.5};
constexpr Engine::Point ANCHOR_LEFT_MIDDLE{0, 0.5};
constexpr Engine::Point ANCHOR_RIGHT_MIDDLE{1, 0.5};
constexpr char FONT[] = "Courier-Bold";
constexpr float AMOUNT_FONT_SIZE = 44;
constexpr float HEADER_FONT_SIZE = 40;
constexpr Engine::Color3 AMOUNT_COLOR{255, 255, 16};

// Pieces of the page to which the member site sends the player on, encoded as the value of a query field.
constexpr char BANK_PAGE[] = "Games%2fMobile%2ffreeplay%2fandroid%2fBank%2findex.aspx%3fq_strAppID%3d";
constexpr char BANK_PAGE_VERSION[] = "%26sb%3d0%26q_strGoogleVersion%3dv3%26q_strAppVersion%3d";
constexpr char TEXT_MESSAGE_PAGE[] = "Games%2fMobile%2fFreePlay%2fAndroid%2fBank%2fSms%2fexplain.aspx%3fbk%3d1";

Engine::Ref<Engine::Label> MakeLabel(const std::string& text, float fontSize)
{
    return Engine::Label::create(text, FONT, static_cast<float>(RescaleValue(fontSize)));
}

} // namespace

Engine::Ref<PayWeb> PayWeb::CreatePayWeb(const PayWebEntry& entry)
{
    auto page = Engine::adoptRef(new PayWeb(entry));
    page->Initial();
    return page;
}

PayWeb::~PayWeb()
{
    HidePayWeb();
}

void PayWeb::Initial()
{
    InitUI();
    Java::setUserLC(m_entry.lc);
    ShowPayWeb();
}

void PayWeb::InitUI()
{
    const Engine::Size screen = GetVisibleSize();
    const auto bar = Engine::Sprite::create("PaymentPic_ubar.png");
    m_barHeight = bar ? bar->getContentSize().height : 0;
    const float barY = SCENE_SHIFT - m_barHeight / 2;
    AddAt(this, bar, {screen.width / 2, barY});

    Engine::Menu* menu = add(Engine::Menu::create());
    menu->setPosition(0, 0);
    const auto back = Engine::MenuItemImage::create("PaymentPic_back1.png", "PaymentPic_back2.png",
                                                    [this](Engine::MenuItem*) { OnClickBackBtn(); });
    AddAt(menu, back, {BACK_BUTTON_X, barY}, ANCHOR_LEFT_MIDDLE);

    if (Node* icon =
            AddAt(this, Engine::Sprite::create("PaymentPic_money.png"), {screen.width, barY}, ANCHOR_RIGHT_MIDDLE))
    {
        m_amountLabel = AddAt(icon, MakeLabel(std::to_string(m_entry.amount), AMOUNT_FONT_SIZE),
                              DisplayFix::Percent(icon, AMOUNT_ON_ICON), ANCHOR_RIGHT_MIDDLE);
        m_amountLabel->setColor(AMOUNT_COLOR);
        AddAt(icon, MakeLabel(m_entry.headerText, HEADER_FONT_SIZE), {0, m_barHeight / 2}, ANCHOR_RIGHT_MIDDLE);
    }
    setPosition(DisplayFix::LeftTop());
}

std::string PayWeb::BuildAddress() const
{
    const DeploymentSettings& settings = DeploymentSettings::Current();
    const std::string address = settings.SecureUrl(settings.hosts.member, "common/al.aspx?lc=") +
                                Vaskor::PercentEncode(m_entry.lc) +
                                "&re=" + Vaskor::PercentEncode(settings.SecureUrl(settings.hosts.main));
    if (m_entry.pageMode != PayWebEntry::BANK_PAGE)
        return address + TEXT_MESSAGE_PAGE;
    return address + BANK_PAGE + Vaskor::PercentEncodeTwice(Java::getPackageName()) + BANK_PAGE_VERSION +
           Vaskor::PercentEncodeTwice(Java::GetVersionFromJAVA());
}

void PayWeb::ShowPayWeb()
{
    // The header's height in pixels is taken from the bar's own pixels, stretched as the screen's height is to the
    // design's; on screens that crop the design's sides, that is a little more than the bar is drawn.
    const Engine::View& view = Engine::View::getInstance();
    const Engine::Size frame = view.getFrameSize();
    const float barPixels = m_barHeight * Engine::Director::getInstance().getContentScaleFactor();
    const int header = static_cast<int>(barPixels * frame.height / view.getDesignSize().height);
    WebCorss::Instance().LoadWeb(BuildAddress(), true);
    WebCorss::Instance().ShowWeb(0, header, static_cast<int>(frame.width), static_cast<int>(frame.height) - header);

    const Engine::Scene* scene = Engine::Director::getInstance().getRunningScene();
    if (!scene || scene->getChildren().empty())
        return;
    Node* layer = scene->getChildren().front();
    layer->setPositionY(layer->getPositionY() - SCENE_SHIFT);
    m_movedLayer = layer;
}

void PayWeb::HidePayWeb()
{
    WebCorss::Instance().HideWeb();
    if (Node* layer = std::exchange(m_movedLayer, {}).get())
        layer->setPositionY(layer->getPositionY() + SCENE_SHIFT);
}

void PayWeb::SetMoney(const std::string& text)
{
    if (m_amountLabel)
        m_amountLabel->setString(text);
}

void PayWeb::OnClickBackBtn()
{
    if (m_entry.receiver)
        m_entry.receiver->OnPayWebClickBack();
}
