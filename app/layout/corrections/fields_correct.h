#pragma once
// Field-position corrections: named sets that move and resize the printed
// fields of a form so that they meet pre-printed paper, the process-wide
// list of the users' sets, and the per-element moves a page painter derives
// from a set for one painting.
#include <QString>
#include <QStringList>

#include "app/layout/tree/basic_graph.h"

namespace app {

// The correction of one field: where its value is to be printed.
class TPlexo2CustomFieldCorrect : public TPlexo2BasicGraphNoAbstract {
 public:
  QString FieldSymbol() const { return FFieldSymbol; }
  void SetFieldSymbol(const QString& v) { FFieldSymbol = v; }
  TRect RectNew() const { return FRectNew; }
  void SetRectNew(const TRect& v) { FRectNew = v; }

  // Copies the symbol and the rectangle (not the ID) into another
  // correction; any other destination is left alone.
  void AssignTo(TPlexo2BasicGraph* dest) const;
  void Assign(const TPlexo2CustomFieldCorrect& source) { source.AssignTo(this); }
  // "ID", then "SYMBOL" (or "S"), then the parameters; false when one was
  // refused.
  bool LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) override;

 private:
  QString FFieldSymbol;
  TRect FRectNew;
};

class TPlexo2FieldCorrect : public TPlexo2CustomFieldCorrect {
 public:
  PLEXO2_CLASS(TPlexo2FieldCorrect)
  // "XY": left, top, right, bottom.
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
};

// A named set of field corrections for one form symbol and version (those
// of its design).
class TPlexo2CustomFieldsCorrect : public TPlexo2BasicGraphNoAbstract {
 public:
  // The stored identifier, or while there is none the title with "_" for
  // every blank.
  QString FieldsCorrectID() const;
  void SetFieldsCorrectID(const QString& v) { FID = v; }
  QString Title() const { return FTitle; }
  void SetTitle(const QString& v) { FTitle = v; }
  QString FormulSymbol() const;
  QString FormulVersion() const;
  TPlexo2CustomFieldCorrect* FieldCorrect(int index) const;
  int Count() const { return FFieldList.Count(); }

  // -1 (nothing added) for null, an empty symbol or a symbol already held.
  int Add(TPlexo2CustomFieldCorrect* aFieldCorrect);
  // Letter case counts.
  TPlexo2CustomFieldCorrect* FieldCorrectByFieldSymbol(const QString& aSymbol) const;
  bool RemoveFieldCorect(TPlexo2CustomFieldCorrect* aFieldCorrect);
  void Clear() override;
  // Copies the identifier, the title and independent copies of the
  // corrections into another set.
  void AssignTo(TPlexo2BasicGraph* dest) const;
  bool LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) override;

 private:
  TPlexo2BasicGraphList FFieldList;
  QString FID;
  QString FTitle;
};

class TPlexo2FieldsCorrect : public TPlexo2CustomFieldsCorrect {
 public:
  PLEXO2_CLASS(TPlexo2FieldsCorrect)
  // One line opening the set, one per correction and the closing line, as
  // the print frame stores them.
  void SaveToStrings(QStringList& aStrings, bool aFormulsDefinitions, bool aFormulData) override;
};

// The name the lines of all sets of one form are stored under.
QString Plexo2FieldsCorrectsStoreName(const QString& formSymbol, const QString& formVersion);

class TPlexo2FieldsCorrectList {
 public:
  TPlexo2FieldsCorrectList() = default;
  TPlexo2FieldsCorrectList(const TPlexo2FieldsCorrectList&) = delete;
  TPlexo2FieldsCorrectList& operator=(const TPlexo2FieldsCorrectList&) = delete;

  int Add(TPlexo2CustomFieldsCorrect* aFieldsCorrect) { return FList.Add(aFieldsCorrect); }
  int Remove(TPlexo2CustomFieldsCorrect* aFieldsCorrect) { return FList.Remove(aFieldsCorrect); }
  int IndexOf(const TPlexo2CustomFieldsCorrect* aFieldsCorrect) const {
    return FList.IndexOf(aFieldsCorrect);
  }
  void Clear() { FList.Clear(); }
  int Count() const { return FList.Count(); }
  // The sets of one form symbol and version (compared exactly).
  int Count(const QString& aFormulSymbol, const QString& aFormulVersion) const;
  TPlexo2CustomFieldsCorrect* FieldsCorrect(int index) const;
  TPlexo2CustomFieldsCorrect* FieldsCorrectByID(const QString& aID) const;

 private:
  TPlexo2BasicGraphList FList;
};

// The users' sets of every form, created on first use and freed when the
// program ends. HasGlobalFieldsCorrectList tells whether anyone asked yet.
TPlexo2FieldsCorrectList& GetGlobalFieldsCorrectList();
bool HasGlobalFieldsCorrectList();
// Frees the list (the program's shutdown; tests start afresh with it).
void FreeGlobalFieldsCorrectList();

// The correction of one graphic element for one painting; its ID is the
// element's.
class TCorrectPositionElement : public TPlexo2IDBasic {
 public:
  PLEXO2_CLASS(TCorrectPositionElement)
  QPoint NewPosition;
  QPoint OrgPosition;
  double ScaleHeight = 1.0;
  double ScaleWidth = 1.0;
};

}  // namespace app
