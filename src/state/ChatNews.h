// The news that the game announces in chat. It travels as a JSON object of numbers, so that every reader can put it
// into their own language.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "state/records/ChatRecords.h"

// `values` are in the order in which the sentence of that type names them.
std::string WriteChatNews(ChatType type, std::span<const int> values);

// The coloured sentence. Empty for a payload of the wrong shape, or one that names an unknown hero or item.
std::string ReadChatNews(ChatType type, std::string_view payload, std::pair<int, int>* raidRoomAndBoss);
