#pragma once
// Which graphic elements of a design show the value of a form field: one
// field definition per field symbol, listing the IDs of its elements, in
// the design's field-definitions section.
#include <QString>
#include <map>
#include <vector>

#include "app/layout/core/id_basic_list.h"
#include "app/layout/tree/basic_graph.h"

namespace app {

class TPlexo2DataFieldsDefinitions;
class TPlexo2CustomFieldData;
class TPlexo2CustomFormulData;

struct TRGraphicElementsID {
  int ID = 0;
  bool Temporary = false;  // added for the time being by an editor
  friend bool operator==(const TRGraphicElementsID&, const TRGraphicElementsID&) = default;
};

class TPlexo2FieldDefinition : public TPlexo2BasicGraph {
 public:
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& v) { FCaption = v; }
  QString DisplaySymbol() const { return FDisplaySymbol; }
  void SetDisplaySymbol(const QString& v) { FDisplaySymbol = v; }
  bool NoEditing() const { return FNoEditing; }
  void SetNoEditing(bool v) { FNoEditing = v; }
  QString SubType() const { return FSubType; }
  virtual void SetSubType(const QString& v) { FSubType = v; }
  QString Symbol() const { return FSymbol; }
  void SetSymbol(const QString& v) { FSymbol = v; }
  TPlexo2DataFieldsDefinitions* DataFieldsDefinitions() const;
  TPlexo2FieldDefinition* MainField() const { return GetMainField(); }

  // "ID", then "SYMBOL" (or "S"), then every child as a parameter.
  bool LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) override;

  // 0 outside the list.
  virtual int GetGraphicElementID(int index) const;
  virtual TPlexo2FieldDefinition* GetMainField() const { return nullptr; }
  virtual TPlexo2FieldDefinition* GetSubField(int) const { return nullptr; }
  virtual int GetSubFieldID(int) const { return 0; }
  // Duplicates are not checked.
  virtual int AddGraphicElementID(int aID, bool aTemporary);
  // A new data item of the field's type for a document (null here).
  virtual TPlexo2CustomFieldData* CreateDataField(TPlexo2CustomFormulData* aFormulData);
  virtual int GraphicElementCount() const { return static_cast<int>(FGraphicElementsID.size()); }
  virtual int IndexOfSubField(int) const { return -1; }
  virtual int MainFieldID() const { return 0; }
  virtual int SubFieldCount() const { return 0; }
  virtual void Validate();

  // The field definition with that ID in the design's section.
  TPlexo2FieldDefinition* GetDataFieldByID(int aID) const;
  // Removes every entry with that ID; true when there was one.
  bool GraphicElementIDRemove(int aID);
  const std::vector<TRGraphicElementsID>& GraphicElementsID() const { return FGraphicElementsID; }
  void SetGraphicElementsID(const std::vector<TRGraphicElementsID>& v) { FGraphicElementsID = v; }

 private:
  QString FCaption;
  QString FDisplaySymbol;
  bool FNoEditing = false;
  QString FSubType;
  QString FSymbol;
  std::vector<TRGraphicElementsID> FGraphicElementsID;
};

class TPlexo2DataFieldList : public TPlexo2IDBasicList {
 public:
  TPlexo2FieldDefinition* Items(int index) const;
  TPlexo2FieldDefinition* ItemByID(int aID) const;
};

// The section "FIELDSDEF" of a design. It draws nothing.
class TPlexo2DataFieldsDefinitions : public TPlexo2BasicGraph {
 public:
  PLEXO2_CLASS(TPlexo2DataFieldsDefinitions)

  TPlexo2DataFieldList& FieldList() { return FFieldList; }
  int Count() const { return FFieldList.Count(); }
  TPlexo2FieldDefinition* GetFieldDefinition(int index) const { return FFieldList.Items(index); }
  // The field that displays that element. The map is built on the first
  // question and kept until Clear; the first field naming an ID keeps it.
  TPlexo2FieldDefinition* GetFieldByElementID(int aElementID);

  void Clear() override;
  bool CheckPaint(TPaintParams&) override { return false; }
  TPlexo2BasicGraph* GetElements(int) const override { return nullptr; }
  int ElementCount() const override { return 0; }
  TPoints GetPoints(TPaintParams&, bool, bool) override { return {}; }
  TRect GetRect(TPaintParams&, bool) override { return {}; }
  void MovePosition(QPoint) override {}
  void Rotate(QPoint, int) override {}
  void ScaleSize(const TPlexo2Scaler&) override {}
  // Refreshes the text of every field definition.
  void Paint(TPaintParams& aPaintParams) override;
  bool LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) override;
  void SaveToStrings(QStringList& aStrings, bool aFormulsDefinitions, bool aFormulData) override;

 private:
  void MapField(TPlexo2FieldDefinition* field, int depth);

  TPlexo2DataFieldList FFieldList;
  std::map<QString, TPlexo2FieldDefinition*> FFieldListForElements;  // observed
};

}  // namespace app
