#pragma once
// Whose data a node holds: the taxpayer's or the spouse's. Sections, forms,
// annexes and annex lists of one person answer it through IKogoDane.
#include <cstdint>

#include "shared/interface.h"

namespace calc {

enum TKogoDane : std::uint8_t {
  kdUndef = 0,
  kdPod = 1,  // the taxpayer
  kdMal = 2,  // the spouse
};

class IKogoDane : public vaxo::IInterface {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{DADCE826-0DAE-4DDD-8F8C-22B477D31783}");
  virtual TKogoDane GetKogoDane() = 0;

 protected:
  ~IKogoDane() = default;
};

}  // namespace calc
