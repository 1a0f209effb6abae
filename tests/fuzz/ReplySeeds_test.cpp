// The reply rows' seeds at the edges: over the rewrites of one sample reply, each field that is rewritten at all
// meets every value at the limits of its kind, wherever it stands after the reply's lists.
#include <gtest/gtest.h>
#include <json/value.h>

#include <map>
#include <set>
#include <string>

#include "net/web/JsonView.h"
#include "sandbox/server/web/Edges.h"
#include "tests/fuzz/Rows.h"

namespace {

const std::set<std::string> kWholeEdges = {"2147483647", "-2147483648", "-1", "0"};
const std::set<std::string> kFractionEdges = {"2147483647", "-2147483648", "-1", "0", "2147483648", "1e30"};
const std::set<std::string> kNameEdges = {"", std::string(255, 'W')};

using Values = std::map<std::string, std::set<std::string>>;

// The texts of the reply's own fields and of its lists' rows, by place ("LIST/nCount" for a row's).
void Collect(const Json::Value& object, const std::string& list, Values& values) {
    for (const std::string& key : object.getMemberNames()) {
        const Json::Value& value = object[key];
        // Kept members stay, or are told apart in a long list's copies.
        if (value.isString() && !server::Edges::IsKept(key)) values[list + key].insert(value.asString());
        if (value.isArray() && list.empty()) {
            for (const Json::Value& row : value) {
                if (row.isObject()) Collect(row, key + "/", values);
            }
        }
    }
}

std::string Text(const fuzz::Bytes& seed) {
    return {seed.begin() + 2, seed.end()};
}

TEST(ReplySeeds, EveryRewrittenFieldMeetsEveryValueOfItsKind) {
    int rewritten = 0;
    for (const fuzz::RewrittenReply& reply : fuzz::RewrittenReplies()) {
        Values sent;
        Collect(ParseJsonObject(Text(reply.sent)).value(), "", sent);
        Values met;
        for (const fuzz::Bytes& rewrite : reply.rewrites) Collect(ParseJsonObject(Text(rewrite)).value(), "", met);
        for (const auto& [place, values] : met) {
            std::set<std::string> edgeValues;
            for (const std::string& value : values) {
                if (!sent[place].contains(value)) edgeValues.insert(value);
            }
            if (edgeValues.empty()) continue;
            ++rewritten;
            const bool isName = values.contains("") || values.contains(std::string(255, 'W'));
            const bool isFraction = values.contains("2147483648") || values.contains("1e30");
            const std::set<std::string>& kind = isName ? kNameEdges : isFraction ? kFractionEdges : kWholeEdges;
            for (const std::string& value : kind) {
                EXPECT_TRUE(values.contains(value)) << Text(reply.sent).substr(0, 80) << "\n"
                                                    << place << " never meets \"" << value.substr(0, 12) << "\"";
            }
        }
    }
    EXPECT_GT(rewritten, 0);
}

}  // namespace
