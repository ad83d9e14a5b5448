#pragma once
// A form saved by the accounting program Ledgora, as the form picker chose
// it.
#include <QString>
#include <QStringList>

namespace app {

class TResultWyborFormularzaLDQ {
 public:
  QString Caption;
  QString PodatPath;  // data folder + taxpayer sub-folder, with a delimiter
  QString SubFolder;
  QStringList DataList;
  int Index1 = -1;
  int Index2 = -1;
  QString FormulCaption;
  QString SymbolFormul;
  QString IdFormul;    // within its year
  QString FormulPath;  // PodatPath + "ROK" + year, with a delimiter
  void Clear() {
    Caption.clear();
    PodatPath.clear();
    SubFolder.clear();
    DataList.clear();
    Index1 = -1;
    Index2 = -1;
  }
};

}  // namespace app
