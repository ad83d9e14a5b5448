#pragma once
// Small helpers of the form models on plain values: splitting a long text
// between a line and its continuation, the saved texts of whose-data and of
// booleans, and truncation of a floating value to an amount.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calc/engine/money/amount.h"

namespace calc {

enum TKogoDane : std::uint8_t;  // whose_data.h

// Splits a text at blanks into a first part and a continuation, about half
// each but the first at least `minimum` characters long where words allow.
// No split (nullopt) when the text is less than 10 % longer than `minimum` or
// all of it stays in the first part. A single word that does not fit goes to
// the continuation whole, leaving the first part empty. Lengths count
// characters.
std::optional<std::pair<std::string, std::string>> PodzielTekstNaDwie(std::string_view text,
                                                                      int minimum);

// What to do with a name printed on two lines: `first` is the text of the
// first line; the continuation line is set to `second`, emptied, or left as it
// is (an empty or blank text changes nothing there).
struct PodzialNaDwaPola {
  enum Druga { kBezZmian, kWyczysc, kUstaw };
  std::string first;
  Druga action = kBezZmian;
  std::string second;
};
PodzialNaDwaPola PodzielNaDwaPola(std::string_view text, int minimum);

// "kdUndef", "kdPod", "kdMal"; the reading is case-sensitive and anything
// unknown reads as kdUndef.
std::string KogoDaneToStr(TKogoDane kogo);
TKogoDane StrToKogoDane(std::string_view text);

std::string BoolToText(bool value);

// One of two words for a message: the first when Flag is set, else the second.
std::string IfThenText(bool Flag, std::string_view TextIfTrue, std::string_view TextIfFalse);

// value × 10000 truncated toward zero (1.23456 -> 1.2345). Throws
// TAmountOutOfRange outside the amount range (or for not a number).
Currency FloatToCurrencyTrunc(long double value);

}  // namespace calc
