/*
 * Formats a colour as six upper-case hex digits, dropping its alpha.
 */
#include "platform/core/color.h"

#include "platform/core/text.h"

std::string Color::HexDigits() const {
    const Color32 bytes = Bytes();
    return Format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}
