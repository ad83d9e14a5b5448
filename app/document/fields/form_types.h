#pragma once
// Small types shared by the form documents, their fields and their messages.
#include <QString>
#include <bitset>
#include <cstdint>

#include "app/framework/util/text/data_type.h"

namespace app {

// How the check boxes of one bit-set field behave: each on its own, or only
// one of the group set at a time.
enum TDataSubType { dst_BoolInd, dst_BoolDepend };
// How an empty field is struck out, and when.
enum TStrikeOutType { sot_None, sot_Cross, sot_UpLeftDownRightLine, sot_HorzLine };
enum TStrikeOutField { sof_None, sof_Ever, sof_OnlyNull, sof_ByChar, sof_ByNullAndChar };

// Bit n is the n-th check box of a bits field.
using TBits = std::bitset<256>;

// Error codes of a field or of a document message; the ordinals are stored.
enum TFormulError : std::uint8_t {
  fe_none,
  fe_TextNotValid,
  fe_DateNotValid,
  fe_FloatNotValid,
  fe_CurrNotValid,
  fe_ValueNoComp,
  fe_UserTextError0,
  fe_UserTextError1,
  fe_UserTextError2,
  fe_UserTextError3,
  de_NotEqSymbols,
  de_FieldNotFound,
  fe_TextToLong
};

// The weight of a message, lightest first.
enum TErrorMsgType { emt_Info, emt_Low, emt_Mid, emt_High };

// Amounts: units of 1/10,000.
using Currency = std::int64_t;
// Days since 30 December 1899; 0 is no date.
using TDateTime = double;

}  // namespace app
