// Unwraps the body of a reply: two little-endian lengths, plain and packed, and then an LZF stream of a JSON envelope.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct ReplyEnvelope {
    int protocol = 0;
    // The reply itself, again as JSON text.
    std::string result;
};

// Nothing for a damaged body.
std::optional<ReplyEnvelope> DecodeReply(std::string_view body);
