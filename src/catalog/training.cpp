/*
 * Supplies fixed training data as tables and small lookups: level and body form names, machine
 * figures, priced items, buff labels and classes. Callers pass an enum value, an index or an id
 * and get back a row, a number or text, and the tables are constant. FormOf turns a level index
 * into the form index that FormName takes, and the four class accessors share one private row
 * lookup.
 */
#include "catalog/config.h"

namespace Config {

namespace {

struct ClassRow {
    int start;
    const char* name;
    const char* room;
    const char* instructor;
};

const ClassRow& RowOf(ClassKind kind) {
    static constexpr ClassRow Classes[] = {
        {0, "Zumba", "Phòng nhóm", "Cô Mai"},
        {20, "Đạp xe", "Phòng đạp xe", "Thầy Tùng"},
        {40, "Yoga", "Phòng yoga", "Cô Lan"},
    };
    // A kind that no row names takes the last row's.
    const auto row = static_cast<std::size_t>(kind);
    // The cast makes a negative kind a huge unsigned number, so one test covers both ends. Kinds
    // 0, 1 and 2 pick Zumba, Đạp xe and Yoga, and 3 gives Yoga again.
    return row < std::size(Classes) ? Classes[row] : Classes[std::size(Classes) - 1];
}

}  // namespace

const Texts LevelName = {
    "Gầy nhom",    "Mới tập",          "Có dáng",         "Săn chắc",    "Gọn gàng",
    "Rắn rỏi",     "Vạm vỡ",           "Cuồn cuộn",       "Lực sĩ",      "Lực sĩ phường",
    "Lực sĩ quận", "Lực sĩ thành phố", "Lực sĩ quốc gia", "Siêu cơ bắp", "Huyền thoại phòng gym",
};

const Texts FormNames = {"Gầy nhom", "Cân đối", "Săn chắc", "Sáu múi", "Lực sĩ"};
// Must keep the length and order of the list above, because one form index serves both.
const Texts FemaleFormNames = {"Mảnh mai", "Cân đối", "Săn chắc", "Đường cong", "Thần thái"};

// Walks down from the top form to the first whose threshold is met, so FormLevels must ascend. Its
// entries count levels from 1 while levelIndex counts from 0: an entry of 5 is met at index 4.
// Form 0 needs no threshold.
int FormOf(int levelIndex) {
    int form = Count(FormLevels) - 1;
    while (form > 0 && levelIndex < FormLevels[form] - 1) --form;
    return form;
}

const std::string& FormName(int form, bool female) {
    return ClampedAt(female ? FemaleFormNames : FormNames, form);
}

MInfo Info(MType type) {
    switch (type) {
        case MType::Run: return {.unit = "bước", .kg = 5, .co = 0.4f, .st = 1.2f};
        case MType::Bike: return {.unit = "vòng", .kg = 5, .co = 0.4f, .st = 1.2f};
        case MType::Bench: return {.unit = "lần", .kg = 60, .co = 1.0f, .st = 3.0f};
        case MType::Squat: return {.unit = "lần", .kg = 80, .co = 1.2f, .st = 3.5f};
        default: return {.unit = "lần", .kg = 65, .co = 1.1f, .st = 3.5f};
    }
}

// clang-format off
const std::vector<ItemDef> Items = {
    // id, tag, colour, name,
    // effect, price, seconds
    {"water", "NƯỚC", {0.35f, 0.7f, 0.95f}, "Nước suối",
     "Hồi ngay 35 thể lực", 3, 0},
    {"elec", "ĐG", {0.95f, 0.75f, 0.2f}, "Nước điện giải",
     "Hồi thể lực nhanh gấp 3 trong 60 giây", 6, 60},
    {"coffee", "CF", {0.45f, 0.28f, 0.15f}, "Cà phê sữa đá",
     "Đi nhanh gấp 1,7 lần trong 60 giây", 5, 60},
    {"bcaa", "BCAA", {0.9f, 0.35f, 0.55f}, "BCAA",
     "Mỗi lần nâng tốn ít thể lực hơn 40% trong 60 giây", 8, 60},
    {"protein", "PRO", {0.95f, 0.95f, 0.9f}, "Sữa protein",
     "Cơ tăng gấp đôi trong 45 giây", 12, 45},
    {"creatine", "CRE", {0.55f, 0.4f, 0.95f}, "Creatine",
     "Thêm 50% số kg và 25% Cơ mỗi lần nâng trong 60 giây", 10, 60},
    {"pre", "PRE", {1.0f, 0.35f, 0.15f}, "Pre-workout",
     "Không tốn thể lực trong 20 giây. Sau đó mệt: hồi sức chậm 20 giây", 15, 20},
};
// clang-format on

std::string BuffLabel(std::string_view id) {
    // These figures repeat the effects written in Items, so a change of wording has to reach both.
    // No item has the id "tired", and "water" has no entry, so it comes back as its own id.
    constexpr std::pair<std::string_view, const char*> Labels[] = {
        {"bcaa", "Ít mệt -40%"}, {"protein", "Cơ x2"},  {"creatine", "Kg +50%"},
        {"pre", "Không mệt"},    {"tired", "Đang mệt"}, {"coffee", "Tốc độ x1,7"},
        {"elec", "Hồi sức x3"},
    };
    for (const auto& [buff, label] : Labels) {
        if (buff == id) return label;
    }
    return std::string(id);
}

int ClassStart(ClassKind kind) {
    return RowOf(kind).start;
}

std::string ClassName(ClassKind kind) {
    return RowOf(kind).name;
}

std::string RoomName(ClassKind kind) {
    return RowOf(kind).room;
}

std::string Instructor(ClassKind kind) {
    return RowOf(kind).instructor;
}

}  // namespace Config
