#pragma once
// The outline of a corrected field as the correction editor shows it on the
// pages: a dashed aqua box where the field's value will be printed. It is
// never written with the layout.
#include "app/layout/elements/shape_elements.h"

namespace app {

class TPlexo2CorrectFieldRectangle : public TPlexo2FieldRectangle {
 public:
  PLEXO2_CLASS(TPlexo2CorrectFieldRectangle)
  TPlexo2CorrectFieldRectangle() = default;
  explicit TPlexo2CorrectFieldRectangle(TPlexo2FormulDesign* aDesigner) {
    SetFormulDesign(aDesigner);
  }

  void Paint(TPaintParams& aPaintParams) override;
};

}  // namespace app
