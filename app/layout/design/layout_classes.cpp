#include "app/layout/design/layout_classes.h"

#include "app/layout/attributes/graphic_attributes.h"
#include "app/layout/corrections/fields_correct.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/fields/field_definitions.h"
#include "app/layout/figures/figure_definitions.h"

namespace app {

const std::vector<TPlexo2BasicClass>& Plexo2BuiltClasses() {
  static const std::vector<TPlexo2BasicClass> classes{
      &TPlexo2FormulDesign::StaticClass(),  &TPlexo2DataFieldsDefinitions::StaticClass(),
      &TPlexo2Layer::StaticClass(),         &TPlexo2Pen::StaticClass(),
      &TPlexo2Brush::StaticClass(),         &TPlexo2Font::StaticClass(),
      &TPlexo2FigureDef::StaticClass(),     &TPlexo2PageDef::StaticClass(),
      &TPlexo2FieldsCorrect::StaticClass(), &TPlexo2FieldCorrect::StaticClass(),
  };
  return classes;
}

}  // namespace app
