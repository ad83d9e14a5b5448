#include "app/layout/design/layout_classes.h"

#include "app/layout/attributes/graphic_attributes.h"
#include "app/layout/corrections/fields_correct.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/documents/formul_documents.h"
#include "app/layout/elements/shape_elements.h"
#include "app/layout/elements/simple_elements.h"
#include "app/layout/elements/text_elements.h"
#include "app/layout/fields/field_definitions.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/typed_fields/typed_field_data.h"
#include "app/layout/typed_fields/typed_field_definitions.h"

namespace app {

const std::vector<TPlexo2BasicClass>& Plexo2BuiltClasses() {
  static const std::vector<TPlexo2BasicClass> classes{
      &TPlexo2FormulDesign::StaticClass(),
      &TPlexo2DataFieldsDefinitions::StaticClass(),
      &TPlexo2Layer::StaticClass(),
      &TPlexo2Pen::StaticClass(),
      &TPlexo2Brush::StaticClass(),
      &TPlexo2Font::StaticClass(),
      &TPlexo2FigureDef::StaticClass(),
      &TPlexo2PageDef::StaticClass(),
      &TPlexo2Repeat::StaticClass(),
      &TPlexo2Draw::StaticClass(),
      &TPlexo2PolyLine::StaticClass(),
      &TPlexo2Polygon::StaticClass(),
      &TPlexo2PolyPolygon::StaticClass(),
      &TPlexo2Ellipse::StaticClass(),
      &TPlexo2Rectangle::StaticClass(),
      &TPlexo2FieldRectangle::StaticClass(),
      &TPlexo2RoundRect::StaticClass(),
      &TPlexo2PolyBezier::StaticClass(),
      &TPlexo2Bitmap::StaticClass(),
      &TPlexo2LabelElement::StaticClass(),
      &TPlexo2CellLabelElement::StaticClass(),
      &TPlexo2MemoElement::StaticClass(),
      &TPlexo2FieldsCorrect::StaticClass(),
      &TPlexo2FieldCorrect::StaticClass(),
      &TPlexo2FormulDefinition::StaticClass(),
      &TPlexo2FormulData::StaticClass(),
      &TPlexo2StringFieldDefinition::StaticClass(),
      &TPlexo2CurrencyFieldDefinition::StaticClass(),
      &TPlexo2FloatFieldDefinition::StaticClass(),
      &TPlexo2OrdinalFieldDefinition::StaticClass(),
      &TPlexo2DateFieldDefinition::StaticClass(),
      &TPlexo2BooleanFieldDefinition::StaticClass(),
      &TPlexo2BitsFieldDefinition::StaticClass(),
      &TPlexo2StringData::StaticClass(),
      &TPlexo2BitsData::StaticClass(),
      &TPlexo2OrdinalData::StaticClass(),
      &TPlexo2FloatData::StaticClass(),
      &TPlexo2CurrencyData::StaticClass(),
      &TPlexo2DateData::StaticClass(),
  };
  return classes;
}

}  // namespace app
