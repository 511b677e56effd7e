/*
 * Fills a string constant from a macro, which must be defined for this to compile.
 */
#include "catalog/config.h"

const std::string Config::TestOtp = IRONVALE_TEST_OTP;
