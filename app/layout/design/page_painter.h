#pragma once
// Paints one page of a design: records the page once for one document,
// with the chosen correction set applied, and plays the recording under the
// page's scale, rotation and offset, limited to a region.
#include <QRegion>
#include <memory>

#include "app/layout/core/id_basic_list.h"
#include "app/layout/core/plexo2_basic.h"
#include "app/layout/units/layout_types.h"

namespace app {

class TPlexo2FormulDesign;
class TPlexo2PageDefinition;
class TPlexo2MetaGraphic;
class TPlexo2CustomCanvas;
class TPlexo2Scaler;
class TPlexo2BasicGraphList;

struct TRPlexo2PagePainter {
  int FRotateAngle = 0;  // tenths of a degree
  QPoint FRotatePoint;   // logical units
  TScaleXY FScale{100, 100};
  QPoint FDXY;  // device pixels
};

class TPlexo2PagePainter : public TPlexo2BasicComponent {
 public:
  PLEXO2_CLASS(TPlexo2PagePainter)
  explicit TPlexo2PagePainter(TPlexo2FormulDesign* aDesigner = nullptr,
                              TPlexo2PageDefinition* aPageDefinition = nullptr);
  ~TPlexo2PagePainter() override;

  TPlexo2FormulDesign* Designer() const { return FDesigner; }
  QPoint DXY() const { return R.FDXY; }
  void SetDXY(QPoint value);
  int RotateAngle() const { return R.FRotateAngle; }
  void SetRotateAngle(int value);
  QPoint RotatePoint() const { return R.FRotatePoint; }
  void SetRotatePoint(QPoint value);
  TScaleXY Scale() const { return R.FScale; }
  void SetScale(const TScaleXY& value);
  QString FieldsCorrectID() const { return FFieldsCorrectID; }
  void SetFieldsCorrectID(const QString& value);
  TPlexo2PageDefinition* PageDefinition() const { return FPageDefinition; }
  void SetPageDefinition(TPlexo2PageDefinition* value);
  // The recording, while there is one.
  TPlexo2MetaGraphic* MetaGraphic() const { return FMetaGraphic.get(); }
  TPlexo2IDBasicList& CorrectPositionElementsList() { return FCorrectPositionElementsList; }

  // Drops the recording and the element corrections.
  void Update();
  // Turns the chosen correction set into element corrections (once, while
  // the list is empty).
  void UpdateFieldsCorrect();
  std::unique_ptr<TPlexo2Scaler> CreateScaler(const TPlexo2CustomCanvas* aCanvas) const;
  // Records the page for the document unless a recording exists; sets the
  // layers the next plays show.
  void CreateMetaFile(TPlexo2CustomCanvas* aCanvas, const QString& aLayersSymbols,
                      const QString& aFormulDataID);
  // Plays the recording; an empty region paints everything.
  void Paint(TPlexo2CustomCanvas* aCanvas, const QString& aLayersSymbols,
             const QRegion& aRGPaint = QRegion());
  // The device region the elements cover on the painted page.
  QRegion CreateRegionByElements(TPlexo2CustomCanvas* aCanvas, const QString& aLayersSymbols,
                                 const TPlexo2BasicGraphList* aElements);
  // The page's bounds in device pixels at `aScale` (without DXY).
  TRect GetRect(const TPlexo2CustomCanvas* aCanvas, const TScaleXY& aScale);
  TRect GetRectLog(bool aTransform);

 protected:
  void Notification(TPlexo2BasicComponent* aComponent, TOperation operation) override;

 private:
  void Initialize(TPlexo2FormulDesign* aDesigner, TPlexo2PageDefinition* aPageDefinition);
  TPoints PageOutline();

  TPlexo2IDBasicList FCorrectPositionElementsList;
  TPlexo2FormulDesign* FDesigner = nullptr;  // observed, by free notification
  QString FFieldsCorrectID;
  std::unique_ptr<TPlexo2MetaGraphic> FMetaGraphic;
  TPlexo2PageDefinition* FPageDefinition = nullptr;  // a reference is held
  TRPlexo2PagePainter R;
};

}  // namespace app
