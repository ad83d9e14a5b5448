#pragma once
// The layers a form definition's elements are drawn on, the layers a view
// or a printout shows, and the named drawing corrections offered for some
// combinations of layers.
#include <QString>
#include <QStringList>
#include <memory>

#include "app/framework/ini/fast_mem_ini_file.h"
#include "app/framework/lists/sorted_lists.h"
#include "shared/string_list.h"

namespace app {

class TFormulData;

// Layer names (sorted, letter case ignored, duplicates ignored), each with
// its id. The document owns one and refreshes it after reading its
// definition.
class TLayerList {
 public:
  explicit TLayerList(TFormulData* AFormulData = nullptr);
  TLayerList(const TLayerList&) = delete;
  TLayerList& operator=(const TLayerList&) = delete;

  TFormulData* FormulData() const { return FFormulData; }
  // A different document is taken and listed.
  void SetFormulData(TFormulData* d);
  // The named layers of the document's elements; a name met again keeps the
  // id it was first met with.
  void Refresh();
  void Clear() { FList.Clear(); }
  int Count() const { return FList.Count(); }
  QString GetLayerName(int index) const;
  void SetLayerName(int index, const QString& Value);
  int GetLayerId(int index) const;
  void SetLayerId(int index, int Value);
  // 0 for a name not listed.
  int GetLayerIdByName(const QString& LName) const;

 private:
  TFormulData* FFormulData = nullptr;
  vaxo::TStringList FList;  // name -> id carried in the object
};

// The ids of the layers whose elements are shown and printed; duplicates
// are ignored.
class TActiveLayers : public TIntegerList {
 public:
  TActiveLayers() { SetDuplicates(dupIgnore); }
  bool IsId(int LayerId) const { return Find(LayerId); }
  void DeleteLayer(int LayerId);
};

// Named drawing corrections: one section per correction, with "caption",
// "nazwa", "IdLayers" and one key per corrected element.
class TLayersCorrects {
 public:
  TLayersCorrects();
  TLayersCorrects(const TLayersCorrects&) = delete;
  TLayersCorrects& operator=(const TLayersCorrects&) = delete;
  ~TLayersCorrects();

  // Replaces the whole content and re-reads the section names in order.
  void LoadFromStrings(const QStringList& AStrings);
  int Count() const { return FSections.size(); }
  QString GetCorrectName(int index) const { return FSections.at(index); }
  // -1 when absent; letter case ignored.
  int IndexOf(const QString& CorrectName) const;
  // "caption", else "nazwa", else empty.
  QString GetCorrectCaption(int index);
  // The ids of "IdLayers" (default "2"); empty when it holds something that
  // is not a number. The same list object answers every call.
  const TIntegerList& GetIdLayers(int index);
  // Every key=value line of the section.
  void ReadSectionValues(const QString& Section, QStringList& Strings);

 private:
  std::unique_ptr<TFastMemIniFile> FIni;
  QStringList FSections;
  TIntegerList IdLayersList;
};

}  // namespace app
