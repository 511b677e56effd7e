/*
 * Checks JSON reading and writing on two small types. Each lists its members once in Fields, and
 * both directions go through that list, so its order is the order of the output.
 */
#include "platform/core/json.h"

#include <gtest/gtest.h>

namespace {

struct Plate {
    float kg = 20;

    static void Fields(auto& self, auto& field) { field("kg", self.kg); }
};

struct Barbell {
    std::string name = "thanh";
    std::int64_t bought = 0;
    std::vector<Plate> plates;
    int reps = 5;

    static void Fields(auto& self, auto& field) {
        field("name", self.name);
        field("bought", self.bought);
        field("plates", self.plates);
        field("reps", self.reps);
    }
};

}  // namespace

// The large number is beyond 2^53, so a detour through a double would change it.
TEST(Json, WritesFieldsInOrderAndReadsThemBackExactly) {
    const std::string text =
        R"({"name":"tạ \"đòn\":","bought":639023400000000001,"plates":[{"kg":0.1},{"kg":20}],"reps":5})";
    EXPECT_EQ(ToJson(FromJson<Barbell>(text).value()), text);
}

// Null and absent fields keep their old values, and an unknown field is skipped.
TEST(Json, OverlaysWhatIsPresentAndClampsWhatIsTooLarge) {
    Barbell barbell{.name = "cũ"};
    ASSERT_TRUE(OverlayJson(R"({"name":null,"reps":1e99,"other":[]})", barbell));
    EXPECT_EQ(barbell.name, "cũ");
    EXPECT_EQ(barbell.reps, INT32_MAX);
}

// The last text is valid JSON and fails only at "kg", after a good name, so nothing may be stored
// until all of it has been read. The deep nesting must be refused without exhausting the stack.
TEST(Json, ARefusedDocumentChangesNothing) {
    const std::string bottomless(200'000, '[');
    for (const char* text : {"", "[]", "null", R"({"name":"mới")", bottomless.c_str(),
                             R"({"name":"mới","plates":[{"kg":"nặng"}]})"}) {
        Barbell barbell;
        EXPECT_FALSE(OverlayJson(text, barbell));
        EXPECT_EQ(ToJson(barbell), ToJson(Barbell{}));
    }
}
