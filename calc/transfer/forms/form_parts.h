#pragma once
// A named part of a form (TFormPartRec, IFormPart): the captions a transfer
// map gives it and the analytic paths of the check boxes registered while it
// was open. Parts belong to their form wrapper and end with it; references
// the program takes never free them.
#include <cstdint>
#include <string>
#include <vector>

#include "calc/transfer/transfer_object.h"
#include "shared/data_transfer_form.h"

namespace calc {

class TFormPartRec : public TTransferInterfacedObject {
 public:
  const std::string& GetCaptionShort() const noexcept { return FCaptionShort; }
  const std::string& GetCaptionLong() const noexcept { return FCaptionLong; }
  std::int32_t AnalyticsIDCount() const noexcept {
    return static_cast<std::int32_t>(FAnalytics.size());
  }
  // Empty for an index out of range.
  std::string GetAnalyticsID(std::int32_t Index) const;
  void AddAnalytic(std::string AAnalytic) { FAnalytics.push_back(std::move(AAnalytic)); }

  // The object as IFormPart (its binding answers).
  virtual vaxo::IFormPart* PartInterface() noexcept = 0;

 protected:
  TFormPartRec(std::string ACaptionShort, std::string ACaptionLong);

 private:
  std::string FCaptionShort;
  std::string FCaptionLong;
  std::vector<std::string> FAnalytics;
};

// A new part, owned by the caller (AutoFree off): freed with Free.
TFormPartRec* NewFormPart(std::string ACaptionShort, std::string ACaptionLong);

}  // namespace calc
