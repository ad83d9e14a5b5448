#pragma once
// The names of the program's own organisations by krs and the weighted
// random choice of one of them (the run's default organisation). Built once
// per run from the program's list and the weights file "OPP.txt" beside the
// program.
#include <QString>
#include <QStringList>
#include <map>

namespace app {

class TSpisOPP;

struct TOPPDrawLists {
  std::map<QString, QString> OPPNamesByKRS;
  // Every krs as many times as its weight (ten rounds of the list).
  QStringList OPPDrawList;
};

// The weights file's text (already decoded) read over the visible entries
// of a list: a line "KRS=weight" sets an entry's weight, "exclude=*" gives
// weight 0 to every entry without one; otherwise the entry's shares count.
TOPPDrawLists BuildOPPDrawLists(const TSpisOPP& list, const QString& weights_text);
// A krs drawn uniformly from the draw list; empty for an empty list.
QString DrawOPPKRS(const TOPPDrawLists& lists);

// The run's lists over the program's list; built on first use.
QString ProgramOPPDrawKRS();
QString ProgramOPPNameByKRS(const QString& krs);
// Makes the program's list the source of OPPNameByKRS, OPPDrawKRS and
// OPPKRSList.
void InstallProgramOPPList();

}  // namespace app
