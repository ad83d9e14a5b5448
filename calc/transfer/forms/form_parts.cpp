/*
 * Puts the IFormPart interface over a part record: NewFormPart makes the bound object and hands it
 * out as a TFormPartRec, and interface calls are answered from the record's captions and
 * analytics.
 */
#include "calc/transfer/forms/form_parts.h"

#include <utility>

namespace calc {

namespace {

class TFormPartObject final : public TInterfaceBinding<TFormPartRec, vaxo::IFormPart> {
 public:
  TFormPartObject(std::string ACaptionShort, std::string ACaptionLong)
      : TInterfaceBinding(std::move(ACaptionShort), std::move(ACaptionLong)) {}

  vaxo::IFormPart* PartInterface() noexcept override { return this; }
  // The base is named explicitly here and below: the override hides the base method, so an
  // unqualified call would call itself without end.
  std::string GetCaptionShort() noexcept override { return TFormPartRec::GetCaptionShort(); }
  std::string GetCaptionLong() noexcept override { return TFormPartRec::GetCaptionLong(); }
  std::int32_t AnalyticsIDCount() noexcept override { return TFormPartRec::AnalyticsIDCount(); }
  std::string GetAnalyticsID(std::int32_t Index) noexcept override {
    return TFormPartRec::GetAnalyticsID(Index);
  }
};

}  // namespace

TFormPartRec::TFormPartRec(std::string ACaptionShort, std::string ACaptionLong)
    : FCaptionShort(std::move(ACaptionShort)), FCaptionLong(std::move(ACaptionLong)) {}

std::string TFormPartRec::GetAnalyticsID(std::int32_t Index) const {
  if (Index < 0 || Index >= AnalyticsIDCount()) return {};
  return FAnalytics[static_cast<std::size_t>(Index)];
}

TFormPartRec* NewFormPart(std::string ACaptionShort, std::string ACaptionLong) {
  TFormPartRec* part =
      NewTransferObject<TFormPartObject>(std::move(ACaptionShort), std::move(ACaptionLong));
  // Set before the pointer leaves, because the owner ends the part with Free and released
  // references must not.
  part->SetAutoFree(false);
  return part;
}

}  // namespace calc
