/*
 * Finds the handler for a request's id, checking the sender first when the handler needs an
 * account. Open handlers are looked up first, so an id registered both ways gets the open one.
 */
#include "sandbox/server/web/Routes.h"

namespace server {

Routes::Reply ErrorReply(enWEBProtocol error, enWEBProtocol failed) {
    return {error, {{"Protocol", failed}}};
}

Account* FindSender(Realm& realm, const JsonView& request) {
    Account* account = realm.FindAccount(request.Int("UID"));
    // An account with an empty token matches no request, not even one whose token is empty too.
    return account && !account->otp.empty() && account->otp == request.Text("OTP") ? account : nullptr;
}

Routes::Reply Routes::Answer(Realm& realm, enWEBProtocol id, const JsonView& request) const {
    if (const auto open = m_OpenHandlers.find(id); open != m_OpenHandlers.end()) {
        return {id, open->second(realm, request)};
    }

    if (!realm.FindAccount(request.Int("UID"))) return ErrorReply(enWEBProtocol::Error, id);
    Account* account = FindSender(realm, request);
    if (!account) return ErrorReply(enWEBProtocol::Dup, id);

    const auto handler = m_Handlers.find(id);
    if (handler == m_Handlers.end()) return ErrorReply(enWEBProtocol::Error, id);
    account->RefillStamina();
    return {id, handler->second(*account, request)};
}

}  // namespace server
