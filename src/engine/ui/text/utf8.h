#pragma once

#include <string>
#include <string_view>

namespace scrimo {

/// The characters of a UTF-8 text. Each broken sequence reads as the replacement character U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

std::string EncodeUtf8(std::u32string_view characters);

} // namespace scrimo
