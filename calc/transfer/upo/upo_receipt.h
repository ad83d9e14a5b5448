#pragma once
// The receipts (UPO) of filed returns. After e-filing, each sent form keeps
// the data the e-filing component returned for it: the status of every
// attempt and, for each attempt, the official receipt together with the
// declaration sent. This unit picks the receipt of the accepted attempt
// from that stored text, and reads a receipt and its declaration into
// numbered entries (the positions of the UPO-A receipt form).
//
// The stored text: name=value lines ("States", "Data", "zip"), or, when it
// does not begin with "Type=", the hexadecimal encoding of such lines (bytes
// in code page 1250). "States" lists the status codes of the attempts,
// oldest first ("200" is accepted); "Data" is the hexadecimal encoding of a
// comma list with one element per attempt, zlib-compressed when "zip" is
// "1". Each element is a comma list of name=value entries, among them "UPO"
// (the receipt) and "XML" (the declaration).
//
// Nothing here raises: a damaged text gives an empty result.
#include <string>
#include <string_view>

#include "shared/string_list.h"

namespace calc {

// The element of the last accepted attempt; empty when there is none or the
// text cannot be read.
std::string ExtractCurrentUPO(std::string_view UPOData);

// Fills List with the receipt entries, "name=value" lines in the order of
// the receipt form: 1 receiving authority, 2 reference number, 3 date of
// receipt, 4 document digest, 5 digest of the signed structure, 6 logical
// structure, 7-10 the labels and numbers of the two identifiers (only those
// present), 11 tax office (its name from Codes, the code lists' text), 12
// time stamp, 13 signing time, 24 form code, 23 the taxpayer's name from the
// declaration, 25 the period, 21 receiving authority again, 22 the receipt
// text cut into lines for printing (each line ended by Separator, or CR LF
// when it is empty). True when List is not empty.
bool ReadUPOXml(vaxo::TStringList& List, std::string_view XML, std::string_view UPO,
                std::string_view Codes, std::string_view Separator, bool ConvertNames);

// ReadUPOXml, or the outside receipt module's reader when that module is
// usable.
bool FillUPOFields(vaxo::TStringList& List, std::string_view XML, std::string_view UPO,
                   std::string_view Codes, std::string_view Separator, bool ConvertNames);

// The published code lists of the tax offices (versions 3-0E and 4-0E): the
// outside module's text when it gives one, else the library's own resource;
// empty when neither has it. Each is read once.
const std::string& KodyUrzedowSkarbowych_v3();
const std::string& KodyUrzedowSkarbowych_v4();

// The code page 1250 bytes of Value (as they came from the single-byte
// world) hold at least one complete UTF-8 multi-byte sequence: then the text
// is UTF-8 that was taken byte by byte, and is decoded once more.
bool WygladaNaUtf8(std::string_view Value);
// Value decoded as above when it looks like UTF-8, else unchanged.
std::string DekodujGdyUtf8(std::string_view Value);

}  // namespace calc
