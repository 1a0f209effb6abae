// Fills the tables whose rows come from the web server instead of a chart file.
#pragma once

#include <json/forwards.h>

#include "data/ModeTables.h"
#include "data/RewardTables.h"
#include "data/ShopTables.h"

// Each clears the table, adds a row for each element of a reply's "LIST", in order, and marks the table loaded.
// All but the social rewards leave out a row whose id is negative or has come before.
void FillTable(NTblChart<TblHellGate>& table, const Json::Value& list);
void FillTable(NTblShop& table, const Json::Value& list);
void FillTable(NTblPackage& table, const Json::Value& list);
void FillTable(NTblFBReward& table, const Json::Value& list);
// Knows that the event shop's offers carry their id under another key than those of the other five shops.
void FillTable(RotatingShopTable& table, const Json::Value& list);
