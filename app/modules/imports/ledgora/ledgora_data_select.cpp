/*
 * Holds one state for the whole run, made on first use: the link lines and the choice made for
 * each person. The accessors return references into it, so an edit made through one shows to later
 * callers until ResetLDQDataSelect empties the state. LDQApplyDataSelect works on the list it is
 * given and swaps one person's lines for those of a choice.
 */
#include "app/modules/imports/ledgora/ledgora_data_select.h"

#include <array>

namespace app {
namespace {

struct TLdqDataSelectState {
  QStringList Links;
  std::array<TResultWyborPodatLubPrac, 2> Results;
};

TLdqDataSelectState& LdqDataSelectState() {
  static TLdqDataSelectState state;
  return state;
}

// Every line named `from` (any letter case) renamed to "NIP_PESEL".
void LdqRenameToNipPesel(QStringList& data, const QString& from) {
  const QString prefix = from + u'=';
  for (QString& line : data)
    if (line.startsWith(prefix, Qt::CaseInsensitive))
      line = QStringLiteral("NIP_PESEL=") + line.mid(prefix.size());
}

// A name with nothing after "=" does not count, so an empty "nip=" line leaves the PESEL to become
// "NIP_PESEL".
bool LdqHasValue(const QStringList& data, const QString& name) {
  const QString prefix = name + u'=';
  for (const QString& line : data)
    if (line.startsWith(prefix, Qt::CaseInsensitive) && line.size() > prefix.size()) return true;
  return false;
}

}  // namespace

QStringList& LDQDataSelectLinks() { return LdqDataSelectState().Links; }

TResultWyborPodatLubPrac& LDQDataSelectResult(int Person) {
  return LdqDataSelectState().Results[Person == 1 ? 1 : 0];
}

void ResetLDQDataSelect() {
  TLdqDataSelectState& s = LdqDataSelectState();
  s.Links.clear();
  for (TResultWyborPodatLubPrac& r : s.Results) r.Clear();
}

QString LDQDataSelectPrefix(int Person) {
  return Person == 1 ? QStringLiteral("2_") : QStringLiteral("1_");
}

void LDQApplyDataSelect(QStringList& Links, const TResultWyborPodatLubPrac& Result,
                        const QString& Prefix) {
  // Goes from the end, so that a removal does not shift lines still to be checked.
  for (qsizetype i = Links.size() - 1; i >= 0; --i)
    if (Links[i].startsWith(Prefix)) Links.removeAt(i);
  // A copy, so the stored choice keeps its original names.
  QStringList data = Result.DataList;
  LdqRenameToNipPesel(data, LdqHasValue(data, QStringLiteral("nip")) ? QStringLiteral("nip")
                                                                     : QStringLiteral("pesel"));
  for (qsizetype i = data.size() - 1; i >= 0; --i) Links.append(Prefix + data[i]);
}

}  // namespace app
