// Creating accounts, logging in to them, and linking them to Facebook.
#include <utility>

#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"

namespace server {
namespace {

// Two names share -1: kNoAccount answers a search that found nobody, kLinkedElsewhere answers only
// LinkFacebook.
enum Refusal { kNoAccount = -1, kLinkedElsewhere = -1, kSanctioned = -9 };

// Gives the game what it needs to log in later: the name that LogInByName looks for and the
// password that LogInByPassword looks for.
JsonBuilder WriteCredentials(const Account& account) {
    return {{"UID", account.uid}, {"Account", account.name}, {"Pass", account.password}, {"Nick", account.nickName}};
}

JsonBuilder CreateAccount(Realm& realm, const JsonView& request) {
    Account& account = realm.CreateAccount();
    account.googleId = request.Text("Google", "");
    return Ok(WriteCredentials(account));
}

// The common end of both logins, once the account is known.
JsonBuilder LogIn(Account& account) {
    // Checked first, so a sanctioned account gets no new one-time password and keeps its
    // first-login mark.
    if (account.sanction) {
        return Result(kSanctioned, {{"TitleID", account.sanction->title}, {"MsgID", account.sanction->message}});
    }
    // Each login replaces the password of the one before.
    account.otp = MakeSecret();
    // The exchange reads the first-login mark and clears it at once, so bFirst is true for one
    // login only.
    return Ok({{"OTP", account.otp},
               {"UID", account.uid},
               {"Account", account.name},
               {"bFirst", std::exchange(account.firstLoginToday, false)},
               {"LoginCount", account.loginCount},
               {"Type", 0},
               {"bArena", true}});
}

JsonBuilder LogInByName(Realm& realm, const JsonView& request) {
    const std::string name = request.Text("Account");
    Account* account = realm.FindAccountIf([&](const Account& other) { return other.name == name; });
    // An unknown name is refused, whereas an unknown password below gets a new account.
    return account ? LogIn(*account) : Result(kNoAccount);
}

// The password alone tells the account, because every desktop program signs in under the same Google id. A device
// outlives this server's memory, so a password from an earlier run gets a fresh account.
JsonBuilder LogInByPassword(Realm& realm, const JsonView& request) {
    const std::string password = request.Text("Pass", "");
    // Stops here, before a search or a new account could be made with no password.
    if (password.empty()) return Result(kNoAccount);
    Account* account = realm.FindAccountIf([&](const Account& other) { return other.password == password; });
    if (!account) {
        account = &realm.CreateAccount();
        // The new account takes over the device's password, so the next login with it finds this
        // same account.
        account->password = password;
        account->googleId = request.Text("Google", "");
    }
    return LogIn(*account);
}

Account* FindLinked(Realm& realm, const JsonView& request) {
    const std::string facebookId = request.Text("FaceBook");
    // Accounts without a link are passed over; otherwise a request with an empty id would match
    // the first of them.
    return realm.FindAccountIf(
        [&](const Account& other) { return !other.facebookId.empty() && other.facebookId == facebookId; });
}

JsonBuilder MoveFacebookLink(Account& account, const JsonView& request) {
    // The former holder loses the link first, which keeps each id with one account at most. The
    // order also matters when the holder is this very account, as clearing last would wipe the new
    // link.
    if (Account* holder = FindLinked(account.realm, request)) holder->facebookId.clear();
    account.facebookId = request.Text("FaceBook");
    return Ok();
}

// Links only if the id is free or already this account's. Otherwise nothing changes and the holder
// is named, and SetFBLink can then move the link regardless.
JsonBuilder LinkFacebook(Account& account, const JsonView& request) {
    const Account* holder = FindLinked(account.realm, request);
    if (!holder || holder == &account) return MoveFacebookLink(account, request);
    return Result(kLinkedElsewhere, {{"TUID", holder->uid}, {"Account", holder->name}, {"Nick", holder->nickName}});
}

// Only hands out the holder's credentials; neither the link nor the current login changes.
JsonBuilder LoadByFacebook(Account& account, const JsonView& request) {
    const Account* holder = FindLinked(account.realm, request);
    return holder ? Ok(WriteCredentials(*holder)) : Result(kNoAccount);
}

JsonBuilder UnlinkFacebook(Account& account, const JsonView&) {
    account.facebookId.clear();
    return Ok();
}

// Answers success and changes nothing.
JsonBuilder Acknowledge(Realm&, const JsonView&) {
    return Ok();
}

}  // namespace

void AddLoginRoutes(Routes& routes) {
    using Id = enWEBProtocol;
    // Handlers on open routes get the realm, as no account is known yet; those added with On get
    // the account.
    for (const Id id : {Id::CreateAccount, Id::GoogleCreate, Id::GuestCreate}) routes.OnOpen(id, CreateAccount);
    routes.OnOpen(Id::Login, LogInByName);
    routes.OnOpen(Id::GoogleLogin, LogInByPassword);
    routes.OnOpen(Id::GuestLogin, LogInByPassword);
    routes.OnOpen(Id::SetFacebook, Acknowledge);
    routes.OnOpen(Id::GameCenterLink, Acknowledge);
    routes.On(Id::FBLink, LinkFacebook);
    routes.On(Id::SetFBLink, MoveFacebookLink);
    routes.On(Id::FBLoad, LoadByFacebook);
    routes.On(Id::DelFBLink, UnlinkFacebook);
}

}  // namespace server
