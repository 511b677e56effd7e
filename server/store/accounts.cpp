/*
 * Registers players, logs their devices in and keeps their saves in the accounts and tokens
 * tables. Phone numbers are first brought to their domestic form, the key under which an account
 * is stored and looked up. Register checks and hashes before it opens a transaction; LogIn counts
 * the try in one transaction, compares the password with none open, and clears the count in a
 * second. Both finish in LogInDevice, which issues a token and stores the digest by which Identify
 * finds the account.
 */
#include "server/store/accounts.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "server/refusal.h"

namespace {

constexpr int MinNameLength = 2;
constexpr int MaxNameLength = 14;
constexpr int MinPasswordLength = 6;
constexpr int MaxPasswordLength = 128;
constexpr int EarliestBirthYear = 1920;
constexpr int AgeWithoutParent = 16;
constexpr double FirstLockSeconds = 5;
constexpr double LongestLockSeconds = 900;

// An unknown number and a wrong password get this same answer, so the reply does not say which of
// the two was wrong.
const Refusal WrongPassword{Status::Unauthorized, "Sai số điện thoại hoặc mật khẩu."};

void Require(bool condition, const char* complaint) {
    if (!condition) throw Refusal{Status::BadRequest, complaint};
}

/// "+84912345678" and "0912345678" are one number, and so one account.
std::string Domestic(const std::string& phone) {
    return phone.starts_with("+84") ? "0" + phone.substr(3) : phone;
}

bool IsMobileNumber(std::string_view domestic) {
    return domestic.size() == 10 && domestic[0] == '0' &&
           Contains("35789", domestic.substr(1, 1)) &&
           domestic.find_first_not_of("0123456789") == std::string_view::npos;
}

void CheckName(const std::string& name) {
    // Bytes are compared as unsigned because those of accented UTF-8 letters are 0x80 and up; as
    // signed chars they would be negative and count as control characters.
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    Require(Utf16Length(name) >= MinNameLength, "Tên nhân vật cần ít nhất 2 ký tự.");
    Require(CharCount(name) <= MaxNameLength, "Tên nhân vật dài tối đa 14 ký tự.");
    Require(std::none_of(name.begin(), name.end(), isControl), "Tên nhân vật chưa đúng.");
}

void CheckAge(const Profile& profile, const std::string& phone) {
    // The date in the easternmost time zone: whoever is old enough on their own device passes.
    const DateTime today = Clock::UtcNow().AddHours(14);
    const auto birth = DateTime::FromDate(profile.birthYear, profile.birthMonth, profile.birthDay);
    // The test of birth has to come first, since the last condition and the code below dereference
    // it.
    Require(birth && profile.birthYear >= EarliestBirthYear && *birth <= today,
            "Ngày sinh chưa đúng.");

    // The year's difference is one too high until the birthday: someone born on 2010-06-15 is 15
    // on 2026-06-14 and 16 a day later. Born on 29 February, they turn a year older on 1 March in
    // common years.
    const bool hadBirthday =
        std::pair(today.Month(), today.Day()) >= std::pair(birth->Month(), birth->Day());
    const int age = today.Year() - birth->Year() - (hadBirthday ? 0 : 1);
    // The caller passes phone in domestic form; without the same step here, "+84912345678" would
    // count as different from "0912345678".
    const std::string parent = Domestic(profile.parentPhone);
    if (age < AgeWithoutParent) {
        Require(IsMobileNumber(parent) && parent != phone,
                "Bạn dưới 16 tuổi: cần số điện thoại của cha mẹ (khác số của bạn).");
    }
    Require(parent.empty() || IsMobileNumber(parent), "Số điện thoại của cha mẹ chưa đúng.");
}

// Counts the try under way as a failure. Up to 4 failures give no wait, the 5th gives 5 seconds,
// the 6th 10, the 12th 640, and from the 13th on the cap of 900 holds.
double LockSecondsAfter(std::int64_t failures) {
    if (failures < Accounts::FreeTries) return 0;
    return std::min(FirstLockSeconds * std::exp2(failures - Accounts::FreeTries),
                    LongestLockSeconds);
}

Login LogInDevice(Transaction& transaction, AccountId account) {
    Login login{.token = Secrets::New()};
    transaction.Run("INSERT INTO tokens (account, digest) VALUES (?, ?)", account,
                    Secrets::Digest(login.token));
    // Ids grow with each login, so the newest ten are skipped and the rest deleted: with eleven
    // tokens, the oldest goes. SQLite takes OFFSET only after a LIMIT, and -1 means no limit.
    transaction.Run(
        "DELETE FROM tokens WHERE id IN "
        "(SELECT id FROM tokens WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        account, Accounts::MaxDevices);

    Rows row = transaction.Query(
        "SELECT save, name, parent_phone, birth_year, birth_month, birth_day "
        "FROM accounts WHERE id = ?",
        account);
    row.Next();
    login.save = row.Text(0);
    login.profile = {.name = row.Text(1),
                     .parentPhone = row.Text(2),
                     .birthYear = static_cast<int>(row.Int(3)),
                     .birthMonth = static_cast<int>(row.Int(4)),
                     .birthDay = static_cast<int>(row.Int(5))};
    return login;
}

}  // namespace

Login Accounts::Register(const Credentials& credentials, Profile profile) {
    const std::string phone = Domestic(credentials.phone);
    const int passwordLength = Utf16Length(credentials.password);
    profile.name = Trim(Normalize(profile.name));
    Require(IsMobileNumber(phone), "Số điện thoại chưa đúng.");
    Require(passwordLength >= MinPasswordLength, "Mật khẩu cần ít nhất 6 ký tự.");
    Require(passwordLength <= MaxPasswordLength, "Mật khẩu dài quá.");
    CheckName(profile.name);
    CheckAge(profile, phone);
    // Hashing is slow on purpose, so it happens before the transaction, which would block every
    // other user of the database.
    const std::string passwordHash = Secrets::HashPassword(credentials.password, cost);

    Transaction transaction(database);
    // The transaction stays open from this check to the insert, so no other thread can register
    // the number in between. The UNIQUE column alone would give a runtime_error instead of this
    // Refusal.
    if (transaction.Query("SELECT 1 FROM accounts WHERE phone = ?", phone).Next()) {
        throw Refusal{Status::Conflict, "Số điện thoại này đã có tài khoản. Hãy đăng nhập."};
    }
    const AccountId account = transaction.Insert(
        "INSERT INTO accounts (phone, password_hash, name, parent_phone, birth_year, birth_month, "
        "birth_day) VALUES (?, ?, ?, ?, ?, ?, ?)",
        phone, passwordHash, profile.name, profile.parentPhone, profile.birthYear,
        profile.birthMonth, profile.birthDay);
    Login login = LogInDevice(transaction, account);
    transaction.Commit();
    return login;
}

Login Accounts::LogIn(const Credentials& credentials) {
    // The try is already committed as failed when this returns, so a wrong password only has to
    // throw; a right one resets the count below.
    const Attempt attempt = BeginAttempt(Domestic(credentials.phone));
    if (!Secrets::PasswordMatches(credentials.password, attempt.passwordHash)) throw WrongPassword;

    Transaction transaction(database);
    transaction.Run("UPDATE accounts SET failed_logins = 0, locked_until = 0 WHERE id = ?",
                    attempt.account);
    Login login = LogInDevice(transaction, attempt.account);
    transaction.Commit();
    return login;
}

// A try counts as failed until it succeeds, so that guesses made side by side are slowed too.
Accounts::Attempt Accounts::BeginAttempt(const std::string& phone) {
    Transaction transaction(database);
    Rows row = transaction.Query(
        "SELECT id, password_hash, failed_logins, locked_until FROM accounts WHERE phone = ?",
        phone);
    if (!row.Next()) throw WrongPassword;

    Attempt attempt{row.Int(0), row.Text(1)};
    const std::int64_t failures = row.Int(2) + 1;
    const DateTime now = Clock::UtcNow();
    // Positive while the lock still runs. Such a try is refused before the update, so it neither
    // adds a failure nor prolongs the lock. Rounding up turns 4.2 seconds into 5 and never reports
    // 0.
    const double wait = DateTime::FromTicks(row.Int(3)).SecondsSince(now);
    if (wait > 0) {
        throw Refusal{Status::TooManyRequests,
                      Format("Sai mật khẩu nhiều lần. Thử lại sau {} giây.", std::ceil(wait))};
    }

    transaction.Run("UPDATE accounts SET failed_logins = ?, locked_until = ? WHERE id = ?",
                    failures, now.AddSeconds(LockSecondsAfter(failures)).Ticks(), attempt.account);
    transaction.Commit();
    return attempt;
}

Identity Accounts::Identify(std::string_view token) {
    Transaction transaction(database);
    Rows row = transaction.Query(
        "SELECT account, name, phone FROM tokens JOIN accounts ON accounts.id = account "
        "WHERE digest = ?",
        Secrets::Digest(token));
    if (!row.Next()) throw Refusal{Status::Unauthorized, "Bạn cần đăng nhập lại."};
    return {.id = row.Int(0), .name = row.Text(1), .phone = row.Text(2)};
}

void Accounts::StoreSave(AccountId account, std::string_view save) {
    // Parsing only checks that the save is a JSON object; the text is stored exactly as it came.
    const std::optional<Json> document = Json::Parse(save);
    Require(document && document->IsObject(), "Dữ liệu chơi không hợp lệ.");

    Transaction transaction(database);
    transaction.Run("UPDATE accounts SET save = ? WHERE id = ?", save, account);
    transaction.Commit();
}
