/*
 * Keeps a text in one block, as a length in bytes, the UTF-16 units and a zero, and hands out a
 * pointer to the first unit. Copying and freeing step back over the length, so they need exactly
 * that pointer.
 */
#include "platform/core/wide_string.h"

#include <algorithm>
#include <cstring>

namespace torvix {
namespace {

constexpr int kPrefixUnits = sizeof(quint32) / sizeof(char16_t);

}  // namespace

BSTR allocateWideString(QStringView text) {
    // "Ana" takes 2 + 3 + 1 = 6 units and stores a length of 6 bytes; the braces zero the block
    // and so supply the final zero.
    auto* block = new char16_t[kPrefixUnits + text.size() + 1]{};
    const auto bytes = quint32(text.size() * sizeof(char16_t));
    std::memcpy(block, &bytes, sizeof bytes);
    std::copy_n(text.utf16(), text.size(), block + kPrefixUnits);
    return block + kPrefixUnits;
}

void freeWideString(BSTR text) {
    if (text)
        delete[](text - kPrefixUnits);
}

QString copyWideString(const char16_t* text) {
    if (!text)
        return {};
    quint32 bytes = 0;
    std::memcpy(&bytes, text - kPrefixUnits, sizeof bytes);
    // The stored length decides, so zeros inside the text are kept.
    return QStringView(text, bytes / sizeof(char16_t)).toString();
}

}  // namespace torvix
