/*
 * Holds the table of gyms, from the free outdoor one to the rooftop, and finds a row by its id.
 * The rows rise in tier from 1 to 5, and the required level rises with them, from 1 to 11. Each
 * row names its fields, which have to stay in the order that VenueDef declares them.
 */
#include "catalog/config.h"

namespace Config {

// clang-format off
const std::vector<VenueDef> Venues = {
    {.id = "park", .name = "Gym công viên",
     .desc = "Miễn phí, ngoài trời, sàn cỏ. Chiều chiều có các cô tập dân vũ.",
     .ptName = "Chú bảo vệ", .tier = 1, .levelReq = 1,
     .dayPass = 0, .weekPass = 0, .monthPass = 0,
     .value = 0, .baseMembers = 0, .basePrice = 0, .upkeep = 0, .ptCost = 0,
     .baseBots = 9, .coMult = 0.8f, .wheyMult = 0.8f, .ownable = false},
    {.id = "alley", .name = "Gym hẻm",
     .desc = "Rẻ, chật, máy cũ. Tranh máy dữ nhất Ironvale.",
     .ptName = "Anh Tư chủ phòng", .tier = 2, .levelReq = 3,
     .dayPass = 8, .weekPass = 40, .monthPass = 120,
     .value = 3000, .baseMembers = 40, .basePrice = 10, .upkeep = 8, .ptCost = 4,
     .baseBots = 11, .coMult = 1.0f, .wheyMult = 1.0f, .ownable = true},
    {.id = "district", .name = "Gym quận",
     .desc = "Đủ máy, có lớp Zumba, Đạp xe, Yoga.",
     .ptName = "PT Hùng", .tier = 3, .levelReq = 5,
     .dayPass = 25, .weekPass = 120, .monthPass = 380,
     .value = 12000, .baseMembers = 120, .basePrice = 30, .upkeep = 70, .ptCost = 12,
     .baseBots = 14, .coMult = 1.2f, .wheyMult = 1.15f, .ownable = true},
    {.id = "premium", .name = "Gym cao cấp",
     .desc = "Hồ bơi, xông hơi, máy mới, ít phải tranh máy.",
     .ptName = "PT Vy", .tier = 4, .levelReq = 8,
     .dayPass = 70, .weekPass = 350, .monthPass = 1100,
     .value = 40000, .baseMembers = 80, .basePrice = 80, .upkeep = 150, .ptCost = 25,
     .baseBots = 9, .coMult = 1.5f, .wheyMult = 1.35f, .ownable = true},
    {.id = "rooftop", .name = "Gym sân thượng",
     .desc = "Tập lúc hoàng hôn, nhìn toàn thành phố.",
     .ptName = "PT Khang", .tier = 5, .levelReq = 11,
     .dayPass = 180, .weekPass = 900, .monthPass = 2800,
     .value = 100000, .baseMembers = 50, .basePrice = 200, .upkeep = 260, .ptCost = 40,
     .baseBots = 7, .coMult = 1.8f, .wheyMult = 1.6f, .ownable = true},
};
// clang-format on

const VenueDef& VenueDefOf(std::string_view id) {
    const VenueDef* venue = FindIn(Venues, [&](const VenueDef& row) { return row.id == id; });
    // An unknown id gets the first row, the free park that cannot be owned, so that row must stay
    // in front and the table must not be empty. The reference points into the table, not at a
    // copy.
    return venue ? *venue : Venues.front();
}

// Ordered from cheapest to dearest.
const Texts PriceNames = {"Rất rẻ", "Rẻ", "Vừa", "Cao", "Rất cao"};

}  // namespace Config
