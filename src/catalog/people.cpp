/*
 * Holds fixed Vietnamese word lists: names and spoken lines for the people of the gyms and the
 * street, labels for the character creator, and words banned from chat. It has no logic, so what
 * matters is the wording, and for the creator's labels also the position. The banned words are in
 * lower case, and some appear both with and without their accents, as separate entries.
 */
#include "catalog/config.h"

namespace Config {

// The gyms

const Texts BotNames = {
    "Teo Lém", "Lu Bu", "Bin Béo", "Sáo Sậu", "Mít Ướt",  "Đậu Phộng", "Tôm Hùm",
    "Ngo Ngó", "Bé Na", "Su Hào",  "Cá Viên", "Bắp Rang", "Gấu Xám",   "Chin Mập",
};

// No name here repeats one of BotNames, so a crowd drawn from both lists has no built-in doubles.
// Keep it so when adding names.
const Texts ExtraNames = {
    "Tí Tạ Đơn",     "Mèo Squat",       "Bơ Sáu Múi", "Sún Kéo Xà",   "Xoài Cardio",  "Bánh Bao Bự",
    "Ốc Plank",      "Khoai Vai U",     "Tèo Tay To", "Nấm Đùi Thép", "Cún Chạy Bộ",  "Dừa Đô Con",
    "Sóc Hít Đất",   "Mập Siết Cơ",     "Ổi Lưng Xô", "Bống Yoga",    "Cua Càng Bự",  "Kẹo Zumba",
    "Tũn Gánh Tạ",   "Voi Đẩy Ngực",    "Mận Đạp Xe", "Ếch Bật Cao",  "Bi Bắp Chuột", "Chè Ức Gà",
    "Nhím Gập Bụng", "Tủn Nghiện Whey",
};

// Remarks that stand on their own and need no earlier speaker, unlike the answers in Reply.
const Texts IdleLines = {
    "Ai spot tui với!",
    "Hôm nay leg day, mai khỏi đi",
    "Giờ cao điểm đông như chợ",
    "Ai mượn tạ 10kg chưa trả kìa",
    "Tập xong đi ăn bún bò không?",
    "Máy chạy lúc nào cũng hết chỗ",
    "Tháng này phải lên 2 ký cơ",
    "Làm ly cà phê sữa đá rồi chiến tiếp",
    "Ai uống pre-workout chưa, tim đập quá trời",
    "Lát vô lớp Zumba không mấy bà?",
};

// One line offers the machine to the others, so these suit someone who has just finished a set and
// is giving it up.
const Texts DoneLines = {
    "Xong hiệp, đã ghê",
    "Mệt xỉu",
    "Nhường máy nè mọi người",
    "Đi uống nước cái",
};

// The words of the one who flexes, about the mirror, the pump and a photo. Those of onlookers are
// in React.
const Texts FlexSelf = {"Gương ơi gương, ai cơ nhất?", "Pump quá trời", "Chụp tấm đăng story"};

const Texts React = {
    "Cơ quá!",      "Đủ chưa ba",          "Cơ thật hay cơ ảnh?",
    "Ghê vậy trời", "Chỉ tui bài tập với", "Ăn gì mà to vậy",
};

// Answers such as "Nói đúng" make sense only after somebody else has spoken.
const Texts Reply = {
    "Chuẩn luôn", "Haha", "Nói đúng", "Tập đi nói hoài", "Ok bro", "Chiều nay đông ghê",
};

const Texts PTLines = {
    "Thở đều nha mọi người!",     "Xuống sâu thêm chút!",
    "Tập xong nhớ trả tạ về chỗ", "Đừng ngồi lướt điện thoại trên máy nha",
    "Uống nước đi các bạn",
};

const Texts Tips = {
    "Squat thì đầu gối hướng theo mũi chân nha.",
    "Đẩy tạ thở ra khi đẩy lên.",
    "Khởi động 5 phút trước khi vô tạ nặng.",
    "Kéo xà khó thì nhờ người spot chân.",
};

// This list and the next two cover the three values of ClassKind. Each has calls that fit its own
// class, such as climbing for Spin and breathing for Yoga, so they cannot be swapped.
const Texts ZumbaCalls = {
    "Lắc hông nào!",
    "Vỗ tay theo nhạc!",
    "Sang trái, sang phải!",
    "Cười lên mọi người ơi!",
};

const Texts SpinCalls = {
    "Leo dốc nè, đạp chậm mà chắc!",
    "Nước rút! Đạp hết sức!",
    "Giữ nhịp đều nha!",
    "Thêm nặng nửa vòng!",
};

const Texts YogaCalls = {
    "Hít sâu bằng mũi...",
    "Thở ra thật chậm...",
    "Giữ thăng bằng nha cả lớp",
    "Thả lỏng vai",
};

// The street

const Texts KeeperNames = {"Chị Thắm", "Anh Lộc"};

// The last greeting says that one shirt can be had only from the wheel, so it must change if that
// item is ever sold.
const Texts KeeperHello = {
    "Chào em! Vô coi đồ đi, mặc thử miễn phí nha!",
    "Hàng mới về nè em, mẫu này đang hot lắm!",
    "Ui body đẹp vậy mặc gì cũng hợp, vô thử đi!",
    "Có áo #bodybyTavo không hả? Cái đó chỉ có ở vòng quay thôi em ơi!",
};

// The second line promises that a combo costs less than its pieces, which the prices of the
// bundles have to bear out.
const Texts KeeperTalk = {
    "Em cứ thử thoải mái, ưng cái nào chị gói cái đó.",
    "Bộ combo rẻ hơn mua lẻ nhiều nha em.",
    "Màu này lên hình TikTok đẹp lắm luôn!",
};

const Texts TikTokNames = {"Bơ Sữa Review", "Mít Mật Dance", "Tí Tởn Vlog"};

const Texts TikTokLines = {
    "Hello cả nhà, hôm nay mình review phòng gym quận nè!",
    "Trend này đang hot lắm, nhảy theo đi mọi người!",
    "Thả tim cho mình nha, lên xu hướng là mình tặng quà!",
    "Ủa bạn gì ơi, quay chung một clip không?",
    "Body này là tập ở đâu vậy trời?",
};

const Texts WalkerNames = {
    "Cô bán vé số", "Anh xe ôm",   "Chị văn phòng", "Ông Tư",
    "Bé Bi",        "Anh shipper", "Chị bán xôi",   "Cậu sinh viên",
};

const Texts WalkerLines = {
    "Trời Ironvale nóng quá trời!",
    "Đi tập hả em? Hăng hái ghê!",
    "Ủa phòng gym quận đi đường nào vậy ta?",
    "Ăn sáng chưa em? Bánh mì đầu hẻm ngon lắm.",
    "Kẹt xe quá trời luôn.",
    "Chiều nay mưa nữa cho coi.",
};

// One line admires a glowing aura and another asks whether the outfit is rare, so they suit a
// player who wears something striking.
const Texts OutfitPraise = {
    "Trời ơi bộ đồ đẹp dữ vậy!",
    "Ủa áo này mua ở đâu vậy bạn?",
    "Hào quang gì mà sáng rực vậy trời!",
    "Đồ hiếm đó hả? Ngầu quá!",
};

const Texts RiderHonk = {
    "Bíp bíp! Tránh xíu nha!",
    "Cho qua với bạn ơi!",
    "Ê đứng giữa đường nguy hiểm đó!",
};

// The character creator

const Texts HairStyleNames = {"Ngắn", "Đầu đinh", "Mohican", "Đuôi ngựa", "Búi tó", "Tóc dài"};
// A look travels as plain indices in NetLook, so add new labels at the end: one inserted earlier
// would shift the meaning of those after it.
const Texts EyeStyleNames = {"Tròn", "Cười", "Ngầu"};
// Entry 0 means no tattoo, in line with the 0 that NetLook starts with, so it has to stay first.
const Texts TattooNames = {"Không", "Vòng bắp tay", "Ngôi sao", "Hoa văn cả tay", "Rồng ngực"};
const Texts GenderNames = {"Nam", "Nữ"};

// Chat

const Texts BannedWords = {
    "đm",  "dm",  "đcm", "dcm", "đmm",  "vcl", "vkl",    "vl",          "clgt", "cc",
    "đéo", "địt", "lồn", "cặc", "buồi", "đĩ",  "óc chó", "ngu như chó", "fuck", "shit",
};

}  // namespace Config
