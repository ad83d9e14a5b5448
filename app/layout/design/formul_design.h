#pragma once
// The layout design of one form definition: its pages in page order, its
// figures, every attribute by ID, the field-definitions section, its own
// correction sets and the page painters made for it. Two events connect the
// drawing to the filled documents.
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "app/layout/core/plexo2_basic.h"
#include "app/layout/corrections/fields_correct.h"
#include "app/layout/fields/field_data.h"
#include "app/layout/fields/field_definitions.h"
#include "app/layout/tree/basic_graph.h"

namespace app {

class TPlexo2PageDefinition;
class TPlexo2FigureDefinition;
class TPlexo2PagePainter;

// Sets `exist` when the document has the field, and then gives its visible
// text for the sub-value (0: the field itself) and how to show it.
using TGetTextAndParamForFieldEvent = std::function<void(
    TPlexo2BasicManager* sender, const QString& dataSymbol, int aSubFieldID,
    const QString& aFormulDataID, bool& exist, QString& text, TRParamForFieldData& param)>;
// Fills the number and date settings of the document.
using TGetDefaultParamsEvent =
    std::function<void(TPlexo2BasicManager* sender, TPlexo2BasicGraph* aElementID,
                       const QString& aFormulDataID, TRDefaultParams& params)>;

class TPlexo2FormulDesign : public TPlexo2BasicManager {
 public:
  PLEXO2_CLASS(TPlexo2FormulDesign)
  explicit TPlexo2FormulDesign(TPlexo2BasicComponent* aOwner = nullptr);
  ~TPlexo2FormulDesign() override;

  // Painters, pages, figures, attributes and errors go; the section is
  // emptied; the own correction sets and the temporary texts stay.
  void Clear() override;

  int PageDefCount() const { return FPageDefsList.Count(); }
  TPlexo2PageDefinition* GetPageDefinition(int index) const;
  int PageDefIndex(const TPlexo2PageDefinition* aPageDef) const;
  TPlexo2PageDefinition* PageDefByID(int aPageID) const;
  int FigureDefCount() const { return FFigureDefsList.Count(); }
  TPlexo2FigureDefinition* GetFigureDefinition(int index) const;
  TPlexo2FigureDefinition* GetFigureDefinitionByID(int aID) const;
  // Figures first, then pages.
  TPlexo2BasicGraph* GetElementByID(int aID) const;
  // Only a direct child of a figure or page is removed.
  void RemoveElementByID(int aID);

  // The number of clones of a page in the page list.
  int ClonePageDefCount(int aSourcePageDefID) const;
  // The new clone's ID, or 0 when no clone was made.
  int ClonePageDefinition(int aSourcePageDefID, int aClonePageDefID, int index);
  bool DeletePageDefinition(int aPageDefID);

  // The design's own sets, then the users' sets of the same form.
  int FieldsCorrectCount() const;
  TPlexo2CustomFieldsCorrect* GetFieldsCorrect(int index) const;
  TPlexo2CustomFieldsCorrect* FieldsCorrectByID(const QString& aID) const;
  TPlexo2FieldsCorrectList& FieldsCorrectList() { return FFieldsCorrectList; }

  void GetDefaultParams(TPlexo2BasicGraph* aElement, const QString& aFormulDataID,
                        TRDefaultParams& rDefaultParams);
  bool GetVisibleTextAndParamForElement(TPlexo2BasicGraph* aElement, const QString& aFormulDataID,
                                        QString& aText, TRParamForFieldData& aParamForFieldData);
  bool GetTempTextForElement(TPlexo2BasicGraph* aElement, const QString& aFormulDataID,
                             int aPanelID, QString& aText) const;
  void SetTempTextForElement(TPlexo2BasicGraph* aElement, const QString& aFormulDataID,
                             int aPanelID, const QString& aText);

  // Null for an unknown page. The design owns the painter.
  TPlexo2PagePainter* NewPagePainter(int aPageDefID, const QString& defPageSymbol);
  int PagePainterCount() const { return static_cast<int>(FPagePainterList.size()); }

  // Reads the design's element: pages, figures, the section, correction
  // sets; reading does not clear the design first.
  bool LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) override;
  // Writes every page with the figures it draws, each attribute once in
  // force; the section and the correction sets are not written.
  void SaveToStrings(QStringList& aStrings, bool aFormulsDefinitions, bool aFormulData) override;

  TPlexo2DataFieldsDefinitions* DataFieldsDefinitions() const { return FFieldsDefinitions.get(); }
  TPlexo2DataFieldsDefinitions* FieldsDefinitions() const { return FFieldsDefinitions.get(); }
  QString FormulSymbol() const { return FFormulSymbol; }
  void SetFormulSymbol(const QString& v) { FFormulSymbol = v; }
  QString FormulVersion() const { return FFormulVersion; }
  void SetFormulVersion(const QString& v) { FFormulVersion = v; }
  void SetOnGetDefaultParams(TGetDefaultParamsEvent handler) {
    FOnGetDefaultParams = std::move(handler);
  }
  void SetOnGetTextForField(TGetTextAndParamForFieldEvent handler) {
    FOnGetTextForField = std::move(handler);
  }

  // The lists the loaders of figures fill.
  TPlexo2ActualAttributesList& ActualAttributes() { return FActualAttributes; }
  TPlexo2BasicGraphList& AttributesList() { return FAttributesList; }
  TPlexo2BasicGraphList& FigureDefsList() { return FFigureDefsList; }
  TPlexo2BasicGraphList& PageDefsList() { return FPageDefsList; }

 protected:
  void Notification(TPlexo2BasicComponent* aComponent, TOperation operation) override;

 private:
  void ClearPainters();

  TPlexo2ActualAttributesList FActualAttributes;
  TPlexo2BasicGraphList FAttributesList;
  TPlexo2FieldsCorrectList FFieldsCorrectList;
  TPlexo2Ref<TPlexo2DataFieldsDefinitions> FFieldsDefinitions;
  TPlexo2BasicGraphList FFigureDefsList;
  QString FFormulSymbol;
  QString FFormulVersion;
  TGetDefaultParamsEvent FOnGetDefaultParams;
  TGetTextAndParamForFieldEvent FOnGetTextForField;
  TPlexo2BasicGraphList FPageDefsList;
  std::vector<TPlexo2PagePainter*> FPagePainterList;  // owned
  // Texts typed into fields while they are edited, by document, panel and
  // element (section names compared ignoring letter case).
  std::map<QString, QString> FTempData;
};

}  // namespace app
