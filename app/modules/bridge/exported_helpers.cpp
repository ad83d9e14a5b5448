#include "app/modules/bridge/exported_helpers.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/modules/bridge/code_tables.h"
#include "app/modules/bridge/text_helpers.h"
#include "shared/utf8.h"

namespace {

std::string_view Argument(const char* text) {
  return text == nullptr ? std::string_view() : std::string_view(text);
}

void WriteText(const std::string& text, char* result, std::size_t capacity,
               std::size_t* length) noexcept {
  if (length != nullptr) *length = text.size();
  if (result == nullptr || capacity == 0) return;
  if (text.size() < capacity) {
    std::memcpy(result, text.c_str(), text.size() + 1);
  } else {
    result[0] = '\0';
  }
}

// Runs a helper at the boundary; a failure (out of memory) gives an empty text.
template <typename F>
void TextExport(char* result, std::size_t capacity, std::size_t* length, F f) noexcept {
  std::string text;
  try {
    text = f();
  } catch (...) {
    text.clear();
  }
  WriteText(text, result, capacity, length);
}

void AppendUtf16(std::u16string& out, std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    const vaxo::Utf8Char c = vaxo::DecodeUtf8(utf8, pos);
    pos += c.length;
    if (c.code_point >= 0x10000) {
      const char32_t v = c.code_point - 0x10000;
      out += static_cast<char16_t>(0xD800 + (v >> 10));
      out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    } else {
      out += static_cast<char16_t>(c.code_point);
    }
  }
}

}  // namespace

VAXO_EXPORT void IntToRoman(char* Result, std::size_t Capacity, std::size_t* Length,
                            std::int32_t N) noexcept {
  TextExport(Result, Capacity, Length, [&] { return app::IntToRoman(N); });
}

VAXO_EXPORT void FormatujTekst(char* Result, std::size_t Capacity, std::size_t* Length,
                               std::uint8_t Typ, const char* Text, bool* Valid) noexcept {
  bool valid = true;
  TextExport(Result, Capacity, Length,
             [&] { return app::FormatujTekst(Typ, Argument(Text), valid); });
  if (Valid != nullptr) *Valid = true;
}

VAXO_EXPORT void FormatTekst(char* Result, std::size_t Capacity, std::size_t* Length, const char* S,
                             std::uint8_t From, std::uint8_t To, std::int32_t,
                             std::int32_t) noexcept {
  TextExport(Result, Capacity, Length, [&] { return app::FormatTekst(Argument(S), From, To); });
}

VAXO_EXPORT char16_t* DajTabWyboru(std::uint16_t Id) noexcept {
  try {
    std::u16string text;
    for (const std::string& line : app::CodeTableLines(Id)) {
      AppendUtf16(text, line);
      text += u"\r\n";
    }
    if (text.empty()) return nullptr;
    auto* memory = static_cast<char16_t*>(std::calloc(text.size() + 1, sizeof(char16_t)));
    if (memory != nullptr) std::memcpy(memory, text.data(), text.size() * sizeof(char16_t));
    return memory;
  } catch (...) {
    return nullptr;
  }
}

VAXO_EXPORT bool CzyJestKod(std::uint16_t Id, const char* Code) noexcept {
  try {
    return app::CzyJestKod(Id, Argument(Code));
  } catch (...) {
    return false;
  }
}

VAXO_EXPORT void DajOpisKodu(char* Result, std::size_t Capacity, std::size_t* Length,
                             std::uint16_t Id, const char* Code) noexcept {
  TextExport(Result, Capacity, Length, [&] { return app::DajOpisKodu(Id, Argument(Code)); });
}
