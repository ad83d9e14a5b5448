#pragma once
// A row of the tax-limit table as a test expects it, shared by the tests of
// the 2018 and the 2017 build.
#include <cstdint>
#include <string>

#include "calc/engine/format/number_format.h"

namespace calc::testing_rows {

struct Row {
  int id;
  const char* name;
  std::uint8_t kind;
  const char* format;
  long double value;  // of the build's tax year
  const char* text;   // written with "." for the decimal separator
};

// Number texts carry the decimal separator of the default format; dates keep
// their dots.
inline std::string Dot(std::string text) {
  const std::size_t at = text.find('.');
  if (at != std::string::npos && text.find_first_not_of("0123456789.") == std::string::npos &&
      text.find('.', at + 1) == std::string::npos)
    text.replace(at, 1, DecimalSeparator());
  return text;
}

}  // namespace calc::testing_rows
