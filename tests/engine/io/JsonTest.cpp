/*
 * Takes JSON text through parsing and dumping, reads values through fallbacks, and feeds the
 * parser broken input that has to end in an error message.
 */
#include "engine/io/Json.h"

#include <gmock/gmock.h>

namespace jade {
namespace {

TEST(Json, WritesBackWhatItReadInTheSameOrder) {
    // 9007199254740993 is 2^53 + 1, the first positive integer that a double cannot hold, so it
    // would come back changed if integers went through one.
    const std::string text = R"({"z":[1,-2.5,true,null,{}],"名":"a\"\n","big":9007199254740993})";
    const Json json = Json::parse(text).value();
    EXPECT_EQ(json.dump(), text);
    EXPECT_EQ(json["big"].asInteger(), 9007199254740993);
    // The later "a" wins, so 3 replaces 1.
    EXPECT_EQ(Json::parse(R"({"a":1,"b":2,"a":3})"), Json(Json::Members{{"b", 2.0}, {"a", 3}}));
}

TEST(Json, ReadsWhatIsAbsentOrOfAnotherKindAsTheFallback) {
    const Json json = Json::parse(R"({"text":"7","huge":1e300,"list":[1]})").value();
    EXPECT_EQ(json["no"]["such"].item(3).asInteger(5), 5);
    EXPECT_EQ(json["text"].asInteger(-1), -1);
    EXPECT_EQ(json["huge"].asInteger(-1), -1);
    EXPECT_EQ(json["list"].asString("none"), "none");
}

TEST(Json, SurvivesBadInput) {
    // The 100'000 open brackets would exhaust the stack of a parser that recursed without a limit
    // on depth.
    for (const std::string& text : {std::string(), std::string("{\"a\":}"), std::string("[1] x"),
                                    std::string("\"\xff\""), std::string(100'000, '[')}) {
        std::string error;
        EXPECT_FALSE(Json::parse(text, &error));
        EXPECT_NE(error, "");
    }
    EXPECT_EQ(Json("a\xff").dump(), "\"a\uFFFD\"");
}

} // namespace
} // namespace jade
