#pragma once
// Results of checking a set of forms: weighted error objects with a message
// in two wordings, kept per node. Messages name positions only through the
// placeholder "<poz_" + field class + "_id" + identifier + ">" (NumerPola of
// a field), which the library interface turns into printed position numbers.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/engine/format/message_format.h"
#include "calc/engine/tree/main_interfaced_object.h"

namespace calc {

class TPoleFormularza;

// A message: Def is shown in the program, Asy in the assistant (Def serves
// when Asy is empty).
struct TUserMsg {
  std::string Def;
  std::string Asy;
};

enum TErrorWeight : std::uint8_t {
  errUndef = 0,
  errInfo = 1,
  errLow = 2,
  errMid = 3,
  errHigh = 4,
  errHigh2 = 5,
  errInfoForNullChild = 6,
  errLowForNullChild = 7,
  errMidForNullChild = 8,
  errHighForNullChild = 9,
  errInfoForNotNullChild = 10,
  errLowForNotNullChild = 11,
  errMidForNotNullChild = 12,
  errHighForNotNullChild = 13,
  errSys = 14,
};

// The weight an error is stored with: the child-dependent weights fold into
// the first four, anything unknown becomes errHigh.
TErrorWeight NormalizeErrorWeight(TErrorWeight weight);

class TError : public TMainInterfacedObject {
 public:
  TError() = default;
  // Def formatted with the arguments (unchanged when there are none), with
  // every "zł zł" reduced to "zł"; Asy copied as it is.
  TError(TErrorWeight AWeight, const TUserMsg& pUserMessage, TFormatArgs Args);
  // Both texts copied as they are.
  TError(TErrorWeight AWeight, TUserMsg AMessage);

  const std::string& Text() const { return FUserMessage.Def; }
  const std::string& TextAsystent() const;
  TErrorWeight Weight() const { return FWeight; }
  const TUserMsg& UserMessage() const { return FUserMessage; }

  // A new plain TError with the same texts and weight.
  TOwned<TError> Duplicate() const;

 protected:
  friend class TFormNode;  // stores the normalised weight when adding
  TUserMsg FUserMessage;
  TErrorWeight FWeight = errUndef;
};

// "W poz. N wartość jest niezgodna z obliczoną." (N: placeholder or caption).
class TErrValueNotEqual : public TError {
 public:
  explicit TErrValueNotEqual(std::string_view N = {});
};

// Asks the user to empty the adding machine of a field whose items stop the
// calculation from writing it; the first item description leads the text.
class TErrValueNotEqual2 : public TError {
 public:
  TErrValueNotEqual2(const TPoleFormularza* pPole, std::string_view N);
};

// The yes/no and option fields' variant of the value-not-equal message.
class TErrSelectionNotEqual : public TError {
 public:
  explicit TErrSelectionNotEqual(std::string_view N = {});
};

// A required position left empty (reported while the full check is on).
class TErrDataRequired : public TError {
 public:
  explicit TErrDataRequired(std::string_view ACaption = {});
};

// Owning list of errors in order of addition, without repeats of the same
// text with the same weight.
class TErrors : public TMainInterfacedObject {
 public:
  TErrors() = default;
  TErrors(const TErrors&) = delete;
  TErrors& operator=(const TErrors&) = delete;

  // An error equal in text and weight to a listed one is dropped. True when
  // appended.
  bool Add(TOwned<TError> AError);
  void Clear();
  int Count() const { return static_cast<int>(FList.size()); }
  TError* GetError(int Index) const;
  TError* operator[](int Index) const { return GetError(Index); }

 protected:
  ~TErrors() override = default;

 private:
  std::vector<TOwned<TError>> FList;
};

}  // namespace calc
