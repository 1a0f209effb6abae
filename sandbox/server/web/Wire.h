// The server's end of the web protocol's two encodings.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/enums/enWEBProtocol.h"

namespace server {

// "param=" and the Base64 of the scrambled JSON, where a "+" is data and not a blank. Nothing when it is not that.
std::optional<Json::Value> DecodeRequest(std::string_view body, std::string_view scrambleKey);

// The two lengths and the LZF stream of any text.
std::string PackText(std::string_view text);
// The whole body of a reply.
std::string EncodeReply(enWEBProtocol id, const std::string& resultText);
std::string ToText(const Json::Value& value);

}  // namespace server
