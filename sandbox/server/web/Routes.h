// Which function answers which protocol id. A handler runs with the realm locked, changes it, and returns the reply:
//
//     JsonBuilder BuyItemSlot(Account& account, const JsonView& request) {
//         if (!account.Charge(eREWARD_TYPE::Cash, kSlotPrice)) return Result(kNotEnoughCash);
//         return Ok({{"Cash", account.cash}, {"nMaxCount", ++account.itemSlots}});
//     }
#pragma once

#include <functional>
#include <map>
#include <utility>

#include "core/enums/enWEBProtocol.h"
#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "sandbox/server/model/Realm.h"

namespace server {

inline JsonBuilder Result(int result, JsonBuilder members = {}) {
    return std::move(members.Set("Result", result));
}

inline JsonBuilder Ok(JsonBuilder members = {}) {
    return Result(kResultOk, std::move(members));
}

class Routes {
public:
    using Handler = std::function<JsonBuilder(Account& account, const JsonView& request)>;
    using OpenHandler = std::function<JsonBuilder(Realm& realm, const JsonView& request)>;

    struct Reply {
        enWEBProtocol id;
        JsonBuilder result;
    };

    // For the account that the request's user id and token name.
    void On(enWEBProtocol id, Handler handler) { m_Handlers[id] = std::move(handler); }
    // For anybody, also before a log-in.
    void OnOpen(enWEBProtocol id, OpenHandler handler) { m_OpenHandlers[id] = std::move(handler); }

    // An error for an unknown user, for a token that a later log-in has replaced, and for an id without a handler.
    Reply Answer(Realm& realm, enWEBProtocol id, const JsonView& request) const;

private:
    std::map<enWEBProtocol, Handler> m_Handlers;
    std::map<enWEBProtocol, OpenHandler> m_OpenHandlers;
};

// One of the server's five errors, about the request `failed`.
Routes::Reply ErrorReply(enWEBProtocol error, enWEBProtocol failed);

// Null unless the request carries the token of that account's latest log-in.
Account* FindSender(Realm& realm, const JsonView& request);

}  // namespace server
