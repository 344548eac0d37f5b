/*
 * Holds what the services share and carries commands and events to them. Handlers are stored under
 * a route and a key, and Dispatch runs those that match; sign-ins, sign-outs and finished hands go
 * to every service through ForEachService. Sessions are kept by account id, one for each account,
 * and are not owned here. Credit and Debit change balances and tell the player's session, if there
 * is one.
 */
#include "Desktop/Portal/Context.h"

#include "Desktop/Portal/Game/Dealer.h"
#include "Kobaltrix2/Common/Command.h"
#include "Vaskor/ExceptionCatcher.h"

#include <limits>

namespace Portal
{
namespace
{

constexpr std::uint32_t FIRST_THEME_ID = 350001;
constexpr std::uint32_t EXCHANGE_RATE = 100;

std::vector<Theme> MakeThemes()
{
    struct Row
    {
        const char* code;
        const char* title;
        std::uint32_t smallBlind;
        std::uint32_t minimumBringIn;
        std::uint32_t maximumBringIn;
    };
    // The game lists only themes whose names hold one of these three codes.
    constexpr Row ROWS[] = {{"SV_6", "Starlight", 100, 40, 400},
                            {"SV_6", "Moonrise", 500, 200, 2000},
                            {"SV_2", "Comet", 2000, 800, 8000},
                            {"SV_3", "Nebula", 10000, 4000, 40000},
                            {"SV_3", "Galaxy", 100000, 100000, 400000}};

    std::vector<Theme> themes;
    for (const Row& row : ROWS)
    {
        // The size is read before the row is added, so the numbers count up from FIRST_THEME_ID.
        // The blind keeps names apart where codes repeat, which matters because joins look themes
        // up by name: the first row gives 350001 and "SV_6_100", the second 350002 and "SV_6_500".
        themes.push_back({FIRST_THEME_ID + static_cast<std::uint32_t>(themes.size()),
                          row.code + ("_" + std::to_string(row.smallBlind)), row.title, EXCHANGE_RATE,
                          row.minimumBringIn, 0, row.smallBlind, row.minimumBringIn, row.maximumBringIn});
    }
    return themes;
}

/// Parts of the game read money as a signed number, so it stops growing there.
void AddCapped(std::uint32_t& balance, std::uint32_t amount)
{
    // Taking the larger value keeps cap - balance from wrapping when the balance is already past
    // the signed limit; it then stays as it is. Example: 2147483600 plus 100 gains only 47 and
    // ends at 2147483647.
    const std::uint32_t cap = std::max<std::uint32_t>(balance, std::numeric_limits<std::int32_t>::max());
    balance += std::min(amount, cap - balance);
}

} // namespace

Context::Context(boost::asio::io_context& io, Settings settings)
    : m_io(io), m_settings(std::move(settings)), m_seed(m_settings.seed.value_or(std::random_device()())),
      m_accounts(m_settings), m_log(m_settings.logSink), m_themes(MakeThemes())
{
}

Context::~Context()
{
    // A service may use those added before it.
    while (!m_services.empty())
    {
        m_services.pop_back();
    }
}

// The same seed and purpose give the same sequence, so a second call with one purpose starts it
// over. Each character becomes a word ahead of the seed: "ab" with seed 7 gives 97, 98, 7.
std::mt19937 Context::MakeRandom(std::string_view purpose) const
{
    std::vector<std::uint32_t> words(purpose.begin(), purpose.end());
    words.push_back(m_seed);
    std::seed_seq sequence(words.begin(), words.end());
    return std::mt19937(sequence);
}

void Context::HandleService(Kx2::ServiceType service, Handler handler)
{
    m_handlers.emplace(std::pair(Route::SERVICE, static_cast<std::uint32_t>(service)), std::move(handler));
}

void Context::HandleServicePass(Kx2::ServiceType service, Handler handler)
{
    m_handlers.emplace(std::pair(Route::SERVICE_PASS, static_cast<std::uint32_t>(service)), std::move(handler));
}

void Context::HandlePoker(std::uint8_t outerType, Handler handler)
{
    m_handlers.emplace(std::pair(Route::POKER, outerType), std::move(handler));
}

void Context::HandleGame(Handler handler)
{
    m_handlers.emplace(std::pair(Route::GAME, 0U), std::move(handler));
}

void Context::HandleGamePass(std::uint8_t passType, Handler handler)
{
    m_handlers.emplace(std::pair(Route::GAME_PASS, passType), std::move(handler));
}

bool Context::Dispatch(Route route, std::uint32_t key, Session& session, const Kx2::Command& command)
{
    // Equal keys keep the order in which they were added, so handlers run in order of
    // registration.
    const auto [first, last] = m_handlers.equal_range({route, key});
    for (auto entry = first; entry != last; ++entry)
    {
        Vaskor::CallGuarded([&] {
            const bool isNested = route == Route::POKER || route == Route::GAME_PASS;
            // Made anew for each handler and inside the guard, so an inner command that cannot be
            // read is dropped like one whose handler throws.
            Kx2::Command own = isNested ? command.Clone().ReadContent<Kx2::Command>() : command;
            entry->second(session, own);
        });
    }
    // True once a handler is registered, even if it threw.
    return first != last;
}

Session* Context::FindSession(AccountId account) const
{
    const auto found = m_sessions.find(account);
    return found == m_sessions.end() ? nullptr : found->second;
}

std::vector<Session*> Context::GetSessions() const
{
    std::vector<Session*> sessions;
    for (const auto& entry : m_sessions)
    {
        sessions.push_back(entry.second);
    }
    return sessions;
}

std::vector<Session*> Context::GetTableMates(Session& session)
{
    std::vector<Session*> mates;
    for (const AccountId account : Get<Dealer>().GetTableMates(session.GetAccount().id))
    {
        mates.push_back(m_sessions.at(account));
    }
    return mates.empty() ? std::vector{&session} : mates;
}

void Context::SignIn(Session& session)
{
    // Entered first, so that services can already find the session in OnSignedIn.
    m_sessions[session.GetAccount().id] = &session;
    ForEachService([&](Service& service) { service.OnSignedIn(session); });
}

void Context::SignOut(Session& session)
{
    // Services are told while FindSession still finds the session.
    ForEachService([&](Service& service) { service.OnSignedOut(session); });
    m_sessions.erase(session.GetAccount().id);
}

void Context::Credit(Account& account, std::uint32_t coins, std::uint32_t diamonds)
{
    AddCapped(account.money, coins);
    AddCapped(account.diamonds, diamonds);
    if (Session* session = FindSession(account.id))
    {
        session->SendMoneyNotice();
    }
}

bool Context::Debit(Account& account, std::uint32_t coins, std::uint32_t diamonds)
{
    // Both balances are checked before either is touched, so a payment is never half made and
    // neither subtraction can wrap.
    if (account.money < coins || account.diamonds < diamonds)
    {
        return false;
    }
    account.money -= coins;
    account.diamonds -= diamonds;
    if (Session* session = FindSession(account.id))
    {
        session->SendMoneyNotice();
    }
    return true;
}

void Context::FinishHand(const HandReport& report)
{
    ForEachService([&](Service& service) { service.OnHandFinished(report); });
}

void Context::ForEachService(const std::function<void(Service&)>& call)
{
    // Runs in the order in which services were added. The call must not add one, since that may
    // move the vector's elements during the loop.
    for (const auto& service : m_services)
    {
        Vaskor::CallGuarded(call, *service);
    }
}

} // namespace Portal
